#pragma once
// One JVM per test process, started in-process from the JDK's libjvm with the build's Java classes
// on its class path and libtrix named for FirebaseManager to load, and JNI checking on.

#include <jni.h>

#include <string>

class HostedJvm {
  public:
    // The main thread's environment; null when the JVM could not start.
    static JNIEnv* env();

    // Calls a static "()Ljava/lang/String;" method and returns its text.
    static std::string callStaticString(const char* classPath, const char* method);
};
