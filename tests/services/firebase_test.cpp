/*
 * Exercises Firebase in both directions: calls going out to Java through a recording bridge, and
 * answers coming in through onLogin, onUserData, onLoginFailed and onTopScores. A sign-in fills
 * Game's static fields, tells the registered menu and may start a picture download. That download
 * has two stages, HttpClient fetching the bytes and Images saving them, and tests drive both by
 * polling. Screens are reached through the static pointers menuScene, gameScene and
 * leaderboardScene, which a test points at recording objects when it wants to see the events.
 */
#include "services/firebase.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/http_client.h"
#include "services/firebase_sdk.h"
#include "services_test.h"
#include "support/loopback_http_server.h"

namespace {

// Adds a local HTTP server and recording screens to the services fixture, so downloads run over
// real HTTP without leaving the machine.
class FirebaseTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server.running());
        server.addRoute("/lina.jpg", 200, "JPEG-BYTES");
        server.addRoute("/gone.jpg", 404, "not here");
        // Well below the 60 seconds that pollUntilIdle allows, so a stalled request can time out
        // and be handled before the guard gives up.
        engine::HttpClient::setTimeoutMilliseconds(15000);
    }
    void TearDown() override {
        engine::HttpClient::setTimeoutMilliseconds(30000);
        ServicesTest::TearDown();
    }

    // Polls the HTTP client as the frame loop would until every request is handled. The guard only
    // keeps a broken client from hanging the run.
    static bool pollUntilIdle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Both queues count, because a finished download hands its picture to Images. Stopping
        // once the HTTP queue is empty would miss the save.
        while (engine::HttpClient::pendingCount() > 0 || engine::Images::pendingCount() > 0) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine::HttpClient::poll();
            engine::Images::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::vector<std::string> methodsCalled() const {
        std::vector<std::string> methods;
        for (const JavaCall& call : java.calls) methods.push_back(call.method);
        return methods;
    }

    LoopbackHttpServer server;
    RecordingMenu menu;
    RecordingTable table;
    RecordingLeaderboard leaderboard;
};

