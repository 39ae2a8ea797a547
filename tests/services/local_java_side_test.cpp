/*
 * Checks that the desktop game's Java side keeps one local player and that player's record in an
 * SQLite file, across launches and when the file is locked or unreadable. Calls from Firebase and
 * Game reach the LocalJavaSide installed in engine::JavaBridge, and sign-in, record and top-score
 * answers wait for local->update(): the sign-in comes on one frame, the record on the next.
 * Results are read from Game's static state, the recording scenes, the captured log and separate
 * connections to records.db. That static state outlives a LocalJavaSide, so tests call
 * Game::init() or restart() before proving that a value came from the database.
 */
#include "desktop/local_java_side.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "services/recording_service.h"
#include "services_test.h"

namespace {

// "p0", "p1", ... (formatted by hand: GCC 12 misreads "p" + std::to_string(i) at -O3).
std::string playerId(int i, const char* prefix = "p") {
    // The longest int takes 11 characters, so 32 bytes leave room for a prefix of up to 20;
    // snprintf would cut a longer one short.
    char id[32];
    std::snprintf(id, sizeof id, "%s%d", prefix, i);
    return id;
}

// Owns the Java side under test and the scenes that record its answers. Each test begins with a
// side already started over the test's own records.db.
class LocalJavaSideTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        start();
    }
    void TearDown() override {
        // The bridge holds a raw pointer, so it is cleared before the object goes. The explicit
        // reset also ends the side while today and idsMade still exist; as the first member
        // declared, local would otherwise be destroyed after them.
        engine::JavaBridge::setJavaSide(nullptr);
        local.reset();
        ServicesTest::TearDown();
    }
    // A launch of the desktop game: a new Java side over the same database.
    void start(int busyTimeoutMs = LocalJavaSide::kBusyTimeoutMs) {
        engine::JavaBridge::setJavaSide(nullptr);
        // Destroying the old side first keeps two of them from existing at once; assigning the
        // make_unique result directly would build the new one before the old one is gone.
        local.reset();
        // Both lambdas read the fixture when called, so a test can change today without a new
        // start. The id counter is raised before use, which makes the first id "local-1", and it
        // carries on across restarts.
        local = std::make_unique<LocalJavaSide>(
            LocalJavaSide::Options{writable.file("records.db"), "Rania Haddad", [this] { return today; },
                                   [this] { return playerId(++idsMade, "local-"); }, busyTimeoutMs});
        engine::JavaBridge::setJavaSide(local.get());
        Firebase::leaderboardScene = &leaderboard;
    }
    // A restart of the whole game up to its first frames: the library forgets everything but the
    // settings, and the Java side reports what it has at start.
    void restart(int busyTimeoutMs = LocalJavaSide::kBusyTimeoutMs) {
        // Memory is cleared and the settings reloaded before the new side exists; initGame() comes
        // last because it needs the bridge in place for the report at start. The answers still
        // need update() calls from the test.
        Game::init();
        Firebase::menuScene = nullptr;  // no menu is waiting for a sign-in at launch
        engine::UserDefault::reload();
        start(busyTimeoutMs);
        Game::initGame();
    }
    // Another program holding the database's write lock.
    struct Locker {
        // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first access to
        // the database.
        explicit Locker(const std::string& path) {
            sqlite3_open(path.c_str(), &db);
            sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        ~Locker() { release(); }
        // May run twice, once from a test's thread and again from the destructor: the null db
        // makes the second call do nothing.
        void release() {
            if (!db) return;
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            db = nullptr;
        }
        sqlite3* db = nullptr;
    };
    // Uses a connection of its own beside the one the Java side may hold. A failed ASSERT leaves
    // this helper but not the calling test.
    void execute(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(writable.file("records.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // A ranked game of the given result, stake first.
    static void playRanked(int gameMode, bool won) {
        Game::gameMode = gameMode;
        Game::takeStake();
        if (won) {
            Game::winGame();
        } else {
            Game::loseGame();
        }
    }
    // The menu asks the Java side to sign in, and two frames pass.
    void signIn() {
        Firebase::menuScene = &menu;
        Firebase::loginWithGP();
        // The first update delivers the sign-in answer and the second the record that follows it.
        local->update();
        local->update();
    }

    std::unique_ptr<LocalJavaSide> local;
    std::string today = "2024-05-01";
    // Counts the identities created, so a test can prove that a restart or a failure made no
    // second player.
    int idsMade = 0;
    RecordingMenu menu;
    RecordingLeaderboard leaderboard;
};

TEST_F(LocalJavaSideTest, SignInAnswersOnALaterFrameThenSendsTheRecord) {
    Firebase::menuScene = &menu;
    Firebase::loginWithFB();
    EXPECT_TRUE(menu.events.empty()) << "the answer must wait for a frame";

    local->update();
    EXPECT_EQ(menu.events, std::vector<std::string>{"gotoGame"});
    EXPECT_EQ(Game::userId, "local-1");
    EXPECT_EQ(Game::userName, "Rania Haddad");
    EXPECT_TRUE(Firebase::isLogined());
    // The date tells whether the record has come; zero points would look the same before and after
    // for a new player.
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
    // 150 - 2 * 20 = 110.
    Game::loseGame();  // 110 points, one loss
    today = "2024-05-07";
    Game::gameMode = 10;
    Game::takeStake();
    // The stake takes 110 to 100 and the win brings it back to 110; the streak starts again at 1
    // after the loss.
    Game::winGame();  // 110 points, one win

    start();
    // Clears the values in memory, so what is checked below must have been read from the file.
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
    // Points run 0, 7, ... 77. The ten best end at 14, so the players with 0 and 7 drop out.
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
    // No rows means no call to the scene at all, rather than a call with an empty list.
    EXPECT_TRUE(leaderboard.answers.empty());
}

TEST_F(LocalJavaSideTest, ASignedInPlayerIsReportedAtStartAndThenTheRecord) {
    signIn();
    // The arguments are wins, losses, streak and points; the ranked win then makes 22 wins and
    // leaves 150 points.
    Game::setScore(21, 4, 3, 150);
    playRanked(10, true);  // 22 wins, 150 points

    restart();
    EXPECT_EQ(Game::recordState, Game::RecordState::Awaited);
    local->update();
    EXPECT_EQ(Game::userId, "local-1");
    EXPECT_EQ(Game::userName, "Rania Haddad");
    EXPECT_EQ(Game::recordState, Game::RecordState::Awaited) << "the record comes on the frame after";
    local->update();
    EXPECT_EQ(Game::recordState, Game::RecordState::Arrived);
    EXPECT_EQ(Game::win, 22);
    EXPECT_EQ(Game::points, 150);
    EXPECT_EQ(idsMade, 1);

    playRanked(10, false);  // the next game's stake comes from the stored points
    restart();
    local->update();
    local->update();
    EXPECT_EQ(Game::win, 22);
    EXPECT_EQ(Game::lose, 5);
    // 150 - 2 * 10 = 130. Had the stake been taken from anything but the restored 150, this sum
    // would not come out.
    EXPECT_EQ(Game::points, 130);
}

TEST_F(LocalJavaSideTest, AfterSigningOutNothingIsReportedAtStart) {
    signIn();
    Firebase::logout();
    restart();
    local->update();
    local->update();
    // Signing out has to outlast the restart: no user id, no login flag and no queued report.
    EXPECT_EQ(Game::userId, "");
    EXPECT_FALSE(Firebase::isLogined());
    EXPECT_EQ(local->pendingAnswers(), 0u);
}

TEST_F(LocalJavaSideTest, ADatabaseBusyForAMomentIsWaitedFor) {
    signIn();
    Game::setScore(21, 4, 3, 150);
    playRanked(10, true);
    restart();
    local->update();
    local->update();

    // Another copy of the game writes for a second while this one signs in.
    Locker other(writable.file("records.db"));
    // The main thread blocks inside signIn() while this one sleeps, so the default busy timeout
    // must be longer than one second for the sign-in to succeed.
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        other.release();
    });
    Game::init();
    signIn();
    // Joined before other leaves scope, so its destructor cannot run alongside release().
    release.join();
    EXPECT_EQ(Game::userId, "local-1");
    EXPECT_EQ(Game::win, 22);
    EXPECT_EQ(Game::points, 150);
}

TEST_F(LocalJavaSideTest, ADatabaseStillBusyFailsTheSignInAndNoOtherIdentityAppears) {
    signIn();
    Game::setScore(21, 4, 3, 150);
    playRanked(10, true);
    {
        Locker other(writable.file("records.db"));
        // The lock is taken before the restart, so the new side cannot read the profile first. The
        // 50 ms timeout makes it give up quickly.
        restart(50);
        LogCapture log;
        local->update();  // the report at start, which no menu hears
        // Drops the "gotoGame" left by the first sign-in.
        menu.events.clear();
        Firebase::menuScene = &menu;
        Firebase::loginWithGP();
        local->update();
        EXPECT_EQ(menu.events, std::vector<std::string>{"authFail 2"});
        EXPECT_TRUE(log.contains("busy"));
        // A locked file and an unusable one are told apart in the log, though the menu gets the
        // same "authFail 2" for both.
        EXPECT_FALSE(log.contains("no record database"));
        EXPECT_EQ(Game::userId, "local-1") << "the stored id stays";
        EXPECT_EQ(Game::recordState, Game::RecordState::Missing);
        EXPECT_EQ(engine::UserDefault::getString("userid"), "local-1");
        playRanked(10, false);  // a game played anyway is not saved under any other id
    }
    // One row shows that the failed sign-in created no second player.
    EXPECT_EQ(RecordStore(writable.file("records.db")).topScores(10)->size(), 1u);
    Game::init();
    signIn();
    EXPECT_EQ(Game::userId, "local-1");
    EXPECT_EQ(Game::win, 22);
    // The loss played under the lock would have left 130 points; 150 shows it never reached the
    // file.
    EXPECT_EQ(Game::points, 150);
    EXPECT_EQ(idsMade, 1);
}

TEST_F(LocalJavaSideTest, WithoutADatabaseTheSignInFailsAndNothingIsSaved) {
    { std::ofstream(writable.file("records.db"), std::ios::binary) << "this is not a database at all"; }
    // A stored id does not help without a usable database: the sign-in still fails and
    // Game::userId is empty.
    engine::UserDefault::setString("userid", "local-1");
    start();
    local->update();  // the report at start, which no menu hears
    LogCapture log;
    signIn();
    EXPECT_EQ(menu.events, std::vector<std::string>{"authFail 2"});
    EXPECT_TRUE(log.contains("no record database"));
    EXPECT_FALSE(log.contains("busy"));
    EXPECT_FALSE(Firebase::isLogined());
    EXPECT_EQ(Game::userId, "");
    Firebase::loadTopScores();
    local->update();
    EXPECT_TRUE(leaderboard.answers.empty());
    // The unreadable file is left byte for byte as it was, not replaced by a new database.
    EXPECT_EQ(TempFolder::read(writable.file("records.db")), "this is not a database at all");
}

TEST_F(LocalJavaSideTest, AMissingPlayerRowIsRecreatedWithTheName) {
    signIn();
    // Empties the player rows but not the profile, so the same id must return with a fresh record.
    execute("DELETE FROM players");
    restart();
    local->update();
    local->update();
    EXPECT_EQ(Game::userId, "local-1");
    EXPECT_EQ(Game::recordState, Game::RecordState::Arrived);
    EXPECT_EQ(Game::points, 0);

    // This time the row goes while the side is running, so saving the game has to create it again,
    // name included.
    execute("DELETE FROM players");
    playRanked(10, true);
    const auto rows = RecordStore(writable.file("records.db")).topScores(10);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().name, "Rania Haddad") << "not a nameless player";
    // A win in mode 10 from zero points ends at 10.
    EXPECT_EQ(rows->front().points, 10);
    EXPECT_EQ(idsMade, 1);
}

