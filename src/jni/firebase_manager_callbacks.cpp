// The native methods of velmora.firebase.FirebaseManager, exported under their JNI names, and the
// library's load hook. Each callback turns JNI values into C++ values and hands them to Firebase.

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "jni/java_strings.h"
#include "jni/jni_java_side.h"
#include "services/firebase.h"

namespace {

// More rows than any leaderboard shows; a longer list is cut rather than allocated whole.
constexpr jint kMaxScoreRows = 10000;

// The text with its length, NUL included; nullopt for a null Java string.
std::optional<std::string_view> view(const std::optional<std::string>& text) {
    // The view points into the string it was given and copies nothing, so that string must stay
    // alive while the view is used. An empty text stays present with length 0, apart from nullopt.
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// While a Java exception is pending most JNI calls are not allowed, so it is cleared here and the
// caller only has to stop. The result tells whether there was one.
bool clearedException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    ENGINE_LOG_ERROR("JNI: %s failed, the leaderboard answer is dropped", what);
    return true;
}

// Reads the list through its size() and get() methods and copies each row into a GameScore before
// Firebase hears of it. A null or empty list, a failed lookup or an exception delivers nothing. A
// row of another class keeps its place as an empty row, so the later rows do not move up.
void deliverTopScores(JNIEnv* env, jobject list) {
    if (!list) return;
    jclass listClass = env->GetObjectClass(list);
    const jmethodID size = env->GetMethodID(listClass, "size", "()I");
    // The second lookup runs only if the first one succeeded, because a failed lookup leaves an
    // exception pending. One test of get then covers both methods.
    const jmethodID get = size ? env->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;") : nullptr;
    env->DeleteLocalRef(listClass);
    if (!get) {
        env->ExceptionClear();
        ENGINE_LOG_ERROR("JNI: the leaderboard answer is not a list");
        return;
    }
    jint count = env->CallIntMethod(list, size);
    if (clearedException(env, "List.size()") || count < 1) return;
    if (count > kMaxScoreRows) {
        ENGINE_LOG_WARN("JNI: the leaderboard answer has %d rows, only %d are read", count, kMaxScoreRows);
        count = kMaxScoreRows;
    }

    jclass gameClass = env->FindClass(GameClassName);
    if (!gameClass) {
        env->ExceptionClear();
        ENGINE_LOG_ERROR("JNI: class %s not found, the leaderboard answer is dropped", GameClassName);
        return;
    }
    // Each field is looked up only after the one before it was found, for the same reason as the
    // methods above. A null anywhere in the chain carries through to pointsField, so testing that
    // last one is enough.
    const jfieldID nameField = env->GetFieldID(gameClass, "userName", "Ljava/lang/String;");
    const jfieldID winField = nameField ? env->GetFieldID(gameClass, "win", "I") : nullptr;
    const jfieldID loseField = winField ? env->GetFieldID(gameClass, "lose", "I") : nullptr;
    const jfieldID streakField = loseField ? env->GetFieldID(gameClass, "streak", "I") : nullptr;
    const jfieldID pointsField = streakField ? env->GetFieldID(gameClass, "points", "I") : nullptr;
    if (!pointsField) {
        env->ExceptionClear();
        env->DeleteLocalRef(gameClass);
        ENGINE_LOG_ERROR("JNI: %s lacks a score field, the leaderboard answer is dropped", GameClassName);
        return;
    }

    std::vector<GameScore> rows(static_cast<std::size_t>(count));
    // Holds the text of the names beside the rows. It gets its full size here and never grows, so
    // the strings do not move once they are filled.
    std::vector<std::string> names(rows.size());
    bool failed = false;
    for (jint i = 0; i < count && !failed; ++i) {
        jobject element = env->CallObjectMethod(list, get, i);
        if (clearedException(env, "List.get()")) {
            failed = true;
            break;
        }
        GameScore& row = rows[static_cast<std::size_t>(i)];
        // IsInstanceOf answers true for a null reference, so null has to be ruled out separately
        // before the fields are read.
        if (element && env->IsInstanceOf(element, gameClass)) {
            auto name = static_cast<jstring>(env->GetObjectField(element, nameField));
            // A null userName becomes an empty text, so it does not cost the row its numbers.
            names[static_cast<std::size_t>(i)] = utf8FromJavaString(env, name).value_or("");
            if (name) env->DeleteLocalRef(name);
            row.win = env->GetIntField(element, winField);
            row.lose = env->GetIntField(element, loseField);
            row.streak = env->GetIntField(element, streakField);
            row.points = env->GetIntField(element, pointsField);
        } else {
            ENGINE_LOG_WARN("JNI: leaderboard row %d is not a score, left empty", i);
        }
        // Local references otherwise last until the native method returns to Java. With up to
        // 10000 rows they would pile up in the JVM's table, so each row gives back its own.
        if (element) env->DeleteLocalRef(element);
    }
    env->DeleteLocalRef(gameClass);
    if (failed) return;
    // The pointers are taken once all names are in place. They point into names, which lives until
    // this function returns, just past the call to Firebase.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].userName = names[i].c_str();
    Firebase::onTopScores(rows.data(), count);
}

}  // namespace

extern "C" {

// The JVM calls this once when it loads the library, which makes it the place to receive the
// JavaVM. The returned value names the JNI version the library needs, the same one
// JniJavaSide::env asks for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JniJavaSide::install(vm);
    return JNI_VERSION_1_6;
}

// Ends in exactly one of onLogin and onLoginFailed. Only the id is checked strictly; a lone
// surrogate in the name or the photo address is replaced and the sign-in goes on.
JNIEXPORT void JNICALL Java_velmora_firebase_FirebaseManager_nativeLoginCallback(JNIEnv* env, jobject,
                                                                                 jstring id, jstring name,
                                                                                 jstring photoUrl) {
    // The id must arrive as it is: with a lone surrogate turned into U+FFFD it would be another id.
    const auto idUnits = javaStringUnits(env, id);
    // Stays nullopt for a null Java id, which is passed on to onLogin as missing. Only an id that
    // is present but malformed is refused below.
    std::optional<std::string> idText;
    if (idUnits) {
        idText = utf8FromWellFormedUtf16(*idUnits);
        if (!idText) {
            ENGINE_LOG_ERROR("JNI: a sign-in answer whose user id holds a lone surrogate is refused");
            Firebase::onLoginFailed(Firebase::kRefusedAnswerCode);
            return;
        }
    }
    const auto nameText = utf8FromJavaString(env, name);
    const auto address = utf8FromJavaString(env, photoUrl);
    // The views point into the three local texts, which stay alive until the call returns.
    Firebase::onLogin(view(idText), view(nameText), view(address));
}

JNIEXPORT void JNICALL Java_velmora_firebase_FirebaseManager_nativeSetDataCallback(JNIEnv* env, jobject,
                                                                                   jint win, jint lose,
                                                                                   jint streak, jint points,
                                                                                   jstring lastSeen) {
    // The text needs a name of its own: a view of a temporary would dangle before Firebase reads
    // it.
    const auto lastSeenText = utf8FromJavaString(env, lastSeen);
    Firebase::onUserData(win, lose, streak, points, view(lastSeenText));
}

JNIEXPORT void JNICALL Java_velmora_firebase_FirebaseManager_nativeFailCallback(JNIEnv*, jobject, jint code) {
    Firebase::onLoginFailed(code);
}

JNIEXPORT void JNICALL Java_velmora_firebase_FirebaseManager_nativeTopScoresCallback(JNIEnv* env, jobject,
                                                                                     jobject list) {
    deliverTopScores(env, list);
}

}  // extern "C"