TEST_F(FirebaseTest, EveryCallReachesItsJavaMethodWithItsSignature) {
    const struct {
        // Static member functions convert to plain function pointers, so the calls without
        // arguments fit into one table.
        void (*call)();
        const char* method;
    } cases[] = {
        {&Firebase::loginWithFB, "nativeLoginFacebook"},
        {&Firebase::loginWithGP, "nativeLoginGoogle"},
        {&Firebase::logout, "nativeLogOut"},
        {&Firebase::loadTopScores, "nativeGetTopScores"},
        {&Firebase::showAds, "nativeShowAds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Emptied for each case, so that the size check proves exactly one Java call per function.
        java.calls.clear();
        c.call();
        ASSERT_EQ(java.calls.size(), 1u);
        EXPECT_EQ(java.calls[0].classPath, FBManagerClassName);
        EXPECT_EQ(java.calls[0].method, c.method);
        // JNI notation for a method that takes no arguments and returns void.
        EXPECT_EQ(java.calls[0].signature, "()V");
        EXPECT_TRUE(java.calls[0].args.empty());
    }
    // The next three functions must leave the bridge untouched, even when an argument is given.
    java.calls.clear();
    Firebase::loginWithAS();
    Firebase::postStatus();
    Firebase::fetchUser("someone");
    EXPECT_TRUE(java.calls.empty());
}

TEST_F(FirebaseTest, AMissingJavaMethodIsANoOp) {
    // Methods named here count as absent on the Java side. The call is then dropped without being
    // recorded, and the log names the method.
    java.missing = {"nativeShowAds", "nativeSaveScore"};
    LogCapture log;
    Firebase::showAds();
    Firebase::saveScore(0, 0, 0, 0);
    EXPECT_TRUE(java.calls.empty());
    EXPECT_TRUE(log.contains("nativeShowAds"));

    engine::JavaBridge::setJavaSide(nullptr);  // no Java side at all
    Firebase::loginWithFB();
    EXPECT_TRUE(log.contains("nativeLoginFacebook"));
}

TEST_F(FirebaseTest, LogoutSignsOutAndForgetsTheUserButKeepsTheStoredIdAndPicture) {
    Firebase::menuScene = &menu;
    Firebase::onLogin("id-9", "Sami", nullptr);
    engine::UserDefault::setString("userphoto", "/p/id-9.png");
    Game::setScore(4, 3, 2, 100);
    ASSERT_TRUE(Firebase::isLogined());

    Firebase::logout();
    EXPECT_FALSE(Firebase::isLogined());
    EXPECT_EQ(Game::userId, "");
    EXPECT_EQ(Game::points, 0);
    // Logout clears Game's fields and the signed-in flag, but not these stored entries. getUserImg
    // still returns the path written to userphoto above.
    EXPECT_EQ(engine::UserDefault::getString("userid"), "id-9");
    EXPECT_EQ(Game::getUserImg(), "/p/id-9.png");
}

TEST_F(FirebaseTest, SignInIsRememberedAcrossLaunches) {
    EXPECT_FALSE(Firebase::isLogined());
    Firebase::onLogin("id-1", "Nour", nullptr);
    engine::UserDefault::reload();
    EXPECT_TRUE(Firebase::isLogined());
}

TEST_F(FirebaseTest, ASignInWithoutPictureStartsTheGameWithoutSpinnerOrDownload) {
    Firebase::menuScene = &menu;
    Game::setScore(5, 5, 5, 500);  // a previous user's record
    Game::gameMode = 10;           // the menu chose a public game before the login dialog

    Firebase::onLogin("fb-42", "Huda", nullptr);
    // No "progress on" comes first, because a null picture address leaves nothing to wait for.
    EXPECT_EQ(menu.events, std::vector<std::string>{"gotoGame"});
    EXPECT_EQ(engine::HttpClient::pendingCount(), 0u);
    EXPECT_EQ(Game::userId, "fb-42");
    EXPECT_EQ(Game::userName, "Huda");
    // The 500 points set above belong to someone else, so the sign-in clears them; the new user's
    // own record comes later through onUserData.
    EXPECT_EQ(Game::points, 0);
    EXPECT_EQ(Game::win, 0);
    EXPECT_EQ(Game::gameMode, 10) << "the game started by the sign-in keeps the chosen kind";
    EXPECT_TRUE(Firebase::isLogined());
    EXPECT_EQ(engine::UserDefault::getString("userid"), "fb-42");
}

TEST_F(FirebaseTest, ASignInWithAPictureShowsTheSpinnerSavesThePictureAndRefreshesTheTable) {
    Firebase::menuScene = &menu;
    Firebase::gameScene = &table;
    Firebase::onLogin("fb-42", "Huda", server.url("/lina.jpg").c_str());
    // The sign-in does not wait for the picture: gotoGame is already recorded while the download
    // is pending, and "progress off" follows only after polling.
    EXPECT_EQ(menu.events, (std::vector<std::string>{"progress on", "gotoGame"}));
    EXPECT_EQ(Game::photoUrl, server.url("/lina.jpg"));

    ASSERT_TRUE(pollUntilIdle());
    // The file is named after the user id with .png added, whatever the address ends in: here
    // lina.jpg is saved as fb-42.png.
    const std::string expectedPath = writable.path() + "fb-42.png";
    EXPECT_EQ(menu.events.back(), "progress off");
    EXPECT_EQ(codec.savedPaths, std::vector<std::string>{expectedPath});
    EXPECT_EQ(codec.coverSides, std::vector<int>{Firebase::kPictureSide});
    EXPECT_EQ(TempFolder::read(expectedPath), "JPEG-BYTES");
    EXPECT_EQ(Game::userPhoto, expectedPath);
    EXPECT_EQ(Game::getUserImg(), expectedPath);
    EXPECT_EQ(table.refreshes, std::vector<std::string>{"Huda|" + expectedPath});
    EXPECT_EQ(Game::userId, "fb-42");
}

TEST_F(FirebaseTest, AFailedDownloadChangesNothing) {
    engine::UserDefault::setString("userphoto", "/old/picture.png");
    Firebase::menuScene = &menu;
    Firebase::gameScene = &table;
    Firebase::onLogin("fb-42", "Huda", server.url("/gone.jpg").c_str());
    // Set after the sign-in and before polling, so that an old picture is in place both here and
    // in the store when the failure is handled.
    Game::userPhoto = "/old/picture.png";
    LogCapture log;
    ASSERT_TRUE(pollUntilIdle());
    EXPECT_TRUE(log.contains("downloadImage error"));
    // The spinner has to stop after a failure too, or the menu would go on showing it.
    EXPECT_EQ(menu.events.back(), "progress off");
    EXPECT_TRUE(codec.savedPaths.empty());
    EXPECT_EQ(Game::userPhoto, "/old/picture.png");
    EXPECT_EQ(Game::getUserImg(), "/old/picture.png");
    EXPECT_TRUE(table.refreshes.empty());
}

TEST_F(FirebaseTest, APictureThatCannotBeSavedChangesNothing) {
    // Here the download works and the save fails, so the second stage is the one that reports the
    // error. The outcome must match that of a failed download: no path stored and no refresh.
    codec.succeeds = false;
    Firebase::gameScene = &table;
    Firebase::onLogin("fb-42", "Huda", server.url("/lina.jpg").c_str());
    LogCapture log;
    ASSERT_TRUE(pollUntilIdle());
    EXPECT_TRUE(log.contains("downloadImage error"));
    EXPECT_EQ(Game::userPhoto, "");
    EXPECT_EQ(Game::getUserImg(), "");
    EXPECT_TRUE(table.refreshes.empty());
}

TEST_F(FirebaseTest, ADownloadWithNoScreensRegisteredStillSavesThePicture) {
    // Neither scene pointer is set by this test, so the sign-in and the end of the download must
    // each do without a screen and still store the path.
    Firebase::onLogin("fb-42", "Huda", server.url("/lina.jpg").c_str());
    ASSERT_TRUE(pollUntilIdle());
    EXPECT_EQ(Game::getUserImg(), writable.path() + "fb-42.png");
}

TEST_F(FirebaseTest, AHostileUserIdNeverLeavesTheWritableFolderAndStaysUnchanged) {
    // The id serves two purposes. As a file name it has to be altered so that it cannot climb out
    // of the writable folder; as the identity sent to Java it has to stay the same, byte for byte.
    const std::string hostile = "../../outside/evil";
    Firebase::onLogin(hostile.c_str(), "Mallory", server.url("/lina.jpg").c_str());
    ASSERT_TRUE(pollUntilIdle());
    ASSERT_EQ(codec.savedPaths.size(), 1u);
    const std::filesystem::path saved = codec.savedPaths[0];
    // parent_path drops the closing slash that writable.path() carries, so it is put back for the
    // comparison.
    EXPECT_EQ(saved.parent_path().string() + "/", writable.path());
    EXPECT_EQ(saved.extension(), ".png");
    EXPECT_EQ(saved.filename().string().find(".."), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(saved));

    EXPECT_EQ(Game::userId, hostile);
    // winGame in a ranked mode saves the score, and the user id is the first argument of that
    // call. Emptying the list first makes it the only entry.
    java.calls.clear();
    Game::gameMode = 10;
    Game::winGame();
    ASSERT_EQ(java.calls.size(), 1u);
    EXPECT_EQ(java.calls[0].args[0], engine::JavaArg(hostile));
}

TEST_F(FirebaseTest, APictureAddressOfAnyLengthIsKeptWhole) {
    // The path alone has 1 + 1500 + 4 = 1505 characters, which puts the whole address far beyond
    // the 512 asserted below.
    const std::string longPath = "/" + std::string(1500, 'p') + ".jpg";
    server.addRoute(longPath, 200, "LONG");
    const std::string address = server.url(longPath);
    ASSERT_GT(address.size(), 512u);
    Firebase::onLogin("fb-7", "Adel", address.c_str());
    EXPECT_EQ(Game::photoUrl, address);
    ASSERT_TRUE(pollUntilIdle());
    EXPECT_EQ(Game::getUserImg(), writable.path() + "fb-7.png");
}

TEST_F(FirebaseTest, ASignInAnswerWithoutAStorableIdIsRefusedWholeAndTheMenuHearsOfIt) {
    // The NUL case needs its explicit length of 6 + 1 + 4 = 11; from the bare literal the string
    // would end after "before" and equal the current id. The byte 0xe9 announces a three-byte
    // UTF-8 sequence whose other two bytes never come, which makes that id invalid.
    const struct {
        const char* what;
        std::optional<std::string> id;
    } cases[] = {
        {"no id", std::nullopt},
        {"an empty id", ""},
        {"an id cut short by a NUL", std::string("before\0evil", 11)},
        {"an id that is not UTF-8", "caf\xe9"},
        {"an id too long for a file name", std::string(300, 'x')},
    };
    Firebase::menuScene = &menu;
    // setUser stores the id without marking the user as signed in, so a true isLogined below could
    // only come from a refused answer.
    Game::setUser("before", "Before", nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menu.events.clear();
        LogCapture log;
        // The view covers the whole string, so the NUL and the text behind it are passed on; a
        // character pointer would lose them.
        const std::optional<std::string_view> id =
            c.id ? std::optional<std::string_view>(*c.id) : std::nullopt;
        // A picture address is supplied so that an empty request queue afterwards proves the
        // refusal came before any download.
        Firebase::onLogin(id, std::string_view("Eve"), std::string_view("http://127.0.0.1:1/eve.png"));
        EXPECT_TRUE(log.contains("sign-in answer")) << "no log line";
        EXPECT_EQ(menu.events, std::vector<std::string>{"authFail 0"});
        EXPECT_EQ(Game::userId, "before");
        EXPECT_EQ(Game::userName, "Before");
        EXPECT_FALSE(Firebase::isLogined());
        EXPECT_EQ(engine::UserDefault::getString("userid"), "before");
        EXPECT_EQ(engine::HttpClient::pendingCount(), 0u);
    }
}

TEST_F(FirebaseTest, TextsOfASignInAnswerArriveWithTheirLength) {
    // The explicit lengths keep what follows the NUL: 4 + 1 + 5 = 10 bytes here, and 4 + 1 + 3 = 8
    // for the date below. Read as C strings, they would shrink to "Zaid" and "2024".
    const std::string name("Zaid\0Smith", 10);
    Firebase::onLogin(std::string_view("fb-1"), std::string_view(name), std::nullopt);
    EXPECT_EQ(Game::userName, name);
    Firebase::onUserData(1, 2, 3, 4, std::string_view("2024\0-05", 8));
    EXPECT_EQ(Game::lastSeen, std::string("2024\0-05", 8));
}

TEST_F(FirebaseTest, APictureThatArrivesForAUserNoLongerSignedInIsDropped) {
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"signed out", [] { Firebase::logout(); }},
        {"another user signed in", [] { Firebase::onLogin("fb-B", "Bilal", nullptr); }},
    };
    Firebase::gameScene = &table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        codec.savedPaths.clear();
        Firebase::onLogin("fb-A", "Amal", server.url("/lina.jpg").c_str());
        // The change falls after the request was made and before the first poll, so the answer is
        // handled when fb-A is no longer the current user.
        c.change();
        LogCapture log;
        ASSERT_TRUE(pollUntilIdle());
        EXPECT_TRUE(log.contains("no longer signed in"));
        EXPECT_TRUE(codec.savedPaths.empty());
        EXPECT_EQ(Game::getUserImg(), "");
        EXPECT_EQ(Game::userPhoto, "");
        EXPECT_TRUE(table.refreshes.empty());
        EXPECT_TRUE(std::filesystem::is_empty(writable.path())) << "a picture was saved for someone";
    }
    // The same user signing in again still gets the picture asked for.
    Firebase::onLogin("fb-A", "Amal", server.url("/lina.jpg").c_str());
    // This sign-in brings no address of its own, yet the pending picture is accepted: what counts
    // is the user id, not which sign-in asked.
    Firebase::onLogin("fb-A", "Amal", nullptr);
    ASSERT_TRUE(pollUntilIdle());
    EXPECT_EQ(Game::getUserImg(), writable.path() + "fb-A.png");
}

