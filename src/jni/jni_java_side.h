#pragma once
// The Java side reached through a real JVM: a static method is looked up by class path, name and
// signature; when found it is called and the local class reference is deleted; when not found the
// pending Java exception is cleared and nothing else happens. Arguments are checked against the
// signature before the call, so a mismatch is refused instead of handing the JVM wrong values.
//
//   static JniJavaSide side(vm);
//   engine::JavaBridge::setJavaSide(&side);

#include <jni.h>

#include "engine/platform/java_bridge.h"

class JniJavaSide : public engine::JavaSide {
  public:
    explicit JniJavaSide(JavaVM* vm) : vm_(vm) {}

    bool callStaticVoidMethod(std::string_view classPath, std::string_view method, std::string_view signature,
                              std::span<const engine::JavaArg> args) override;

    // The JNI environment of the calling thread, attaching it to the JVM when needed.
    [[nodiscard]] JNIEnv* env() const;

    // Installs a Java side for vm on the engine's bridge (what loading the library into a JVM does).
    static void install(JavaVM* vm);

  private:
    JavaVM* vm_;
};
