/*
 * Picks JPEG or PNG from the ending of the file name and writes an SDL surface through SDL_image.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "platform/RenderSurface.h"

namespace gv {

namespace {
// Only `text`, a copy, is lowercased, so `suffix` must already be lowercase: "SHOT.JPG" matches
// ".jpg", but nothing would match ".JPG".
bool endsWith(std::string text, const std::string& suffix) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

bool saveSurfaceImage(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    bool jpeg = endsWith(path, ".jpg") || endsWith(path, ".jpeg");
    int rc = jpeg ? IMG_SaveJPG(surface, path.c_str(), 90) : IMG_SavePNG(surface, path.c_str());
    if (rc != 0) logLine("picture could not be saved to " + path + " (" + IMG_GetError() + ")");
    return rc == 0;
}

}  // namespace gv