TEST_F(FirebaseTest, APictureSavedAfterItsUserSignedOutIsNotShown) {
    Firebase::gameScene = &table;
    Firebase::onLogin("fb-A", "Amal", server.url("/lina.jpg").c_str());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Stops between the two stages. Images::poll is left out on purpose, so the save stays pending
    // and the sign-in below falls after the bytes were accepted but before the result is applied.
    while (engine::Images::pendingCount() == 0 && std::chrono::steady_clock::now() < giveUp) {
        engine::HttpClient::poll();  // the download ends and the save starts in the background
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine::Images::pendingCount(), 1u);
    Firebase::onLogin("fb-B", "Bilal", nullptr);
    ASSERT_TRUE(pollUntilIdle());
    // Unlike in the test before, the save had already begun, so nothing is claimed about the file
    // on disk. The rule here is that its path reaches neither Game, the store nor the table.
    EXPECT_EQ(Game::userPhoto, "");
    EXPECT_EQ(Game::getUserImg(), "");
    EXPECT_TRUE(table.refreshes.empty());
}

TEST_F(FirebaseTest, TheDataCallbackSetsLastSeenAndTheRecordInOrder) {
    // Five different values, so that two swapped arguments would show.
    Firebase::onUserData(12, 7, 3, 240, "2024-03-09");
    EXPECT_EQ(Game::getLastSeen(), "2024-03-09");
    EXPECT_EQ(Game::win, 12);
    EXPECT_EQ(Game::lose, 7);
    EXPECT_EQ(Game::streak, 3);
    EXPECT_EQ(Game::points, 240);
}

