// The JNI entry points of libglintvale.so. The Java classes are
// com.glintvale.game.GlintvaleActivity and GlintvaleRenderer; every entry but
// the two setup calls runs on the view's GL thread (the activity queues its
// events there), which is the game's main thread.
#include <jni.h>

#include "AndroidGame.h"
#include "HostBridgeAndroid.h"
#include "JavaText.h"

using glintvale::android::AndroidGame;
using glintvale::android::TouchPhase;

extern "C" {

// Runs while the library is being loaded, on a thread whose FindClass can see the app's classes,
// which setJavaVm() needs to keep their loader. The version returned is the same one currentEnv()
// asks for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    glintvale::android::setJavaVm(vm);
    glintvale::android::installHostCall();
    return JNI_VERSION_1_4;
}

// --- GlintvaleActivity ----------------------------------------------------------

JNIEXPORT void JNICALL Java_com_glintvale_game_GlintvaleActivity_nativeSetPaths(
    JNIEnv* env, jclass, jstring resourceDir, jstring writableDir) {
    // Both strings are copied into UTF-8 here, so the game holds no Java references after the
    // call. Once the game has launched the paths are ignored.
    AndroidGame::instance().setPaths(glintvale::android::fromJava(env, resourceDir),
                                     glintvale::android::fromJava(env, writableDir));
}

JNIEXPORT void JNICALL Java_com_glintvale_game_GlintvaleActivity_nativeSetLocale(JNIEnv* env,
                                                                                 jclass,
                                                                                 jstring locale) {
    // A null locale arrives as the empty text. Like the paths, it counts only before launch.
    AndroidGame::instance().setLocale(glintvale::android::fromJava(env, locale));
}

JNIEXPORT void JNICALL Java_com_glintvale_game_GlintvaleActivity_nativeOnPause(JNIEnv*, jclass) {
    // Does nothing before launch or when already paused, so the activity may send it more than
    // once.
    AndroidGame::instance().pause();
}

JNIEXPORT void JNICALL Java_com_glintvale_game_GlintvaleActivity_nativeOnResume(JNIEnv*, jclass) {
    // Only has an effect after a pause; the first resume of a starting activity is ignored.
    AndroidGame::instance().resume();
}

// phase: 0 down, 1 move, 2 up, 3 cancel; x, y in view pixels.
JNIEXPORT void JNICALL Java_com_glintvale_game_GlintvaleActivity_nativeTouch(JNIEnv*, jclass,
                                                                             jint phase, jint id,
                                                                             jfloat x, jfloat y) {
    // Checked before the cast, which relies on TouchPhase listing its values in this same order: 2
    // becomes Up. Reordering the enum would silently change what the Java side means.
    if (phase < 0 || phase > 3) return;
    AndroidGame::instance().touch(static_cast<TouchPhase>(phase), id, {x, y});
}

JNIEXPORT void JNICALL Java_com_glintvale_game_GlintvaleActivity_nativeBackPressed(JNIEnv*,
                                                                                   jclass) {
    // Dropped before launch and while in the background; otherwise the running screen decides what
    // it does.
    AndroidGame::instance().backPressed();
}

// --- GlintvaleRenderer ------------------------------------------------------------

JNIEXPORT void JNICALL Java_com_glintvale_game_GlintvaleRenderer_nativeInit(JNIEnv*, jclass,
                                                                            jint width,
                                                                            jint height) {
    // Called for every new GL context, not just the first: surfaceCreated() launches the game or,
    // if it already runs, rebuilds the GL objects.
    AndroidGame::instance().surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_com_glintvale_game_GlintvaleRenderer_nativeResize(JNIEnv*, jclass,
                                                                              jint width,
                                                                              jint height) {
    // Changes only the letter-boxing and touch conversion; the canvas keeps the size it was
    // launched with.
    AndroidGame::instance().surfaceResized(width, height);
}

JNIEXPORT void JNICALL Java_com_glintvale_game_GlintvaleRenderer_nativeRender(JNIEnv*, jclass) {
    // No time is passed in, since frame() measures the step itself.
    AndroidGame::instance().frame();
}

}  // extern "C"
