/*
 * Resolves a resource name by trying each search directory under the root and then the root
 * itself; the existence test and readFile both go through that lookup. Directories get a trailing
 * slash before a name is appended, so paths are built by plain concatenation. The writable
 * directory is independent of this: it is created when set or first asked for, and remembered in
 * writable_ until reset.
 */
#include "io/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Log.h"

namespace fs = std::filesystem;

namespace gv {

namespace {
std::string withSlash(std::string dir) {
    // An empty string stays empty, since a slash added to it would turn a relative path into one
    // from the file system's root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    // With an error_code this overload does not throw on a file system error, so a path that
    // cannot be examined counts as no file.
    return fs::is_regular_file(path, ec);
}

std::string createdDirectory(std::string dir) {
    dir = withSlash(std::move(dir));
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A failure is only logged and the path is returned all the same, so having the path does not
    // prove that the directory exists.
    if (ec) logLine("cannot create the writable directory " + dir + ": " + ec.message());
    return dir;
}
}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setResourceRoot(std::string dir) {
    // Absolute, so a resolved path never depends on being looked up again.
    std::error_code ec;
    auto absolute = std::filesystem::absolute(dir, ec);
    // From /game, "data/../res" becomes "/game/res/". If no absolute path can be formed, the text
    // is kept as given.
    root_ = withSlash(ec ? std::move(dir) : absolute.lexically_normal().string());
}

void FileUtils::setSearchPaths(std::vector<std::string> relativeDirs) {
    searchPaths_ = std::move(relativeDirs);
}

void FileUtils::addSearchPath(const std::string& relativeDir) {
    searchPaths_.push_back(relativeDir);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string{};
    for (const auto& dir : searchPaths_) {
        std::string path = root_ + withSlash(dir) + name;
        if (isRegularFile(path)) return path;
    }
    std::string path = root_ + name;
    return isRegularFile(path) ? path : std::string{};
}

bool FileUtils::isFileExist(const std::string& path) const {
    return !fullPathForFilename(path).empty();
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string, which callers can tell from the nullopt of a missing
    // one.
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

void FileUtils::setWritablePath(std::string dir) {
    writable_ = createdDirectory(std::move(dir));
}

const std::string& FileUtils::writablePath() const {
    // Created on demand, so setting a non-empty path beforehand keeps the per-user directory from
    // being made at all.
    if (writable_.empty()) writable_ = createdDirectory(defaultWritablePath());
    return writable_;
}

std::string FileUtils::defaultWritablePath() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "glintvale/";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the result is ./.local/share/glintvale/, relative to the current
    // directory.
    return withSlash(home && home[0] ? home : ".") + ".local/share/glintvale/";
}

void FileUtils::reset() {
    root_.clear();
    searchPaths_.clear();
    writable_.clear();
}

}  // namespace gv