TEST_F(LocalJavaSideTest, TheStoredUserIdIsTheProfileWhenTheDatabaseLostIt) {
    // Writes a player row without a profile, so the settings are what links this player to the
    // game.
    ASSERT_TRUE(RecordStore(writable.file("records.db")).save("local-kept", 21, 4, 3, 150, "2024-04-30"));
    engine::UserDefault::setString("userid", "local-kept");
    signIn();
    EXPECT_EQ(Game::userId, "local-kept");
    EXPECT_EQ(Game::win, 21);
    EXPECT_EQ(Game::points, 150);
    // The stored id was adopted and the id maker was not called.
    EXPECT_EQ(idsMade, 0);
}

TEST_F(LocalJavaSideTest, AScoreForAnIdThatIsNotTheProfileIsNotSaved) {
    signIn();
    LogCapture log;
    const std::vector<engine::JavaArg> other = {std::string("local-other"), 9, 0, 9, 90};
    // True means the method was found, not that anything was saved; the refusal shows in the log
    // and the table.
    EXPECT_TRUE(local->callStaticVoidMethod(FBManagerClassName, "nativeSaveScore",
                                            "(Ljava/lang/String;IIII)V", other));
    EXPECT_TRUE(log.contains("not the local profile"));
    EXPECT_FALSE(RecordStore(writable.file("records.db")).load("local-other").has_value());
}

