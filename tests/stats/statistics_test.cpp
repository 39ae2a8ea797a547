// The statistics of the services: whose games they are, the points a game made, and the desktop's
// record database writing a ranked game's statistics in the same transaction as its result.

#include "services/statistics.h"

#include <sqlite3.h>

#include "desktop/local_java_side.h"
#include "services/services_test.h"
#include "stats/stats_store.h"
#include "support/log_capture.h"

namespace {

// Plays games against the statistics service through gameStarting and recordGame, then reads back
// what was stored, by way of the service or with SQL on the database file. Game and Statistics are
// static state shared by all of it, so a ranked game must set the mode, take the stake and
// announce the start in that order before it is recorded. The result goes along as a callback that
// changes the user's points or record. The desktop fixture adds a Java side on the same database
// file, which lets the tests check that result and statistics are kept or dropped together.
GameStats finishedGame(int stake, bool win) {
    GameStats game;
    game.stake = stake;
    game.win = win;
    game.totals = {300, -100, 50, -20};
    DealStats deal;
    deal.contract = kBidLotosh;
    deal.score = -45;
    deal.othersScore = -150;
    deal.tricks = 3;
    game.deals = {deal};
    return game;
}

// As the table screen does it: the stake when the game starts, the result when it ends.
void playRanked(int stake, bool win) {
    // takeStake has no argument, so the mode has to carry the stake before it is called.
    Game::gameMode = stake;
    Game::takeStake();
    Statistics::gameStarting();
    // The win or loss is passed as a callback, not applied beforehand, so that recordGame can tie
    // it to the game it stores. The stored pointsAfter is what the callback leaves behind.
    Statistics::recordGame(finishedGame(stake, win), [win] { win ? Game::winGame() : Game::loseGame(); });
}

// Returns the first column of the first row, or -1 when opening, preparing or stepping fails, so
// that an unreadable database is not taken for a count of 0. The statement is finalized before the
// close, because SQLite refuses to close a connection with open statements.
long long count(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    long long value = -1;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

class StatisticsTest : public ServicesTest {
  protected:
    void TearDown() override {
        Statistics::close();
        ServicesTest::TearDown();
    }
    // The file the service writes to; a second connection on it shows what was really stored.
    std::string database() const { return writable.file("records.db"); }
    LogCapture log;
};

TEST_F(StatisticsTest, GamesOfNobodyGoToTheLocalPlayerAndPassToWhoeverSignsInFirst) {
    EXPECT_EQ(Statistics::player(), Statistics::kLocalPlayer);
    ASSERT_TRUE(Statistics::recordGame(finishedGame(0, true), {}));
    ASSERT_TRUE(Statistics::recordGame(finishedGame(0, false), {}));
    EXPECT_EQ(Statistics::games()->size(), 2u);

    Game::setUser("user-7", "Nour", "");
    EXPECT_EQ(Statistics::player(), "user-7");
    EXPECT_EQ(Statistics::games()->size(), 2u);
    // Signed out, the games stay with the user who last signed in on this device.
    Game::init();
    EXPECT_EQ(Statistics::player(), "user-7");
    ASSERT_TRUE(Statistics::recordGame(finishedGame(0, true), {}));
    EXPECT_EQ(Statistics::games()->size(), 3u);
    // Read through a separate store: the local player has nothing left, so the games were moved to
    // the user and not copied.
    EXPECT_EQ(StatsStore(database()).games(Statistics::kLocalPlayer)->size(), 0u);

    ASSERT_TRUE(Statistics::reset());
    EXPECT_TRUE(Statistics::games()->empty());
}

// pointsBefore is what the user has before the stake is taken, and in each row pointsChange is
// pointsAfter minus pointsBefore.
struct PointsCase {
    const char* name;
    int pointsBefore;
    int stake;
    bool win;
    int pointsAfter;
    int pointsChange;
};

void PrintTo(const PointsCase& c, std::ostream* out) {
    *out << c.name;
}

class GamePoints : public StatisticsTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(GamePoints, AreWhatTheWholeGameDidToTheUsersPoints) {
    const PointsCase& c = GetParam();
    Game::setUser("user-7", "Nour", "");
    Game::points = c.pointsBefore;
    playRanked(c.stake, c.win);
    const auto games = Statistics::games();
    ASSERT_TRUE(games.has_value());
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ(games->front().pointsAfter, c.pointsAfter);
    EXPECT_EQ(games->front().pointsChange, c.pointsChange);
}

// The stake comes off at the start; a win then adds the stake and a loss takes it once more. The
// expert loss runs 150, 130, 110. Points stop at 0: with 5 points a stake of 10 leaves 0, the win
// makes 10, and the change is 5 instead of 0.
INSTANTIATE_TEST_SUITE_P(Stakes, GamePoints,
                         ::testing::Values(PointsCase{"PublicWin", 150, 10, true, 150, 0},
                                           PointsCase{"ExpertLoss", 150, 20, false, 110, -40},
                                           PointsCase{"WinFromAlmostNothing", 5, 10, true, 10, 5},
                                           PointsCase{"LossAtNothing", 0, 10, false, 0, 0}),
                         [](const ::testing::TestParamInfo<PointsCase>& row) { return row.param.name; });

TEST_F(StatisticsTest, AGameContinuedWithoutAStakeCountsOnlyItsResult) {
    Game::setUser("user-7", "Nour", "");
    Game::points = 100;
    playRanked(10, true);        // 90 during the game, 100 after
    Statistics::gameStarting();  // "continue": the next game takes no stake
    Statistics::recordGame(finishedGame(10, true), [] { Game::winGame(); });
    const auto games = Statistics::games();
    ASSERT_EQ(games->size(), 2u);
    // Games come back oldest first, so index 1 is the continued one: it starts at 100, loses no
    // stake and gains 10.
    EXPECT_EQ((*games)[1].pointsAfter, 110);
    EXPECT_EQ((*games)[1].pointsChange, 10);
}

// The desktop game: its Java side keeps the record in the same database.
class DesktopStatisticsTest : public StatisticsTest {
  protected:
    void SetUp() override {
        StatisticsTest::SetUp();
        // The date and the new player's id come from fixed functions, so the id is the same in
        // each run and the SQL below can name it.
        local = std::make_unique<LocalJavaSide>(
            LocalJavaSide::Options{database(), "Rania Haddad", [] { return std::string("2024-05-01"); },
                                   [] { return std::string("local-1"); }, 200});
        engine::JavaBridge::setJavaSide(local.get());
        Firebase::menuScene = nullptr;
        Firebase::loginWithGP();
        local->update();
        local->update();
        // Checked after the updates that follow the login. If it fails, the test body is skipped,
        // as its queries would look for a player who is not there.
        ASSERT_EQ(Game::userId, "local-1");
    }
    void TearDown() override {
        // The bridge was given a plain pointer, so it has to let go before the object is
        // destroyed.
        engine::JavaBridge::setJavaSide(nullptr);
        local.reset();
        StatisticsTest::TearDown();
    }
    std::unique_ptr<LocalJavaSide> local;
};

TEST_F(DesktopStatisticsTest, ARankedGameIsWrittenOnceWithItsResult) {
    Game::points = 50;
    playRanked(10, true);
    EXPECT_EQ(count(database(), "SELECT win FROM players WHERE id = 'local-1'"), 1);
    // The Java side and the statistics use the same database, so a game written by both would show
    // up here as 2.
    EXPECT_EQ(count(database(), "SELECT COUNT(*) FROM stat_games WHERE player = 'local-1'"), 1);
    EXPECT_EQ(count(database(), "SELECT COUNT(*) FROM stat_deals"), 1);
    EXPECT_EQ(count(database(), "SELECT points_after FROM stat_games"), 50);
    // A training game has no result to save: written by the statistics alone.
    Game::gameMode = 0;
    Statistics::recordGame(finishedGame(0, true), {});
    EXPECT_EQ(count(database(), "SELECT COUNT(*) FROM stat_games"), 2);
}

TEST_F(DesktopStatisticsTest, ADatabaseHeldElsewhereKeepsNeitherTheResultNorTheGame) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(database().c_str(), &other), SQLITE_OK);
    // The exclusive transaction of this second connection keeps other connections from writing. It
    // is rolled back before the counts, which would otherwise fail and give -1.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    playRanked(10, true);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(count(database(), "SELECT win FROM players WHERE id = 'local-1'"), 0);
    EXPECT_EQ(count(database(), "SELECT COUNT(*) FROM stat_games"), 0);
    EXPECT_TRUE(log.contains("its game's statistics"));
}

TEST_F(DesktopStatisticsTest, ADamagedStatisticsTableIsLoggedAndTheResultIsSavedAllTheSame) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
    // The new table has the right name but not the columns, so storing a deal fails while the
    // player's record can still be written.
    ASSERT_EQ(
        sqlite3_exec(db, "DROP TABLE stat_deals; CREATE TABLE stat_deals(x)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    playRanked(10, true);
    EXPECT_EQ(count(database(), "SELECT win FROM players WHERE id = 'local-1'"), 1);
    EXPECT_EQ(count(database(), "SELECT COUNT(*) FROM stat_games"), 0);  // no half game
    EXPECT_TRUE(log.contains("the record is saved without it"));
    // No value at all, as opposed to an empty list: a failed read can be told from a player
    // without games.
    EXPECT_FALSE(Statistics::games().has_value());
}

}  // namespace
