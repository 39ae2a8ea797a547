/*
 * Starts a JVM on the first request and hands out the same environment afterwards. The string
 * helper goes through that environment to find a class, then a method, then call it. A failure at
 * any of these steps comes back as a marker text in angle brackets, with the Java exception
 * cleared so that the next JNI call starts without one pending.
 */
#include "jni/hosted_jvm.h"

#include <optional>

#include "jni/java_strings.h"

JNIEnv* HostedJvm::env() {
    // The static initialiser runs once, so a failed start is remembered as null and not tried
    // again.
    static JNIEnv* env = []() -> JNIEnv* {
        // The options hold bare pointers into these strings, which must therefore live until
        // JNI_CreateJavaVM returns.
        std::string classPath = "-Djava.class.path=" TRIX_JAVA_CLASSES_DIR;
        std::string library = "-Dtrix.library=" TRIX_LIBRARY_PATH;
        std::string checks = "-Xcheck:jni";
        std::string signals = "-Xrs";  // leave the process's signals to the process
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {library.data(), nullptr},
                                  {checks.data(), nullptr},
                                  {signals.data(), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        // An option the JVM does not recognise makes the start fail instead of being skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&vm, &created, &args) != JNI_OK) return nullptr;
        return static_cast<JNIEnv*>(created);
    }();
    return env;
}

std::string HostedJvm::callStaticString(const char* classPath, const char* method) {
    JNIEnv* jni = env();
    jclass cls = jni->FindClass(classPath);
    if (!cls) {
        jni->ExceptionClear();
        return "<no class>";
    }
    jmethodID id = jni->GetStaticMethodID(cls, method, "()Ljava/lang/String;");
    if (!id) {
        jni->ExceptionClear();
        jni->DeleteLocalRef(cls);
        return "<no method>";
    }
    auto text = static_cast<jstring>(jni->CallStaticObjectMethod(cls, id));
    if (jni->ExceptionCheck()) {
        jni->ExceptionClear();
        jni->DeleteLocalRef(cls);
        return "<exception>";
    }
    // The text must be converted before its local reference is deleted; an empty result becomes
    // "<null>".
    std::string result = utf8FromJavaString(jni, text).value_or("<null>");
    if (text) jni->DeleteLocalRef(text);
    jni->DeleteLocalRef(cls);
    return result;
}