TEST_F(LocalJavaSideTest, ADatabaseOfThePreviousVersionKeepsItsPlayerSignedIn) {
    // Plain CREATE TABLE fails on an existing table, so this relies on the side started in SetUp()
    // not having created its tables yet.
    execute(
        "CREATE TABLE players(id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL DEFAULT '',"
        " win INTEGER NOT NULL DEFAULT 0, lose INTEGER NOT NULL DEFAULT 0,"
        " streak INTEGER NOT NULL DEFAULT 0, points INTEGER NOT NULL DEFAULT 0,"
        " last_seen TEXT NOT NULL DEFAULT '');"
        "CREATE TABLE local_profile(slot INTEGER PRIMARY KEY CHECK (slot = 0), id TEXT NOT NULL);"
        "INSERT INTO players VALUES ('local-old', 'Rania Haddad', 21, 4, 3, 150, '2024-04-30');"
        "INSERT INTO local_profile VALUES (0, 'local-old');");
    engine::UserDefault::setBool("isLogined", true);
    engine::UserDefault::setString("userid", "local-old");
    restart();
    local->update();
    local->update();
    EXPECT_EQ(Game::userId, "local-old");
    EXPECT_EQ(Game::win, 21);
    EXPECT_EQ(Game::points, 150);
    EXPECT_EQ(Game::recordState, Game::RecordState::Arrived);
}

