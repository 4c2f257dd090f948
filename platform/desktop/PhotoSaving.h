// savePhoto@resource on a desktop: the picture, one of the game's resources,
// is copied into the user's pictures under Glintvale/, keeping a file of the
// same name that is already there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "DesktopEffects.h"

namespace glintvale::desktop {

class PhotoSaving {
public:
    PhotoSaving(DesktopEffects& effects, std::filesystem::path resourceRoot)
        : effects_(effects), root_(std::move(resourceRoot)) {}

    // The resource path after "savePhoto@", looked up like the game's own
    // files (searchPaths, then the root).
    void save(const std::string& resource, const std::vector<std::string>& searchPaths);

private:
    DesktopEffects& effects_;
    std::filesystem::path root_;
};

}  // namespace glintvale::desktop
