// The harness's view into the game beside libglintvale.so: a GLES2 context
// from Mesa's software EGL (surfaceless platform, a pbuffer the size of the
// view), what the view and the game's canvas show, where a node is, and a
// few of the game's own reads. Linked against libglintvale.so, so it sees the
// very game the JVM loaded; it defines its own JNI_OnLoad so loading it never
// runs the glue's a second time.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <jni.h>

#include <string>
#include <vector>

#include "JavaText.h"
#include "app/GameApp.h"
#include "app/HostBridge.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "io/KeyValueStore.h"
#include "platform/RenderSurface.h"
#include "scene/NodeSearch.h"
#include "scene/Transition.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"
#include "ui/MessageBox.h"
#include "ui/TouchDispatcher.h"

using glintvale::android::fromJava;

namespace {
JavaVM* gVm = nullptr;
EGLDisplay gDisplay = EGL_NO_DISPLAY;
EGLContext gContext = EGL_NO_CONTEXT;
EGLSurface gSurface = EGL_NO_SURFACE;
int gWidth = 0, gHeight = 0;
int gForegroundPosts = 0;
const int kObserver = 0;  // the probe's identity in the notification centre

jbyteArray bytes(JNIEnv* env, const std::vector<unsigned char>& data) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(data.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(data.size()),
                            reinterpret_cast<const jbyte*>(data.data()));
    return array;
}

void dropContext() {
    if (gDisplay == EGL_NO_DISPLAY) return;
    eglMakeCurrent(gDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (gContext != EGL_NO_CONTEXT) eglDestroyContext(gDisplay, gContext);
    if (gSurface != EGL_NO_SURFACE) eglDestroySurface(gDisplay, gSurface);
    gContext = EGL_NO_CONTEXT;
    gSurface = EGL_NO_SURFACE;
}
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    gVm = vm;
    return JNI_VERSION_1_4;
}

// What the glue's own JNI_OnLoad reports, called through the loaded library.
JNIEXPORT jint JNICALL Java_com_glintvale_harness_Probe_glueOnLoadVersion(JNIEnv*, jclass) {
    void* glue = dlopen("libglintvale.so", RTLD_NOW | RTLD_NOLOAD);
    if (!glue) return -1;
    auto onLoad = reinterpret_cast<jint (*)(JavaVM*, void*)>(dlsym(glue, "JNI_OnLoad"));
    jint version = onLoad ? onLoad(gVm, nullptr) : -1;
    dlclose(glue);
    return version;
}

// Whether the game takes its host for one that shows banners.
JNIEXPORT jboolean JNICALL Java_com_glintvale_harness_Probe_hostShowsBanner(JNIEnv*, jclass) {
    return glintvale::NativeCodeLauncher::hostShowsBanner() ? JNI_TRUE : JNI_FALSE;
}

// A new GLES2 context with a width × height pbuffer, current on this thread;
// the previous one is destroyed, as when the device loses it.
JNIEXPORT jboolean JNICALL Java_com_glintvale_harness_Probe_newGlContext(JNIEnv*, jclass,
                                                                         jint width, jint height) {
    if (gDisplay == EGL_NO_DISPLAY) {
        auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!platformDisplay) return JNI_FALSE;
        gDisplay = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (gDisplay == EGL_NO_DISPLAY || !eglInitialize(gDisplay, nullptr, nullptr))
            return JNI_FALSE;
    }
    dropContext();
    const EGLint configWanted[] = {EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT,
                                   EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_ES2_BIT,
                                   EGL_RED_SIZE,
                                   8,
                                   EGL_GREEN_SIZE,
                                   8,
                                   EGL_BLUE_SIZE,
                                   8,
                                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(gDisplay, configWanted, &config, 1, &count) || count < 1) return JNI_FALSE;
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    gSurface = eglCreatePbufferSurface(gDisplay, config, size);
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    gContext = eglCreateContext(gDisplay, config, EGL_NO_CONTEXT, version);
    gWidth = width;
    gHeight = height;
    return gSurface != EGL_NO_SURFACE && gContext != EGL_NO_CONTEXT &&
                   eglMakeCurrent(gDisplay, gSurface, gSurface, gContext)
               ? JNI_TRUE
               : JNI_FALSE;
}