TEST_F(LocalJavaSideTest, AdsRecordingAndSignOutAreLogged) {
    LogCapture log;
    Firebase::showAds();
    RecordingService::startRecording();
    RecordingService::stopRecording();
    Firebase::logout();
    EXPECT_TRUE(log.contains("advertisement"));
    EXPECT_TRUE(log.contains("recording started"));
    EXPECT_TRUE(log.contains("recording stopped"));
    EXPECT_TRUE(log.contains("signed out"));
    // A call that matched no known method would have been logged as not found.
    EXPECT_FALSE(log.contains("not found"));
}

TEST_F(LocalJavaSideTest, OnlyTheKnownMethodsAreFound) {
    // Class path, method name and signature must all match; the rows vary each of them.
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
    // Handles the report first, so the final count covers answers queued by the unknown calls
    // alone.
    local->update();  // the report at start
    for (const auto& c : unknown) {
        SCOPED_TRACE(std::string(c.classPath) + "." + c.method + c.signature);
        EXPECT_FALSE(local->callStaticVoidMethod(c.classPath, c.method, c.signature, {}));
    }
    EXPECT_EQ(local->pendingAnswers(), 0u);
}

TEST_F(LocalJavaSideTest, AMalformedSaveIsRefusedWithALogLine) {
    LogCapture log;
    // Two arguments where the signature needs five; the second call has all five but an empty id.
    // Both count as found, and each leaves its own log line.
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
