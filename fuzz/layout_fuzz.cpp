// Layout files: read into a node tree with every engine class, the tree
// drawn once, its autoplay sequence run a little.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Director.h"
#include "core/Log.h"
#include "io/FileUtils.h"
#include "layout/LayoutReader.h"
#include "platform/RenderSurface.h"
#include "scene/Label.h"
#include "scene/Scene.h"

namespace {
// The static's initialiser runs the lambda on the first call alone; later calls do nothing.
void setUpOnce() {
    static bool done = [] {
        gv::setLogEcho(false);
        auto& files = gv::FileUtils::instance();
        files.setResourceRoot(GV_FUZZ_RESOURCES);
        files.setSearchPaths({"hd"});
        gv::LabelTTF::setDefaultFontFile(std::string(GV_FUZZ_RESOURCES) + "/fonts/ipagp.ttf");
        auto& director = gv::Director::instance();
        director.setSurface(gv::OffscreenSurface::create(320, 480));
        director.setDesignResolution(320, 480);
        return true;
    }();
    (void)done;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpOnce();
    gv::clearLoggedLines();
    auto library = gv::NodeLoaderLibrary::createDefault();
    gv::LayoutReader reader(*library);
    std::string json(reinterpret_cast<const char*>(data), size);
    // A null root skips the scene, so input that yields no tree goes straight to the drain below.
    if (gv::Node* root = reader.readNodeGraphFromString(json, "fuzz.ccbi")) {
        auto& director = gv::Director::instance();
        gv::Scene* scene = gv::Scene::create();
        scene->addChild(root);
        director.runWithScene(scene);
        // Three ticks of 0.25 advance the tree by 0.75 in all before its one draw.
        for (int frame = 0; frame < 3; ++frame) director.tick(0.25f);
        director.drawFrame();
        director.reset();
    }
    // Outside the branch, so objects autoreleased while reading are let go even when no root came
    // back, and do not pile up from input to input.
    gv::ReleasePool::instance().drain();
    return 0;
}
