// The game's life on Android, behind the JNI entry points: where the files
// are, the surface, the one application object, its trips to the background
// and back, touches and frames. Everything but setPaths and setLocale runs on
// the GL thread of the host's view, which is the game's main thread.
#pragma once

#include <chrono>
#include <string>

#include "app/GameApp.h"
#include "core/Geometry.h"
#include "core/Ref.h"

namespace glintvale::android {

class AndroidSurface;

enum class TouchPhase { Down, Move, Up, Cancel };

class AndroidGame {
public:
    static AndroidGame& instance();

    // Before the first surface: the unpacked resource tree and the app's own
    // files directory, which holds the store the Java host shares.
    void setPaths(const std::string& resourceDir, const std::string& writableDir);
    // The device locale ("ja_JP", "en_US" …).
    void setLocale(const std::string& locale);

    // A new GL context with a view of width × height pixels. The first one
    // makes the canvas at that size and launches the game; a later one
    // (the context was lost while the game lived) rebuilds the drawing state.
    void surfaceCreated(int width, int height);
    // The view changed size within the same context.
    void surfaceResized(int width, int height);
    // One frame: game time moves on and the running scene is drawn.
    void frame();

    void pause();
    void resume();
    // A finger at view pixels (y down).
    void touch(TouchPhase phase, int id, gv::Vec2 viewPixel);
    void backPressed();

private:
    void launch(int width, int height);

    AndroidSurface* surface_ = nullptr;  // owned by the director
    gv::RefPtr<GameApp> app_;
    bool background_ = false;
    std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace glintvale::android
