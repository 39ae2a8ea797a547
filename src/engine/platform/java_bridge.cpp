/*
 * Forwards static method calls to the installed Java side and reports failure when there is none
 * or when it does not find the method.
 */
#include "engine/platform/java_bridge.h"

#include "engine/base/log.h"

namespace engine {
namespace {
JavaSide* g_javaSide = nullptr;
}

void JavaBridge::setJavaSide(JavaSide* side) {
    g_javaSide = side;
}
JavaSide* JavaBridge::javaSide() {
    return g_javaSide;
}

bool JavaBridge::callStaticVoidMethod(std::string_view classPath, std::string_view method,
                                      std::string_view signature, std::span<const JavaArg> args) {
    if (g_javaSide && g_javaSide->callStaticVoidMethod(classPath, method, signature, args)) return true;
    // A string_view need not end in a null byte, so each one is printed with its length.
    ENGINE_LOG_DEBUG("JavaBridge: static method %.*s.%.*s%.*s not found", static_cast<int>(classPath.size()),
                     classPath.data(), static_cast<int>(method.size()), method.data(),
                     static_cast<int>(signature.size()), signature.data());
    return false;
}

}  // namespace engine
