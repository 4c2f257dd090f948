/*
 * Keeps a map of loader factories by class name and uses it to build a screen from its layout,
 * wrap it in a scene and pass that to the director. A class must be added before showScreen can
 * build it. Building comes before any director call for a new scene, so a failed read leaves the
 * current one running.
 */
#include "app/Navigation.h"

#include <map>

#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/Log.h"
#include "layout/LayoutReader.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

namespace glintvale {

namespace {
std::map<std::string, ScreenCatalogue::LoaderFactory>& catalogue() {
    static std::map<std::string, ScreenCatalogue::LoaderFactory> screens;
    return screens;
}
}  // namespace

// Adding a name again replaces its factory. The shared library gets a loader made now; readScreen
// makes a new one for each screen.
void ScreenCatalogue::add(const std::string& className, const LoaderFactory& factory) {
    catalogue()[className] = factory;
    gv::NodeLoaderLibrary::shared().registerNodeLoader(className, factory());
}

ScreenCatalogue::LoaderFactory ScreenCatalogue::find(const std::string& className) {
    // Looks up without operator[], which would insert an empty factory for an unknown name.
    auto it = catalogue().find(className);
    return it == catalogue().end() ? LoaderFactory() : it->second;
}

gv::Vec2 centringOffset() {
    gv::Size design = gv::Director::instance().winSize();
    // A 320 × 568 design area gives (0, 44).
    return {(design.width - 320) * 0.5f, (design.height - 480) * 0.5f};
}

gv::Node* readScreen(const std::string& className, gv::Ref* owner) {
    auto factory = ScreenCatalogue::find(className);
    if (!factory) {
        gv::logLine("screen " + className + " is not part of the game yet; staying where we are");
        return nullptr;
    }
    auto library = gv::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader(className, factory());
    gv::LayoutReader reader(*library);
    gv::Node* screen = reader.readNodeGraphFromFile(className + ".ccbi", owner);
    if (!screen) gv::logLine("screen " + className + " could not be built; staying where we are");
    return screen;
}

gv::Node* showScreen(const std::string& className, ScreenMove how, float fadeSeconds,
                     const std::function<void(gv::Node*)>& initialise, gv::Ref* owner,
                     bool playClick) {
    auto& director = gv::Director::instance();
    gv::Node* screen = nullptr;
    if (how == ScreenMove::Pop) {
        director.popScene();
    } else {
        screen = readScreen(className, owner);
        if (!screen) return nullptr;
        // Runs before the centring below, so a position set here is shifted by the offset too.
        if (initialise) initialise(screen);
        gv::Scene* scene = gv::Scene::create();
        scene->addChild(screen);
        screen->setPosition(screen->position() + centringOffset());
        gv::Scene* shown = fadeSeconds > 0 ? gv::TransitionFade::create(fadeSeconds, scene) : scene;
        switch (how) {
            case ScreenMove::Replace:
                director.replaceScene(shown);
                break;
            case ScreenMove::ReplaceAll:
                director.replaceAllScenes(shown);
                break;
            // Only Push gets here, as Pop was handled above.
            default:
                director.pushScene(shown);
                break;
        }
    }
    // A screen that could not be built has already returned, so it makes no click.
    if (playClick) gv::AudioEngine::instance().playEffect(kClickSound);
    return screen;
}

gv::Node* readSharedLayout(const std::string& fileName, gv::Ref* owner) {
    gv::LayoutReader reader(gv::NodeLoaderLibrary::shared());
    return reader.readNodeGraphFromFile(fileName, owner);
}

}  // namespace glintvale
