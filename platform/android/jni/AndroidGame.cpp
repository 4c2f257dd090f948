/*
 * Drives one game from Android's callbacks: paths and locale come first, the first surface
 * launches the app, and later surfaces only rebuild what a new GL context needs. A non-null app_
 * marks a launched game, and most entries return early without it. While background_ is set,
 * frames, touches and back presses are dropped. Touches go from view pixels through the surface
 * and the director to the dispatcher in world coordinates.
 */
#include "AndroidGame.h"

#include <algorithm>
#include <memory>

#include "AndroidSurface.h"
#include "audio/AudioEngine.h"
#include "audio/SdlMixerBackend.h"
#include "core/Application.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "io/FileUtils.h"
#include "io/KeyValueStore.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "ui/TouchDispatcher.h"

namespace glintvale::android {

// The one instance is made on first use and keeps its state for the whole process, so a recreated
// activity meets the running game again.
AndroidGame& AndroidGame::instance() {
    static AndroidGame game;
    return game;
}

// A recreated activity sets both again; a game already running keeps its own.
void AndroidGame::setPaths(const std::string& resourceDir, const std::string& writableDir) {
    if (app_) return;
    auto& files = gv::FileUtils::instance();
    files.setResourceRoot(resourceDir);
    files.setWritablePath(writableDir);
    gv::LabelTTF::setDefaultFontFile(resourceDir + "/fonts/ipagp.ttf");
    gv::AudioEngine::instance().setBackend(std::make_unique<gv::SdlMixerBackend>());
}

void AndroidGame::setLocale(const std::string& locale) {
    if (app_) return;
    gv::Application::setCurrentLanguage(gv::Application::languageFromLocale(locale));
}

void AndroidGame::surfaceCreated(int width, int height) {
    // An empty app_ means no launch has succeeded yet, so a failed first attempt comes through
    // here again.
    if (!app_) return launch(width, height);
    surface_->attachGl();
    surface_->setViewSize(width, height);
    // The pictures stay in the canvas renderer, which outlived the context;
    // the screens redo whatever else they keep for the foreground.
    gv::NotificationCenter::instance().post("event_come_to_foreground");
}

// Nothing is stored until both the canvas and its GL objects exist. On failure the local pointer
// frees the surface and app_ stays empty.
void AndroidGame::launch(int width, int height) {
    auto surface = AndroidSurface::create(width, height);
    if (!surface || !surface->attachGl()) return;  // logged; the next surface tries again
    // The raw pointer must be taken before the move below, which leaves the local unique_ptr
    // empty.
    surface_ = surface.get();
    auto& director = gv::Director::instance();
    director.setSurface(std::move(surface));
    gv::KeyValueStore::shared().open(gv::KeyValueStore::defaultPath());
    app_ = GameApp::create();
    background_ = false;
    lastFrame_ = std::chrono::steady_clock::now();
    app_->applicationDidFinishLaunching();
}

void AndroidGame::surfaceResized(int width, int height) {
    if (surface_) surface_->setViewSize(width, height);
}

void AndroidGame::frame() {
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - lastFrame_).count();
    // Updated even when the frame is skipped, so skipped time does not pile up.
    lastFrame_ = now;
    if (!app_ || background_) return;
    auto& director = gv::Director::instance();
    // Caps the step: after a 3 second stall the game moves on by 0.1 s, not by 3 s.
    director.tick(std::min(dt, 0.1f));
    director.drawFrame();
}

void AndroidGame::pause() {
    if (!app_ || background_) return;
    // Set before the app is told, and checked above, so a repeated pause cannot send the
    // background event twice.
    background_ = true;
    app_->applicationDidEnterBackground();
    // Android may end a process in the background without a word.
    gv::KeyValueStore::shared().flush();
}

void AndroidGame::resume() {
    if (!app_ || !background_) return;
    background_ = false;
    app_->applicationWillEnterForeground();
}

void AndroidGame::touch(TouchPhase phase, int id, gv::Vec2 viewPixel) {
    if (!app_ || background_) return;
    auto& director = gv::Director::instance();
    gv::Vec2 world = director.frameToWorld(surface_->viewToCanvas(viewPixel));
    auto& touches = director.touchDispatcher();
    switch (phase) {
        case TouchPhase::Down:
            touches.touchBegan(id, world);
            break;
        case TouchPhase::Move:
            touches.touchMoved(id, world);
            break;
        case TouchPhase::Up:
            touches.touchEnded(id, world);
            break;
        case TouchPhase::Cancel:
            touches.touchCancelled(id, world);
            break;
    }
}

void AndroidGame::backPressed() {
    if (!app_ || background_) return;
    auto* screen =
        dynamic_cast<gv::Layer*>(gv::Director::screenOf(gv::Director::instance().runningScene()));
    // The cast gives null when there is no screen or it is not a Layer; the press is then dropped.
    if (screen) screen->keyBackClicked();
}

}  // namespace glintvale::android
