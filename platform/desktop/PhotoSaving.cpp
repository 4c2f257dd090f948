/*
 * Looks a resource up with resourceFile and passes the real path to the effects, to be saved under
 * that path's file name; a failed lookup is logged.
 */
#include "PhotoSaving.h"

#include "HostPaths.h"
#include "core/Log.h"

namespace glintvale::desktop {

void PhotoSaving::save(const std::string& resource, const std::vector<std::string>& searchPaths) {
    auto file = resourceFile(root_, searchPaths, resource);
    if (!file) {
        gv::logLine("host: not a picture among the game's resources, not saved: " + resource);
        return;
    }
    effects_.savePicture(*file, file->filename().string(), IfPresent::Keep);
}

}  // namespace glintvale::desktop
