/*
 * Draws the running scene a second time into an off-screen texture and writes that texture to
 * disk. The steps depend on each other in order, so the first one that fails ends the function
 * with an empty path.
 */
#include "app/Screenshot.h"

#include <cmath>

#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"

namespace glintvale {

std::string saveScreenShot() {
    auto& director = gv::Director::instance();
    gv::Scene* scene = director.runningScene();
    if (!scene) {
        gv::logLine(std::string(kScreenshotFile) + ": no running scene to draw");
        return "";
    }
    const gv::Size frame = director.frameSize();
    // Rounding, not a plain cast: a width of 639.9999 gives 640, where a cast would cut it to 639.
    gv::RenderTexture* picture = gv::RenderTexture::create(
        static_cast<int>(std::lround(frame.width)), static_cast<int>(std::lround(frame.height)));
    if (!picture) return "";  // the render texture has logged why
    picture->render(scene);
    const std::string path = gv::FileUtils::instance().writablePath() + kScreenshotFile;
    if (!picture->saveToFile(path)) {
        gv::logLine(path + ": the screenshot could not be saved");
        return "";
    }
    return path;
}

}  // namespace glintvale
