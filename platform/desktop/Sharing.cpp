/*
 * Carries out the three share commands. The two that can attach a picture split their fields
 * first, and too few fields end the command with a log line. The screenshot is copied before the
 * browser is asked to open, because the copy's path goes into the message shown if opening fails.
 */
#include "Sharing.h"

#include <ctime>

#include "HostFields.h"
#include "HostPaths.h"
#include "HostUrls.h"
#include "core/Log.h"

namespace glintvale::desktop {

// At 14:07:09 on 5 March 2024 this gives glintvale-20240305-140709.jpg, 29 characters, well inside
// the buffer. Two calls within one second return the same name, so keepScreenshot passes
// IfPresent::NewName.
std::string sharedScreenshotName(std::int64_t seconds) {
    auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char name[64];
    std::strftime(name, sizeof name, "glintvale-%Y%m%d-%H%M%S.jpg", &local);
    return name;
}

std::optional<std::filesystem::path> Sharing::keepScreenshot(const std::string& picture,
                                                             std::int64_t now) {
    if (picture.empty()) return std::nullopt;
    auto file = fileInside(dataFolder_, picture);
    // A refused path costs only the attachment: the caller still opens the share page.
    if (!file) {
        gv::logLine("host: not a picture of the game's data folder, not attached: " + picture);
        return std::nullopt;
    }
    return effects_.savePicture(*file, sharedScreenshotName(now), IfPresent::NewName);
}

void Sharing::openPage(const std::string& address,
                       const std::optional<std::filesystem::path>& kept) {
    effects_.open(address,
                  kept ? answers::shareNotOpened(kept->string()) : answers::kPageNotOpened);
}

void Sharing::twitter(const std::string& fields, std::int64_t now) {
    // text@picture@kind@ (the last field empty)
    auto parts = textThenFields(fields, 3);
    if (!parts) {
        gv::logLine("host: twitter needs a text, a picture, a kind and an empty field: " + fields);
        return;
    }
    openPage(twitterShareUrl((*parts)[0]), keepScreenshot((*parts)[1], now));
}

void Sharing::facebook(const std::string& fields, std::int64_t now) {
    // text@picture@link
    auto parts = textThenFields(fields, 2);
    if (!parts) {
        gv::logLine("host: facebook needs a text, a picture and a link: " + fields);
        return;
    }
    openPage(facebookShareUrl((*parts)[0], (*parts)[2]), keepScreenshot((*parts)[1], now));
}

void Sharing::line(const std::string& fields) {
    // The string is passed on unsplit, so an "@" stays in the message.
    openPage(lineShareUrl(fields), std::nullopt);
}

}  // namespace glintvale::desktop
