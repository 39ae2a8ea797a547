#include "desktop/local_java_side.h"

#include <cstdio>
#include <fstream>

#include "services/recording_service.h"
#include "services_test.h"

namespace {

// "p0", "p1", ... (formatted by hand: GCC 12 misreads "p" + std::to_string(i) at -O3).
std::string playerId(int i, const char* prefix = "p") {
    char id[32];
    std::snprintf(id, sizeof id, "%s%d", prefix, i);
    return id;
}

class LocalJavaSideTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        start();
    }
    void TearDown() override {
        engine::JavaBridge::setJavaSide(nullptr);
        local.reset();
        ServicesTest::TearDown();
    }
    // A launch of the desktop game: a new Java side over the same database.
    void start() {
        engine::JavaBridge::setJavaSide(nullptr);
        local.reset();
        local = std::make_unique<LocalJavaSide>(
            LocalJavaSide::Options{writable.file("records.db"), "Rania Haddad", [this] { return today; },
                                   [this] { return playerId(++idsMade, "local-"); }});
        engine::JavaBridge::setJavaSide(local.get());
        Firebase::menuScene = &menu;
        Firebase::leaderboardScene = &leaderboard;
    }
    void signIn() {
        Firebase::loginWithGP();
        local->update();
        local->update();
    }

    std::unique_ptr<LocalJavaSide> local;
    std::string today = "2024-05-01";
    int idsMade = 0;
    RecordingMenu menu;
    RecordingLeaderboard leaderboard;
};

TEST_F(LocalJavaSideTest, SignInAnswersOnALaterFrameThenSendsTheRecord) {
    Firebase::loginWithFB();
    EXPECT_TRUE(menu.events.empty()) << "the answer must wait for a frame";

    local->update();
    EXPECT_EQ(menu.events, std::vector<std::string>{"gotoGame"});
    EXPECT_EQ(Game::userId, "local-1");
    EXPECT_EQ(Game::userName, "Rania Haddad");
    EXPECT_TRUE(Firebase::isLogined());
    EXPECT_EQ(Game::lastSeen, "") << "the record comes on the frame after";

    local->update();
    EXPECT_EQ(Game::lastSeen, "2024-05-01");
    EXPECT_EQ(Game::points, 0);
    EXPECT_EQ(local->pendingAnswers(), 0u);
}

TEST_F(LocalJavaSideTest, AResultIsSavedAndComesBackAfterARestart) {
    signIn();
    Game::points = 150;
    Game::gameMode = 20;
    Game::takeStake();
    Game::loseGame();  // 110 points, one loss
    today = "2024-05-07";
    Game::gameMode = 10;
    Game::takeStake();
    Game::winGame();  // 110 points, one win

    start();
    Game::init();
    signIn();
    EXPECT_EQ(Game::userId, "local-1") << "the profile id is stable";
    EXPECT_EQ(Game::win, 1);
    EXPECT_EQ(Game::lose, 1);
    EXPECT_EQ(Game::streak, 1);
    EXPECT_EQ(Game::points, 110);
    EXPECT_EQ(Game::lastSeen, "2024-05-07");
    EXPECT_EQ(idsMade, 1);
}

TEST_F(LocalJavaSideTest, TopScoresArriveOnALaterFrameBestFirst) {
    RecordStore store(writable.file("records.db"));
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(store.save(playerId(i), i, 1, 0, i * 7, "2024-05-01"));

    Firebase::loadTopScores();
    EXPECT_TRUE(leaderboard.answers.empty());
    local->update();
    ASSERT_EQ(leaderboard.answers.size(), 1u);
    const auto& rows = leaderboard.answers[0];
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front().points, 77);
    EXPECT_EQ(rows.back().points, 14);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].points, rows[i].points);
}

TEST_F(LocalJavaSideTest, AnEmptyLeaderboardReachesNobody) {
    Firebase::loadTopScores();
    local->update();
    EXPECT_TRUE(leaderboard.answers.empty());
}

TEST_F(LocalJavaSideTest, AGarbageDatabaseIsReportedAndTheGameGoesOnWithoutTheRecord) {
    { std::ofstream(writable.file("records.db"), std::ios::binary) << "this is not a database at all"; }
    start();
    LogLines log;
    signIn();
    EXPECT_EQ(menu.events, std::vector<std::string>{"gotoGame"});
    EXPECT_FALSE(Game::userId.empty());
    EXPECT_EQ(Game::userName, "Rania Haddad");
    EXPECT_TRUE(log.contains("not a database"));

    const std::string fallbackId = Game::userId;
    Game::gameMode = 10;
    Game::winGame();  // not saved, but no crash
    Firebase::loadTopScores();
    local->update();
    EXPECT_TRUE(leaderboard.answers.empty());

    Game::init();
    signIn();
    EXPECT_EQ(Game::userId, fallbackId) << "the fallback id is stable too";
}

TEST_F(LocalJavaSideTest, AdsRecordingAndSignOutAreLogged) {
    LogLines log;
    Firebase::showAds();
    RecordingService::startRecording();
    RecordingService::stopRecording();
    Firebase::logout();
    EXPECT_TRUE(log.contains("advertisement"));
    EXPECT_TRUE(log.contains("recording started"));
    EXPECT_TRUE(log.contains("recording stopped"));
    EXPECT_TRUE(log.contains("signed out"));
    EXPECT_FALSE(log.contains("not found"));
}

TEST_F(LocalJavaSideTest, OnlyTheKnownMethodsAreFound) {
    const struct {
        const char* classPath;
        const char* method;
        const char* signature;
    } unknown[] = {
        {"velmora/firebase/FirebaseManager", "nativeNoSuchMethod", "()V"},
        {"velmora/firebase/FirebaseManager", "nativeShowAds", "(I)V"},
        {"velmora/firebase/FirebaseManager", "nativeStartRecording", "()V"},
        {"velmora/AppActivity", "nativeShowAds", "()V"},
        {"velmora/Other", "nativeLoginGoogle", "()V"},
    };
    for (const auto& c : unknown) {
        SCOPED_TRACE(std::string(c.classPath) + "." + c.method + c.signature);
        EXPECT_FALSE(local->callStaticVoidMethod(c.classPath, c.method, c.signature, {}));
    }
    EXPECT_EQ(local->pendingAnswers(), 0u);
}

TEST_F(LocalJavaSideTest, AMalformedSaveIsRefusedWithALogLine) {
    LogLines log;
    const std::vector<engine::JavaArg> tooFew = {std::string("local-1"), 1};
    EXPECT_TRUE(local->callStaticVoidMethod(FBManagerClassName, "nativeSaveScore",
                                            "(Ljava/lang/String;IIII)V", tooFew));
    const std::vector<engine::JavaArg> noId = {std::string(), 1, 2, 3, 4};
    EXPECT_TRUE(local->callStaticVoidMethod(FBManagerClassName, "nativeSaveScore",
                                            "(Ljava/lang/String;IIII)V", noId));
    EXPECT_EQ(log.count("not saved"), 1);
    EXPECT_EQ(log.count("nothing saved"), 1);
    EXPECT_TRUE(RecordStore(writable.file("records.db")).topScores(10)->empty());
}

}  // namespace
