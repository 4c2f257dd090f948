// The host call on Android: every command goes, synchronously and on the
// calling thread, to the static Java method nativeCommand(String, String) of
// the host's main class. A missing class or method drops the command.
#pragma once

#include <jni.h>

#include <string>

// The host's main class, as a JNI class path; a build setting so a porter's
// own activity can take the commands.
#ifndef GV_ANDROID_HOST_CLASS
#define GV_ANDROID_HOST_CLASS "com/glintvale/game/GlintvaleActivity"
#endif

namespace glintvale::android {

// Called from JNI_OnLoad: keeps the VM, and the class loader of the host's
// classes for threads that were not started by Java.
void setJavaVm(JavaVM* vm);
// The calling thread's environment, attaching the thread to the VM when it is
// not attached yet (it is detached again when it ends); null without a VM.
JNIEnv* currentEnv();
// Sends one command to the host.
void callHost(const std::string& command, const std::string& kind);
// Makes callHost the game's host call, on a host that shows banners.
void installHostCall();

}  // namespace glintvale::android
