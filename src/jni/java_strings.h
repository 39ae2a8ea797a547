#pragma once
// Text across the JNI boundary. Java strings are UTF-16; the library's texts are UTF-8. The
// conversion goes through UTF-16 on both ways (not JNI's "modified UTF-8"), so characters outside
// the basic plane, such as emoji in a user name, arrive intact, and every text keeps its length, NUL
// included. Invalid input becomes U+FFFD, except where a text must come through unchanged (an id):
// there it is refused.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

// A new local reference to a Java string holding text; null when the JVM cannot allocate it.
jstring newJavaString(JNIEnv* env, std::string_view text);
// The UTF-8 text of a Java string; nullopt for a null reference.
std::optional<std::string> utf8FromJavaString(JNIEnv* env, jstring text);
// Every UTF-16 unit of a Java string; nullopt for a null reference.
std::optional<std::u16string> javaStringUnits(JNIEnv* env, jstring text);

// The conversions themselves, without a JVM.
std::u16string utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::u16string_view text);
// The UTF-8 of well-formed UTF-16; nullopt when it holds a surrogate without its pair.
std::optional<std::string> utf8FromWellFormedUtf16(std::u16string_view text);
