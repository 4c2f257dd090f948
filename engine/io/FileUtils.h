// Where files are: the read-only resource tree (a root and ordered search
// paths inside it, such as "hd" and "ja.lproj") and the writable directory
// that holds the store.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gv {

class FileUtils {
public:
    static FileUtils& instance();

    // "" (the default) means the current directory.
    void setResourceRoot(std::string dir);
    const std::string& resourceRoot() const { return root_; }
    // Directories relative to the root, asked in order before the root itself.
    void setSearchPaths(std::vector<std::string> relativeDirs);
    void addSearchPath(const std::string& relativeDir);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The first existing file among root/<search path>/name (in order), then
    // root/name; an absolute path is taken as it is. "" when there is none.
    std::string fullPathForFilename(const std::string& name) const;
    // Whether the name resolves to a file.
    bool isFileExist(const std::string& path) const;
    // The whole file's bytes; nullopt when missing or unreadable.
    std::optional<std::string> readFile(const std::string& name) const;

    // Ends in "/"; the directory (with parents) is created when set. Until
    // set, the per-user data directory (see defaultWritablePath).
    void setWritablePath(std::string dir);
    const std::string& writablePath() const;
    // $XDG_DATA_HOME/glintvale/, or ~/.local/share/glintvale/.
    static std::string defaultWritablePath();

    // Back to the defaults (tests).
    void reset();

private:
    std::string root_;
    std::vector<std::string> searchPaths_;
    // Empty until set or first asked for; then created on disk.
    mutable std::string writable_;
};

}  // namespace gv
