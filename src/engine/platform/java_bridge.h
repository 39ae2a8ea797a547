#pragma once
// The one seam between the library and the app's Java side: look up a static method by class
// path, name and signature; when it is found, call it. Which Java side answers is chosen at start-up:
// a JVM through JNI, the desktop game's local stand-in, or none (every lookup then fails).
//
//   engine::JavaBridge::callStaticVoidMethod("velmora/firebase/FirebaseManager", "nativeShowAds", "()V");

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of a Java call: an int ("I") or a string ("Ljava/lang/String;").
using JavaArg = std::variant<int, std::string>;

class JavaSide {
  public:
    virtual ~JavaSide() = default;
    // Returns false when the class or the method is not found; then nothing is called.
    virtual bool callStaticVoidMethod(std::string_view classPath, std::string_view method,
                                      std::string_view signature, std::span<const JavaArg> args) = 0;
};

class JavaBridge {
  public:
    // Not owned: the caller keeps the Java side alive while it is installed. Null detaches it.
    static void setJavaSide(JavaSide* side);
    [[nodiscard]] static JavaSide* javaSide();

    // Looks the method up and calls it; logs and returns false when it is not found.
    static bool callStaticVoidMethod(std::string_view classPath, std::string_view method,
                                     std::string_view signature, std::span<const JavaArg> args = {});
    static bool callStaticVoidMethod(std::string_view classPath, std::string_view method,
                                     std::string_view signature, std::initializer_list<JavaArg> args) {
        return callStaticVoidMethod(classPath, method, signature,
                                    std::span<const JavaArg>(args.begin(), args.size()));
    }
};

}  // namespace engine