// The view's pixels, RGBA, top row first.
JNIEXPORT jbyteArray JNICALL Java_com_glintvale_harness_Probe_viewPixels(JNIEnv* env, jclass) {
    std::vector<unsigned char> rows(static_cast<std::size_t>(gWidth) * gHeight * 4);
    glReadPixels(0, 0, gWidth, gHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<unsigned char> flipped(rows.size());
    const std::size_t stride = static_cast<std::size_t>(gWidth) * 4;
    for (int y = 0; y < gHeight; ++y)
        std::copy_n(rows.data() + (gHeight - 1 - y) * stride, stride, flipped.data() + y * stride);
    return bytes(env, flipped);
}

// The game's canvas, RGBA, top row first; empty before the game draws.
JNIEXPORT jbyteArray JNICALL Java_com_glintvale_harness_Probe_canvasPixels(JNIEnv* env, jclass) {
    gv::RenderSurface* surface = gv::Director::instance().surface();
    if (!surface) return bytes(env, {});
    int width = surface->pixelWidth(), height = surface->pixelHeight();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(surface->sdlRenderer(), nullptr, SDL_PIXELFORMAT_ABGR8888,
                             pixels.data(), width * 4) != 0)
        return bytes(env, {});
    return bytes(env, pixels);
}

JNIEXPORT jlong JNICALL Java_com_glintvale_harness_Probe_gameApp(JNIEnv*, jclass) {
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(glintvale::GameApp::shared()));
}

JNIEXPORT void JNICALL Java_com_glintvale_harness_Probe_countForegroundPosts(JNIEnv*, jclass) {
    gv::NotificationCenter::instance().addObserver(&kObserver, "event_come_to_foreground",
                                                   [](gv::Ref*) { ++gForegroundPosts; });
}

JNIEXPORT jint JNICALL Java_com_glintvale_harness_Probe_foregroundPosts(JNIEnv*, jclass) {
    return gForegroundPosts;
}

// The game's own read of an int key.
JNIEXPORT jint JNICALL Java_com_glintvale_harness_Probe_storeInt(JNIEnv* env, jclass, jstring key) {
    return gv::KeyValueStore::shared().getInt(fromJava(env, key));
}

// A command sent the way every screen sends one.
JNIEXPORT void JNICALL Java_com_glintvale_harness_Probe_sendCommand(JNIEnv* env, jclass,
                                                                    jstring command) {
    glintvale::NativeCodeLauncher::nativeCommand(fromJava(env, command).c_str(), "command");
}

JNIEXPORT void JNICALL Java_com_glintvale_harness_Probe_sendNulls(JNIEnv*, jclass) {
    glintvale::NativeCodeLauncher::nativeCommand(nullptr, nullptr);
}

// The bytes the game holds for a Java text.
JNIEXPORT jbyteArray JNICALL Java_com_glintvale_harness_Probe_gameBytes(JNIEnv* env, jclass,
                                                                        jstring text) {
    std::string utf8 = fromJava(env, text);
    return bytes(env, std::vector<unsigned char>(utf8.begin(), utf8.end()));
}

// The view pixel (y down) at the centre of the topmost visible node named
// `name`; null when there is none.
JNIEXPORT jfloatArray JNICALL Java_com_glintvale_harness_Probe_centreOf(JNIEnv* env, jclass,
                                                                        jstring name) {
    auto found = gv::findNamedNodes(fromJava(env, name), true);
    if (found.empty()) return nullptr;
    gv::Rect box = found.front()->worldBoundingBox();
    gv::Vec2 pixel = gv::Director::instance().worldToFrame().apply({box.midX(), box.midY()});
    jfloatArray centre = env->NewFloatArray(2);
    const jfloat xy[] = {pixel.x, pixel.y};
    env->SetFloatArrayRegion(centre, 0, 2, xy);
    return centre;
}

JNIEXPORT jint JNICALL Java_com_glintvale_harness_Probe_messageBoxes(JNIEnv*, jclass) {
    return static_cast<jint>(gv::message_box::shown().size());
}

// Whether a finger on the topmost visible node named `name` would press it
// now: no screen change fading, nothing moving or scaling it (a button that
// pops in is out of a finger's reach at scale 0), and the button (and its
// menu) enabled.
JNIEXPORT jboolean JNICALL Java_com_glintvale_harness_Probe_touchable(JNIEnv* env, jclass,
                                                                      jstring name) {
    auto& director = gv::Director::instance();
    if (director.nextScene() || dynamic_cast<gv::TransitionFade*>(director.runningScene()) ||
        !director.touchDispatcher().isDispatchingEvents())
        return false;
    auto found = gv::findNamedNodes(fromJava(env, name), true);
    if (found.empty()) return false;
    gv::Node* node = found.front();
    for (const gv::Node* up = node; up; up = up->parent())
        if (up->numberOfRunningActions() > 0) return false;
    if (auto* item = dynamic_cast<gv::MenuItem*>(node)) {
        auto* menu = dynamic_cast<gv::Menu*>(item->parent());
        return item->isEnabled() && (!menu || menu->isEnabled());
    }
    if (auto* button = dynamic_cast<gv::ControlButton*>(node)) return button->isEnabled();
    return true;
}

}  // extern "C"
