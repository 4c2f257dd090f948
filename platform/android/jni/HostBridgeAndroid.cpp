#include "HostBridgeAndroid.h"

#include <algorithm>

#include "JavaText.h"
#include "app/HostBridge.h"
#include "core/Log.h"

namespace glintvale::android {

namespace {
JavaVM* gVm = nullptr;
jobject gLoader = nullptr;  // global reference
jmethodID gLoadClass = nullptr;

// Detaches a thread this file attached, when the thread ends.
struct Attachment {
    // Stays false on threads that Java started, which must not be detached here.
    bool attached = false;
    ~Attachment() {
        if (attached && gVm) gVm->DetachCurrentThread();
    }
};

// FindClass on a thread without Java frames sees only the system classes, so
// it falls back to the loader of the app's classes kept at load time.
jclass findHostClass(JNIEnv* env) {
    if (jclass found = env->FindClass(GV_ANDROID_HOST_CLASS)) return found;
    env->ExceptionClear();
    if (!gLoader) return nullptr;
    std::string dotted = GV_ANDROID_HOST_CLASS;
    // loadClass expects dots where FindClass expects slashes, so "com/glintvale/game" becomes
    // "com.glintvale.game".
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    jstring name = env->NewStringUTF(dotted.c_str());
    auto found = static_cast<jclass>(env->CallObjectMethod(gLoader, gLoadClass, name));
    env->DeleteLocalRef(name);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return found;
}

// Must run where FindClass can still see the app's classes, as it can during JNI_OnLoad. On
// failure gLoader stays null and findHostClass() has only FindClass to go by.
void keepClassLoader(JNIEnv* env) {
    jclass host = env->FindClass(GV_ANDROID_HOST_CLASS);
    if (!host) {
        env->ExceptionClear();
        return;
    }
    // The class of a class object is java.lang.Class, which is where getClassLoader is declared.
    jclass classClass = env->GetObjectClass(host);
    jmethodID getLoader =
        env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(host, getLoader);
    if (loader && !env->ExceptionCheck()) {
        jclass loaderClass = env->GetObjectClass(loader);
        gLoadClass =
            env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        // A local reference would end with the current native call; the global one stays valid
        // later and on other threads.
        gLoader = env->NewGlobalRef(loader);
        env->DeleteLocalRef(loaderClass);
    }
    env->ExceptionClear();
    if (loader) env->DeleteLocalRef(loader);
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(host);
}
}  // namespace

void setJavaVm(JavaVM* vm) {
    gVm = vm;
    if (JNIEnv* env = currentEnv()) keepClassLoader(env);
}

// Asks GetEnv first, so a thread already known to the VM is used as it is and not marked for
// detaching.
JNIEnv* currentEnv() {
    if (!gVm) return nullptr;
    void* env = nullptr;
    if (gVm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) return static_cast<JNIEnv*>(env);
    JNIEnv* attached = nullptr;
    // The NDK's jni.h takes JNIEnv**, the JDK's void**.
#ifdef __ANDROID__
    jint rc = gVm->AttachCurrentThread(&attached, nullptr);
#else
    jint rc = gVm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (rc != JNI_OK) return nullptr;
    // One per thread, made on its first attach; its destructor runs when that thread ends.
    thread_local Attachment attachment;
    attachment.attached = true;
    return attached;
}

void callHost(const std::string& command, const std::string& kind) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    jclass host = findHostClass(env);
    if (!host) return;
    jmethodID method =
        env->GetStaticMethodID(host, "nativeCommand", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!method) {
        // A failed method lookup leaves NoSuchMethodError pending.
        env->ExceptionClear();
        env->DeleteLocalRef(host);
        return;
    }
    jstring javaCommand = toJava(env, command);
    jstring javaKind = toJava(env, kind);
    env->CallStaticVoidMethod(host, method, javaCommand, javaKind);
    // A host that throws must not leave the exception pending for the
    // game's next JNI call.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        gv::logLine("host: nativeCommand threw on " + command);
    }
    // A thread attached from native code has no return to Java that would free local references,
    // so repeated commands would fill its table.
    env->DeleteLocalRef(javaKind);
    env->DeleteLocalRef(javaCommand);
    env->DeleteLocalRef(host);
}

void installHostCall() {
    NativeCodeLauncher::setHostCall(callHost);
    // The activity lays its banner over the strip above the menu bar.
    NativeCodeLauncher::setHostShowsBanner(true);
}

}  // namespace glintvale::android
