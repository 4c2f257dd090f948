/*
 * Finds the files the host's commands work on and copies pictures, reporting failure as nullopt.
 * The resource lookup and fileInside both end in regularFileWithin, which compares real paths.
 * picturesFolder works on plain text, which userPicturesFolder supplies from the environment and
 * the disk.
 */
#include "HostPaths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace glintvale::desktop {

namespace fs = std::filesystem;

namespace {
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isWithin(const fs::path& folder, const fs::path& path) {
    // The comparison goes part by part, not by characters, so /a/bc is not within /a/b.
    auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

// The file's real path when it is a regular file inside folder's real path.
std::optional<fs::path> regularFileWithin(const fs::path& folder, const fs::path& candidate) {
    // Both sides are resolved before comparing: a link inside folder that leads out of it is
    // refused, while a folder that is itself a link still works.
    std::error_code error;
    if (!fs::is_regular_file(candidate, error)) return std::nullopt;
    fs::path real = fs::canonical(candidate, error);
    if (error) return std::nullopt;
    fs::path realFolder = fs::canonical(folder, error);
    if (error || !isWithin(realFolder, real)) return std::nullopt;
    return real;
}
}  // namespace

fs::path picturesFolder(const std::string& userDirsText, const fs::path& home) {
    std::istringstream lines(userDirsText);
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
        if (line.rfind(kKey, 0) != 0) continue;
        auto close = line.find('"', kKey.size());
        if (close == std::string::npos) continue;
        std::string value = line.substr(kKey.size(), close - kKey.size());
        // A bare "$HOME/" or a relative value matches neither test, and the search goes on to
        // later lines.
        if (value.rfind("$HOME/", 0) == 0 && value.size() > 6) return home / value.substr(6);
        if (!value.empty() && value[0] == '/') return value;
    }
    return home / "Pictures";
}

fs::path userPicturesFolder() {
    fs::path home = environment("HOME");
    fs::path config = environment("XDG_CONFIG_HOME");
    if (config.empty() || config.is_relative()) config = home / ".config";
    // A missing file leaves the text empty, which picturesFolder answers with home/Pictures.
    std::ifstream file(config / "user-dirs.dirs");
    std::stringstream text;
    text << file.rdbuf();
    return picturesFolder(text.str(), home);
}

std::optional<fs::path> resourceFile(const fs::path& root,
                                     const std::vector<std::string>& searchPaths,
                                     const std::string& relative) {
    fs::path path(relative);
    if (relative.empty() || path.is_absolute()) return std::nullopt;
    // A trailing slash shows up as an empty last part, so "a/" is refused here too.
    for (const auto& part : path)
        if (part == "." || part == ".." || part.empty()) return std::nullopt;
    std::vector<fs::path> candidates;
    for (const auto& dir : searchPaths) candidates.push_back(root / dir / path);
    candidates.push_back(root / path);
    for (const auto& candidate : candidates)
        if (auto found = regularFileWithin(root, candidate)) return found;
    return std::nullopt;
}

// A relative path is taken from the working directory, not from folder.
std::optional<fs::path> fileInside(const fs::path& folder, const std::string& path) {
    if (path.empty()) return std::nullopt;
    return regularFileWithin(folder, path);
}

std::optional<fs::path> copyPicture(const fs::path& source, const fs::path& folder,
                                    const std::string& name, IfPresent ifPresent) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return std::nullopt;
    fs::path stem = fs::path(name).stem(), extension = fs::path(name).extension();
    for (int n = 1;; ++n) {
        fs::path target =
            folder / (n == 1 ? name : stem.string() + "-" + std::to_string(n) + extension.string());
        // skip_existing makes the copy itself report a taken name: false without an error. For
        // NewName the loop then goes on from "a.png" to "a-2.png" and "a-3.png" until a name is
        // free or an error ends it.
        bool copied = fs::copy_file(source, target, fs::copy_options::skip_existing, error);
        if (error) return std::nullopt;
        if (copied) return target;
        if (ifPresent == IfPresent::Keep) return std::nullopt;
    }
}

}  // namespace glintvale::desktop