TEST_F(FirebaseTest, AFailedSignInOpensTheMenusPopupWithItsCode) {
    Firebase::onLoginFailed(3);  // no menu registered: nothing
    Firebase::menuScene = &menu;
    // The code reaches the menu unchanged, negative values included, and each failure gives an
    // event of its own.
    Firebase::onLoginFailed(2);
    Firebase::onLoginFailed(3);
    Firebase::onLoginFailed(-1);
    EXPECT_EQ(menu.events, (std::vector<std::string>{"authFail 2", "authFail 3", "authFail -1"}));
}

// A ranked game's stake and result build on the stored record, so the record's arrival is tracked
// from launch or sign-in until the data callback, and a failure says it is not coming.
TEST_F(FirebaseTest, TheRecordIsAwaitedFromLaunchOrSignInUntilItArrives) {
    using State = Game::RecordState;
    EXPECT_EQ(Game::recordState, State::Missing);
    Game::initGame();
    EXPECT_EQ(Game::recordState, State::Missing) << "signed out: no record is due";

    // These two entries imitate a launch with a user still signed in; initGame reads them and from
    // then on expects a record.
    engine::UserDefault::setBool("isLogined", true);
    engine::UserDefault::setString("userid", "fb-42");
    Game::initGame();
    EXPECT_EQ(Game::recordState, State::Awaited) << "the Java side reports a signed-in user at start";
    Firebase::onLogin("fb-42", "Huda", nullptr);
    EXPECT_EQ(Game::recordState, State::Awaited);
    Firebase::onUserData(21, 4, 3, 150, "2024-05-01");
    EXPECT_EQ(Game::recordState, State::Arrived);
    EXPECT_EQ(Game::points, 150);

    Firebase::onLogin("fb-43", "Hind", nullptr);
    EXPECT_EQ(Game::recordState, State::Awaited) << "a new sign-in awaits its own record";
    // The earlier user's 150 points must not be carried over while the new record is on its way.
    EXPECT_EQ(Game::points, 0);
    Firebase::onLoginFailed(0);
    EXPECT_EQ(Game::recordState, State::Missing) << "the Java side cannot send it";

    Firebase::onLogin("fb-43", "Hind", nullptr);
    Firebase::logout();
    EXPECT_EQ(Game::recordState, State::Missing);
}

