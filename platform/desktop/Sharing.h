// twitter@, facebook@ and line@ on a desktop: the network's web share page
// opens in the browser with the message, and a screenshot the game attached
// is copied into the user's pictures, so the player can add it to the post.
// Without a browser the player is told so, and where the picture is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "DesktopEffects.h"

namespace glintvale::desktop {

class Sharing {
public:
    // dataFolder holds the game's screenshot; only files in it are attached.
    Sharing(DesktopEffects& effects, std::filesystem::path dataFolder)
        : effects_(effects), dataFolder_(std::move(dataFolder)) {}

    // The fields after the command name; now names a copied screenshot.
    void twitter(const std::string& fields, std::int64_t now);
    void facebook(const std::string& fields, std::int64_t now);
    void line(const std::string& fields);

private:
    // The copy in the user's pictures, if one was made.
    std::optional<std::filesystem::path> keepScreenshot(const std::string& picture,
                                                        std::int64_t now);
    // Opens the network's page; without a browser the player is told, and
    // where the screenshot was kept.
    void openPage(const std::string& address, const std::optional<std::filesystem::path>& kept);

    DesktopEffects& effects_;
    std::filesystem::path dataFolder_;
};

// The name a shared screenshot gets in the pictures folder:
// "glintvale-YYYYMMDD-HHMMSS.jpg" in local time.
std::string sharedScreenshotName(std::int64_t seconds);

}  // namespace glintvale::desktop
