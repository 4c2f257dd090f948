// The files the desktop host reads and writes for commands, as plain
// functions: where the user's pictures go, which resource a command may name,
// which of the game's own files a share may attach, and copying a picture
// without ever overwriting one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace glintvale::desktop {

// The pictures folder: XDG_PICTURES_DIR of a user-dirs.dirs text ("$HOME/…"
// or an absolute path, in double quotes), else home/Pictures.
std::filesystem::path picturesFolder(const std::string& userDirsText,
                                     const std::filesystem::path& home);
// The same for this user: $XDG_CONFIG_HOME/user-dirs.dirs (or
// ~/.config/user-dirs.dirs) and $HOME.
std::filesystem::path userPicturesFolder();

// A resource named by a command ("download/sns/sns_1.png"): a relative path
// without "." or ".." parts, found under root/<search path>/ (in order) or
// root/, that is a regular file and stays inside root once links are
// followed. nullopt otherwise.
std::optional<std::filesystem::path> resourceFile(const std::filesystem::path& root,
                                                  const std::vector<std::string>& searchPaths,
                                                  const std::string& relative);

// The path of a regular file inside folder once links are followed (the
// game's screenshot in its data folder); nullopt otherwise.
std::optional<std::filesystem::path> fileInside(const std::filesystem::path& folder,
                                                const std::string& path);

// What copyPicture does when a file of that name is already there.
enum class IfPresent {
    Keep,     // leave it; the copy is not made
    NewName,  // copy under "name-2.ext", "name-3.ext" …
};
// Copies source into folder (created when missing) as name; the path of the
// new file, or nullopt when nothing was copied (kept, or an error).
std::optional<std::filesystem::path> copyPicture(const std::filesystem::path& source,
                                                 const std::filesystem::path& folder,
                                                 const std::string& name, IfPresent ifPresent);

}  // namespace glintvale::desktop
