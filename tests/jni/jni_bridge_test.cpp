/*
 * Drives the native library from both sides of JNI inside a hosted JVM. Outgoing calls go from
 * Firebase, Game and RecordingService through JavaBridge to Java classes that log them, and
 * takeCalls hands that log back as text. Incoming calls enter through the static native callbacks
 * of the manager class, and their effect is read from Game's static fields and from the recording
 * menu and leaderboard. All of this state is static and outlives a test, so SetUp resets it,
 * points the scenes at the fixture's recorders and empties both logs before a test body runs.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <thread>

#include "engine/platform/file_utils.h"
#include "engine/platform/http_client.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/user_default.h"
#include "jni/hosted_jvm.h"
#include "jni/java_strings.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/recording_service.h"
#include "services/services_fakes.h"
#include "support/log_capture.h"
#include "support/loopback_http_server.h"
#include "support/service_state.h"
#include "support/temp_folder.h"

namespace {

// JNI's FindClass takes class names with slashes, not dots. The manager and the activity keep
// separate call logs, so each has to be drained by its own name.
constexpr const char* kManager = "velmora/firebase/FirebaseManager";
constexpr const char* kActivity = "velmora/AppActivity";

// Holds the JNI environment, the class references and the recorders that the static scene pointers
// refer to while a test runs. The string and object helpers return local references, which the
// test or a consuming helper has to release.
class JniBridgeTest : public testing::Test {
  protected:
    void SetUp() override {
        env = HostedJvm::env();
        ASSERT_NE(env, nullptr) << "the JVM did not start";
        manager = env->FindClass(kManager);  // loads libtrix through the class's static initialiser
        ASSERT_NE(manager, nullptr);
        gameClass = env->FindClass("velmora/Game");
        ASSERT_NE(gameClass, nullptr);
        // Settings and writable files go to separate temporary folders, so stored values such as a
        // signed-in user do not carry over from one test to the next.
        engine::UserDefault::setFolder(settings.path());
        engine::FileUtils::setWritablePath(writable.path());
        engine::FileUtils::setStatePath(writable.path() + "state/");
        resetServiceState();
        // The services reach their screens through these static pointers. They point at members of
        // this fixture, so they are valid only as long as it lives.
        Firebase::menuScene = &menu;
        Firebase::leaderboardScene = &leaderboard;
        // takeCalls empties the log as it returns it. Draining both logs last drops whatever the
        // setup itself caused, so a test can compare the whole text.
        HostedJvm::callStaticString(kManager, "takeCalls");
        HostedJvm::callStaticString(kActivity, "takeCalls");
    }
    // GoogleTest runs TearDown even when a fatal assertion stopped SetUp halfway, which is why the
    // environment and both class references are checked for null here.
    void TearDown() override {
        forgetServiceScreens();
        if (env) {
            // The exception is reported first and then cleared: left pending, it would disturb the
            // JNI calls of the next test on this thread.
            EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
            env->ExceptionClear();
            if (manager) env->DeleteLocalRef(manager);
            if (gameClass) env->DeleteLocalRef(gameClass);
        }
    }

    jstring text(const std::string& value) { return newJavaString(env, value); }

    // Builds a Java score row through the constructor that takes a String and four ints. A null
    // name is passed on as a Java null rather than an empty string, and the caller owns the
    // returned local reference.
    jobject score(const char* name, int win, int lose, int points, int streak) {
        jmethodID constructor = env->GetMethodID(gameClass, "<init>", "(Ljava/lang/String;IIII)V");
        jstring jname = name ? text(name) : nullptr;
        jobject row = env->NewObject(gameClass, constructor, jname, win, lose, points, streak);
        if (jname) env->DeleteLocalRef(jname);
        return row;
    }

    // Takes over the elements: each local reference is deleted once the list holds the object, so
    // callers can pass freshly made rows inline and must not use them afterwards. A null element
    // is added as a null entry.
    jobject arrayList(std::initializer_list<jobject> elements) {
        jclass listClass = env->FindClass("java/util/ArrayList");
        jobject list = env->NewObject(listClass, env->GetMethodID(listClass, "<init>", "()V"));
        jmethodID add = env->GetMethodID(listClass, "add", "(Ljava/lang/Object;)Z");
        for (jobject element : elements) {
            env->CallBooleanMethod(list, add, element);
            // Checked after each add, because most JNI functions may not be called while an
            // exception is pending.
            EXPECT_FALSE(env->ExceptionCheck());
            if (element) env->DeleteLocalRef(element);
        }
        env->DeleteLocalRef(listClass);
        return list;
    }

    // Looks up a static void method of the manager class by name and signature and forwards the
    // variable arguments unchanged. Nothing checks them against the signature, so their types and
    // number must match it. A fatal assertion in here returns from this helper only; the test body
    // goes on.
    void callStatic(const char* name, const char* signature, ...) {
        jmethodID id = env->GetStaticMethodID(manager, name, signature);
        ASSERT_NE(id, nullptr) << name;
        va_list args;
        va_start(args, signature);
        env->CallStaticVoidMethodV(manager, id, args);
        // Ends the argument list before the assertion, which may return from the function.
        va_end(args);
        ASSERT_FALSE(env->ExceptionCheck());
    }

    // Consumes the list reference. A null list is still sent, so the callback receives a Java
    // null.
    void sendTopScores(jobject list) {
        callStatic("nativeTopScoresCallback", "(Ljava/util/List;)V", list);
        if (list) env->DeleteLocalRef(list);
    }

    JNIEnv* env = nullptr;
    jclass manager = nullptr;
    jclass gameClass = nullptr;
    TempFolder settings;
    TempFolder writable;
    RecordingMenu menu;
    RecordingLeaderboard leaderboard;
};

TEST_F(JniBridgeTest, LoadingTheLibraryInstallsTheJniJavaSide) {
    EXPECT_NE(engine::JavaBridge::javaSide(), nullptr);
}

TEST_F(JniBridgeTest, EveryCallReachesJavaWithItsArguments) {
    // The calls are compared as one text, so their order counts as much as their arguments.
    Firebase::loginWithFB();
    Firebase::loginWithGP();
    Firebase::loadTopScores();
    Firebase::showAds();
    // The name mixes Arabic with a character outside the basic plane, which JNI's modified UTF-8
    // encodes differently from standard UTF-8. It has to come back unchanged in the saved score.
    Game::setUser("معرّف 😀", "Zaid", nullptr);
    // The loss turns these values into the expected save: wins stay 7, losses go from 3 to 4, the
    // streak of 4 falls to 0, and the stake of 10 takes the points from 100 to 90.
    Game::setScore(7, 3, 4, 100);
    Game::gameMode = 10;
    Game::loseGame();
    Firebase::logout();
    EXPECT_EQ(HostedJvm::callStaticString(kManager, "takeCalls"),
              "nativeLoginFacebook()\n"
              "nativeLoginGoogle()\n"
              "nativeGetTopScores()\n"
              "nativeShowAds()\n"
              "nativeSaveScore(معرّف 😀, 7, 4, 0, 90)\n"
              "nativeLogOut()");

    // Recording goes to the activity class, so these calls are looked for in its own log.
    RecordingService::startRecording();
    RecordingService::stopRecording();
    EXPECT_EQ(HostedJvm::callStaticString(kActivity, "takeCalls"),
              "nativeStartRecording()\nnativeStopRecording()");
}

TEST_F(JniBridgeTest, AMissingMethodIsANoOpAndLeavesNoPendingException) {
    // Each row breaks a different step of the call: finding the class, finding the method by name
    // or by signature, or turning the arguments into what the signature asks for.
    const struct {
        const char* what;
        const char* classPath;
        const char* method;
        const char* signature;
        std::vector<engine::JavaArg> args;
    } cases[] = {
        {"missing class", "velmora/NoSuchClass", "nativeShowAds", "()V", {}},
        {"missing method", kManager, "nativeNoSuchMethod", "()V", {}},
        {"other signature", kManager, "nativeShowAds", "(I)V", {1}},
        {"arguments not matching the signature",
         kManager,
         "nativeSaveScore",
         "(Ljava/lang/String;IIII)V",
         {1, 2}},
        {"an unsupported parameter type", kManager, "nativeShowAds", "(J)V", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(engine::JavaBridge::callStaticVoidMethod(c.classPath, c.method, c.signature, c.args));
        EXPECT_FALSE(env->ExceptionCheck());
        // A valid call after each failure shows that the bridge still works. The log then holds
        // this call alone, which also proves that the failed one reached no logged Java method.
        EXPECT_TRUE(engine::JavaBridge::callStaticVoidMethod(kManager, "nativeShowAds", "()V"));
        EXPECT_EQ(HostedJvm::callStaticString(kManager, "takeCalls"), "nativeShowAds()");
    }
}

TEST_F(JniBridgeTest, AJavaExceptionDoesNotEscapeIntoTheLibrary) {
    LogCapture log;
    // The result is true although the Java method throws: it tells that the method was found and
    // called, not that it finished normally.
    EXPECT_TRUE(engine::JavaBridge::callStaticVoidMethod(kManager, "nativeThrowing", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(log.contains("threw an exception"));
    Firebase::showAds();
    EXPECT_EQ(HostedJvm::callStaticString(kManager, "takeCalls"), "nativeThrowing()\nnativeShowAds()");
}

TEST_F(JniBridgeTest, ASignInWithANullPictureSignsInAndStartsTheGame) {
    jstring id = text("g-1001");
    jstring name = text("Zaid 😀");
    callStatic("nativeLoginCallback", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", id, name,
               static_cast<jstring>(nullptr));
    env->DeleteLocalRef(id);
    env->DeleteLocalRef(name);
    EXPECT_EQ(Game::userId, "g-1001");
    EXPECT_EQ(Game::userName, "Zaid 😀");
    // A null picture becomes an empty address, so no download is queued and the menu sees no
    // progress events.
    EXPECT_EQ(Game::photoUrl, "");
    EXPECT_TRUE(Firebase::isLogined());
    EXPECT_EQ(menu.events, std::vector<std::string>{"gotoGame"});
    EXPECT_EQ(engine::HttpClient::pendingCount(), 0u);
}

TEST_F(JniBridgeTest, ASignInWithAPictureStartsItsDownload) {
    // Nothing listens on the closed port, so the download ends in failure without leaving the
    // machine. The 600 letters make the address long enough to show that it is kept whole.
    const std::string address =
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/" + std::string(600, 'x');
    jstring id = text("fb-5");
    jstring name = text("Lina");
    jstring url = text(address);
    callStatic("nativeLoginCallback", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", id, name,
               url);
    env->DeleteLocalRef(id);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(url);
    EXPECT_EQ(Game::photoUrl, address);
    EXPECT_EQ(menu.events, (std::vector<std::string>{"progress on", "gotoGame"}));
    // The request is still pending when the callback returns; it is the polling below that
    // completes it.
    EXPECT_EQ(engine::HttpClient::pendingCount(), 1u);
    // Bounded by real time, so that a request that never completes fails the expectation below
    // instead of hanging the test run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (engine::HttpClient::pendingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
        engine::HttpClient::poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The failed download has to take the progress display down as well.
    EXPECT_EQ(menu.events.back(), "progress off");
}

// Java strings are UTF-16 and may hold U+0000 and unpaired surrogates. An id comes through whole, or
// not at all: cut at a NUL, or with a lone surrogate turned into U+FFFD, it would be someone else's.
TEST_F(JniBridgeTest, IdsFromJavaArriveWholeOrAreRefused) {
    const struct {
        const char* what;
        std::u16string id;
        // For the pair D83D DE00 the code point is 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which
        // takes four bytes in UTF-8.
        const char* taken;  // null: refused
    } cases[] = {
        {"plain", u"g-1001", "g-1001"},
        {"outside the basic plane", u"id-\xD83D\xDE00", "id-\xF0\x9F\x98\x80"},
        {"U+FFFD itself", u"a\xFFFD", "a\xEF\xBF\xBD"},
        {"an embedded NUL", std::u16string(u"ab\0cd", 5), nullptr},
        {"a lone high surrogate", u"a\xD800", nullptr},
        {"a lone low surrogate", u"a\xDC00", nullptr},
        {"a low surrogate before a high one", u"a\xDC00\xD800", nullptr},
        {"empty", u"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts signed out with empty recorders. Otherwise the user or the events of
        // the case before could satisfy the expectations of this one.
        Firebase::logout();
        Game::init();
        menu.events.clear();
        HostedJvm::callStaticString(kManager, "takeCalls");
        LogCapture log;
        // Built from the raw units and an explicit length, so that an embedded NUL or a lone
        // surrogate really reaches Java.
        jstring id =
            env->NewString(reinterpret_cast<const jchar*>(c.id.data()), static_cast<jsize>(c.id.size()));
        jstring name = text("Zaid");
        callStatic("nativeLoginCallback", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", id,
                   name, static_cast<jstring>(nullptr));
        env->DeleteLocalRef(id);
        env->DeleteLocalRef(name);
        if (c.taken) {
            EXPECT_EQ(Game::userId, c.taken);
            EXPECT_TRUE(Firebase::isLogined());
        } else {
            // A refusal leaves nobody signed in, writes to the log and reaches the menu as failure
            // code 0.
            EXPECT_EQ(Game::userId, "");
            EXPECT_FALSE(Firebase::isLogined());
            EXPECT_TRUE(log.contains("refused"));
            EXPECT_EQ(menu.events, std::vector<std::string>{"authFail 0"});
        }
    }
}

TEST_F(JniBridgeTest, NamesFromJavaKeepWhatFollowsANul) {
    // The length of 10 is 4 letters, the NUL and 5 letters; without it the literal would end at
    // the NUL. Unlike an id, a name with a NUL is accepted.
    const std::u16string units(u"Zaid\0Smith", 10);
    jstring id = text("g-7");
    jstring name =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    callStatic("nativeLoginCallback", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", id, name,
               static_cast<jstring>(nullptr));
    env->DeleteLocalRef(id);
    env->DeleteLocalRef(name);
    EXPECT_EQ(Game::userName, std::string("Zaid\0Smith", 10));
}

// The contract of FirebaseManager: at start the Java side reports the user still signed in, then
// the stored record; ranked games wait for the record and take their stake from it.
TEST_F(JniBridgeTest, AtStartTheJavaSideReportsTheSignedInUserThenTheRecord) {
    // The stored sign-in has to be in place before initGame, which then leaves the record awaited.
    engine::UserDefault::setBool("isLogined", true);
    engine::UserDefault::setString("userid", "g-1001");
    Firebase::menuScene = nullptr;  // at launch no menu waits for a sign-in
    Game::initGame();
    EXPECT_EQ(Game::recordState, Game::RecordState::Awaited);

    jstring id = text("g-1001");
    jstring name = text("Zaid");
    callStatic("nativeLoginCallback", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", id, name,
               static_cast<jstring>(nullptr));
    EXPECT_EQ(Game::userId, "g-1001");
    EXPECT_EQ(Game::recordState, Game::RecordState::Awaited) << "signed in, the record still on its way";

    jstring lastSeen = text("2024-05-01");
    jmethodID report = env->GetStaticMethodID(
        manager, "reportSignedInUser",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIIILjava/lang/String;)V");
    ASSERT_NE(report, nullptr);
    // Goes through the Java method rather than a native callback, so the order in which the Java
    // side reports user and record is tested too. The id and name references are used a second
    // time here and are released only afterwards.
    env->CallStaticVoidMethod(manager, report, id, name, static_cast<jstring>(nullptr), 21, 4, 3, 150,
                              lastSeen);
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(id);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(lastSeen);
    EXPECT_EQ(Game::recordState, Game::RecordState::Arrived);
    EXPECT_EQ(Game::win, 21);
    EXPECT_EQ(Game::points, 150);
    // A stake of 20 from the stored 150 points leaves 130.
    Game::gameMode = 20;
    Game::takeStake();
    EXPECT_EQ(Game::points, 130) << "the stake comes from the stored points";
}

TEST_F(JniBridgeTest, TheDataCallbackSetsTheRecord) {
    jstring lastSeen = text("2024-03-09");
    // The four ints are wins, losses, streak and points, in that order; distinct values would
    // reveal a swap.
    callStatic("nativeSetDataCallback", "(IIIILjava/lang/String;)V", 12, 7, 3, 240, lastSeen);
    env->DeleteLocalRef(lastSeen);
    EXPECT_EQ(Game::win, 12);
    EXPECT_EQ(Game::lose, 7);
    EXPECT_EQ(Game::streak, 3);
    EXPECT_EQ(Game::points, 240);
    EXPECT_EQ(Game::lastSeen, "2024-03-09");

    // A null date clears the one set before instead of leaving it in place.
    callStatic("nativeSetDataCallback", "(IIIILjava/lang/String;)V", 1, 2, 3, 4,
               static_cast<jstring>(nullptr));
    EXPECT_EQ(Game::points, 4);
    EXPECT_EQ(Game::lastSeen, "");
}

TEST_F(JniBridgeTest, FailureCodesReachTheMenu) {
    // Codes pass through unchanged and in order, 99 just like the others.
    for (const int code : {2, 3, 0, 99}) callStatic("nativeFailCallback", "(I)V", code);
    EXPECT_EQ(menu.events,
              (std::vector<std::string>{"authFail 2", "authFail 3", "authFail 0", "authFail 99"}));
}

TEST_F(JniBridgeTest, ScoreObjectsReachTheLeaderboardWithTheirFieldsRead) {
    // The three rows arrive as one answer in list order, and the null name in the middle becomes
    // an empty string.
    sendTopScores(arrayList(
        {score("Rania", 10, 2, 300, 4), score(nullptr, 1, 9, 20, 0), score("نور 😀", 5, 5, 150, 1)}));
    ASSERT_EQ(leaderboard.answers.size(), 1u);
    EXPECT_EQ(
        leaderboard.answers[0],
        (std::vector<CopiedScore>{{"Rania", 10, 2, 300, 4}, {"", 1, 9, 20, 0}, {"نور 😀", 5, 5, 150, 1}}));
}

TEST_F(JniBridgeTest, AnyListClassWorksAndARowThatIsNotAScoreIsLeftEmpty) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray rows = env->NewObjectArray(2, gameClass, nullptr);
    jobject first = score("Omar", 3, 1, 40, 2);
    env->SetObjectArrayElement(rows, 0, first);
    env->DeleteLocalRef(first);
    callStatic("sendTopScores", "([Lvelmora/Game;)V", rows);  // Arrays.asList, a null second row
    env->DeleteLocalRef(rows);
    env->DeleteLocalRef(stringClass);

    // A row of another class keeps its place in the answer, with an empty name and zeros, just
    // like the null row above.
    sendTopScores(arrayList({text("not a score")}));
    ASSERT_EQ(leaderboard.answers.size(), 2u);
    EXPECT_EQ(leaderboard.answers[0], (std::vector<CopiedScore>{{"Omar", 3, 1, 40, 2}, {"", 0, 0, 0, 0}}));
    EXPECT_EQ(leaderboard.answers[1], (std::vector<CopiedScore>{{"", 0, 0, 0, 0}}));
}

TEST_F(JniBridgeTest, AnEmptyOrNullListOrAClosedLeaderboardReachesNobody) {
    sendTopScores(arrayList({}));
    sendTopScores(nullptr);
    Firebase::leaderboardScene = nullptr;
    // The row is a valid one, so only the cleared leaderboard pointer can explain that no answer
    // arrives.
    sendTopScores(arrayList({score("Late", 1, 1, 1, 1)}));
    EXPECT_TRUE(leaderboard.answers.empty());
}

}  // namespace
