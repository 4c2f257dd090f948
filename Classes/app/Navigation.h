// Moving between screens. Every screen change goes through showScreen: the
// target's layout is read with its loader, the screen is centred on the design
// area, put in a new scene and handed to the director through a fade.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Screen.h"
#include "core/Geometry.h"
#include "layout/NodeLoader.h"
#include "scene/Node.h"

namespace glintvale {

// ReplaceAll also drops the screens pushed under the current one.
enum class ScreenMove { Replace, ReplaceAll, Push, Pop };

// The loader factories of the game's classes, by class name.
class ScreenCatalogue {
public:
    using LoaderFactory = std::function<std::unique_ptr<gv::NodeLoader>()>;
    // Registers a class under its name, both here (showScreen builds screens
    // from the catalogue) and in the shared loader library (which reads bars,
    // windows and effects into a screen).
    template <class Loader>
    static void add() {
        add(screenClassName<typename Loader::ScreenType>(), &Loader::loader);
    }
    static void add(const std::string& className, const LoaderFactory& factory);
    static LoaderFactory find(const std::string& className);
};

// Registers every screen, bar and window class. Idempotent.
void registerGameClasses();

// ((design width − 320) × 0.5, (design height − 480) × 0.5).
gv::Vec2 centringOffset();

// Reads the layout "<className>.ccbi" with a new default library holding the
// class's loader and returns the screen, not yet centred or shown; null (and
// a log line) when the class or its layout does not exist.
gv::Node* readScreen(const std::string& className, gv::Ref* owner);

// showScreen: the screen change itself. `initialise` runs on the new screen
// before it enters its scene. Pop ignores the class name. Returns the new
// screen (null for pop, or when it could not be built: the current screen
// then stays). playClick: the click sound every button-driven change plays.
gv::Node* showScreen(const std::string& className, ScreenMove how, float fadeSeconds,
                     const std::function<void(gv::Node*)>& initialise = {},
                     gv::Ref* owner = nullptr, bool playClick = true);

template <class Screen>
Screen* showScreenOf(const std::string& className, ScreenMove how, float fadeSeconds,
                     const std::function<void(Screen*)>& initialise, gv::Ref* owner = nullptr,
                     bool playClick = true) {
    return dynamic_cast<Screen*>(showScreen(
        className, how, fadeSeconds,
        [&initialise](gv::Node* node) {
            if (auto* screen = dynamic_cast<Screen*>(node)) initialise(screen);
        },
        owner, playClick));
}

// Reads a bar, window or effect layout with the shared loader library.
gv::Node* readSharedLayout(const std::string& fileName, gv::Ref* owner);

inline constexpr const char* kClickSound = "sound/se/se_common_click_1.mp3";

}  // namespace glintvale