TEST_F(FirebaseTest, AWaitingMenuHearsOfTheRecord) {
    // Signing in before the menu is registered keeps gotoGame out of its list, so "record" is the
    // only event.
    Firebase::onLogin("fb-42", "Huda", nullptr);
    Firebase::menuScene = &menu;
    Firebase::onUserData(1, 2, 0, 30, "2024-05-01");
    EXPECT_EQ(menu.events, std::vector<std::string>{"record"});
}

TEST_F(FirebaseTest, TopScoresReachOnlyAnOpenLeaderboard) {
    // The second row has an empty name and must be delivered like the first.
    GameScore rows[2] = {{"Rania", 10, 2, 300, 4}, {"", 1, 9, 20, 0}};
    Firebase::leaderboardScene = &leaderboard;
    Firebase::onTopScores(rows, 2);
    ASSERT_EQ(leaderboard.answers.size(), 1u);
    EXPECT_EQ(leaderboard.answers[0],
              (std::vector<CopiedScore>{{"Rania", 10, 2, 300, 4}, {"", 1, 9, 20, 0}}));

    Firebase::onTopScores(rows, 0);
    // A null pointer has to be caught before the count of 3 is used to read rows.
    Firebase::onTopScores(nullptr, 3);
    EXPECT_EQ(leaderboard.answers.size(), 1u) << "an empty answer reaches nobody";

    Firebase::leaderboardScene = nullptr;  // the screen closed
    Firebase::onTopScores(rows, 2);
    EXPECT_EQ(leaderboard.answers.size(), 1u);
}

TEST_F(FirebaseTest, LaunchCreatesTheAppAndLogsTheAnalyticsEvent) {
    // The capture must exist before initFirebase, since the lines are logged during that call.
    LogCapture log;
    Firebase::initFirebase();
    EXPECT_TRUE(FirebaseSdk::appCreated());
    EXPECT_TRUE(FirebaseSdk::analyticsInitialized());
    EXPECT_TRUE(log.contains("app created"));
    EXPECT_TRUE(log.contains("Trix (Firebase analytics test = 1030)"));
}

}  // namespace
