/*
 * Calls static void Java methods whose parameters are ints and Strings. A call first parses the
 * signature and compares it with the arguments, then gets the thread's environment, looks up class
 * and method, converts the arguments and makes the call. False means that the method was not
 * called; true means that it was, even if it threw. Installing puts one shared object on the
 * engine's bridge, through which later calls arrive.
 */
#include "jni/jni_java_side.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "jni/java_strings.h"

namespace {

enum class ParameterKind { Int, String };

// The parameter kinds of a "(...)V" signature; nullopt for anything this bridge cannot pass.
std::optional<std::vector<ParameterKind>> parameterKinds(std::string_view signature) {
    constexpr std::string_view kString = "Ljava/lang/String;";
    // The shortest signature accepted is "()V" with three characters. The size is tested first
    // because front() and substr() need those characters to exist.
    if (signature.size() < 3 || signature.front() != '(' || signature.substr(signature.size() - 2) != ")V") {
        return std::nullopt;
    }
    // Drops the leading parenthesis and the closing ")V": "(ILjava/lang/String;)V" leaves
    // "ILjava/lang/String;", which is read as Int and then String.
    std::string_view rest = signature.substr(1, signature.size() - 3);
    std::vector<ParameterKind> kinds;
    while (!rest.empty()) {
        if (rest.front() == 'I') {
            kinds.push_back(ParameterKind::Int);
            rest.remove_prefix(1);
        } else if (rest.substr(0, kString.size()) == kString) {
            kinds.push_back(ParameterKind::String);
            rest.remove_prefix(kString.size());
        } else {
            return std::nullopt;
        }
    }
    return kinds;
}

// The JVM does not check the values passed to CallStaticVoidMethodA, so a number given for a
// String would be taken as a reference. Count and kinds must therefore agree exactly, in order.
bool argumentsMatch(const std::vector<ParameterKind>& kinds, std::span<const engine::JavaArg> args) {
    if (kinds.size() != args.size()) return false;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const bool isInt = std::holds_alternative<int>(args[i]);
        if (isInt != (kinds[i] == ParameterKind::Int)) return false;
    }
    return true;
}

}  // namespace

// A JNIEnv belongs to one thread, so it is asked for on each call and not stored. Null means that
// there is no VM, that attaching failed or that the JNI version is not supported.
JNIEnv* JniJavaSide::env() const {
    if (!vm_) return nullptr;
    void* env = nullptr;
    const jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_EDETACHED) {
        if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    } else if (status != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JniJavaSide::callStaticVoidMethod(std::string_view classPath, std::string_view method,
                                       std::string_view signature, std::span<const engine::JavaArg> args) {
    // A string_view need not end in NUL, while the JNI lookups and the log format need C strings,
    // so the three texts are copied.
    const std::string classText(classPath), methodText(method), signatureText(signature);
    const auto kinds = parameterKinds(signature);
    if (!kinds || !argumentsMatch(*kinds, args)) {
        ENGINE_LOG_ERROR("JNI: %s.%s%s cannot be called with the %zu arguments given", classText.c_str(),
                         methodText.c_str(), signatureText.c_str(), args.size());
        return false;
    }
    JNIEnv* jni = env();
    if (!jni) {
        ENGINE_LOG_ERROR("JNI: no environment for this thread");
        return false;
    }
    jclass cls = jni->FindClass(classText.c_str());
    if (!cls) {
        jni->ExceptionClear();
        return false;
    }
    jmethodID id = jni->GetStaticMethodID(cls, methodText.c_str(), signatureText.c_str());
    if (!id) {
        // A failed lookup leaves a NoSuchMethodError pending; the next JNI call would fail with it.
        jni->ExceptionClear();
        jni->DeleteLocalRef(cls);
        return false;
    }
    std::vector<jvalue> values(args.size());
    // Remembers the String arguments so that their references can be deleted after the call; the
    // jvalue array does not tell which entries are references.
    std::vector<jstring> strings;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const int* number = std::get_if<int>(&args[i])) {
            values[i].i = *number;
        } else {
            jstring text = newJavaString(jni, std::get<std::string>(args[i]));
            strings.push_back(text);
            values[i].l = text;
        }
    }
    jni->CallStaticVoidMethodA(cls, id, values.data());
    // An exception from the Java method stops here and does not reach the engine. The result stays
    // true because the method was found and run.
    if (jni->ExceptionCheck()) {
        jni->ExceptionClear();
        ENGINE_LOG_ERROR("JNI: %s.%s threw an exception", classText.c_str(), methodText.c_str());
    }
    // On a thread attached from native code no return to Java frees the local references, so they
    // are deleted by hand.
    for (jstring text : strings) jni->DeleteLocalRef(text);
    jni->DeleteLocalRef(cls);
    return true;
}

void JniJavaSide::install(JavaVM* vm) {
    // Static because the bridge keeps a pointer to it, so it must outlive this call. A second
    // install replaces the object in place, at the same address.
    static std::optional<JniJavaSide> side;
    side.emplace(vm);
    engine::JavaBridge::setJavaSide(&*side);
}
