// Text between the game (UTF-8) and Java (UTF-16). JNI's own UTF-8 calls use
// a modified encoding that rejects characters outside the BMP, such as
// emoji in a share message, so texts cross as UTF-16.
#pragma once

#include <jni.h>

#include <string>

namespace glintvale::android {

// A new local string reference; invalid UTF-8 bytes become U+FFFD.
jstring toJava(JNIEnv* env, const std::string& utf8);
// The text of a Java string; a null reference is the empty text.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace glintvale::android
