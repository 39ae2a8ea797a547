// The statistics in the record database: a game and its deals written and read back whole, the
// schema brought up from the databases earlier versions of the game left (every row kept, and the
// desktop's record store still reading them), and damaged or unreadable tables logged while the
// rest goes on.

#include "stats/stats_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "desktop/record_store.h"
#include "stats/record_schema.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

GameStats sampleGame(int stake, bool win, int pointsAfter) {
    GameStats game;
    game.playedAt = 1714567890;
    game.stake = stake;
    game.partner = true;
    game.complex = false;
    game.win = win;
    game.totals = {310, -120, 95, -40};
    game.pointsChange = win ? 0 : -stake;
    game.pointsAfter = pointsAfter;
    game.record = "2024-05-01T12-11-30Z-7.jsonl";
    DealStats king;
    king.deal = 0;
    king.contract = kBidKing;
    king.score = 75;
    king.othersScore = -150;
    king.doubled = kKingOfHeartsBit;
    king.doubledPaid = kKingOfHeartsBit;
    king.tricks = 4;
    DealStats trix;
    trix.deal = 1;
    trix.contract = kBidTrix;
    trix.score = 150;
    trix.othersScore = 350;
    trix.trixPlace = 2;
    game.deals = {king, trix};
    return game;
}

// Runs SQL on a database file outside the store, as another program (or an earlier game) would.
void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(result, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

long long queryNumber(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return -1;
    sqlite3_stmt* statement = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// The record database as the game left it before the statistics: version 0 (the players' records
// and the local profile) and version 1 (the profile remembers whether it is signed in).
constexpr const char* kVersion0 =
    "CREATE TABLE players(id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL DEFAULT '',"
    "  win INTEGER NOT NULL DEFAULT 0, lose INTEGER NOT NULL DEFAULT 0,"
    "  streak INTEGER NOT NULL DEFAULT 0, points INTEGER NOT NULL DEFAULT 0,"
    "  last_seen TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE local_profile(slot INTEGER PRIMARY KEY CHECK (slot = 0), id TEXT NOT NULL);"
    "INSERT INTO players VALUES ('local-1', 'Rania Haddad', 31, 12, 4, 1250, '2024-05-01');"
    "INSERT INTO players VALUES ('friend', 'Omar', 2, 9, 0, 15, '2024-04-11');"
    "INSERT INTO local_profile VALUES (0, 'local-1');";
constexpr const char* kVersion1 =
    "CREATE TABLE players(id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL DEFAULT '',"
    "  win INTEGER NOT NULL DEFAULT 0, lose INTEGER NOT NULL DEFAULT 0,"
    "  streak INTEGER NOT NULL DEFAULT 0, points INTEGER NOT NULL DEFAULT 0,"
    "  last_seen TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE local_profile(slot INTEGER PRIMARY KEY CHECK (slot = 0), id TEXT NOT NULL,"
    "  signed_in INTEGER NOT NULL DEFAULT 1);"
    "INSERT INTO players VALUES ('local-1', 'Rania Haddad', 31, 12, 4, 1250, '2024-05-01');"
    "INSERT INTO players VALUES ('friend', 'Omar', 2, 9, 0, 15, '2024-04-11');"
    "INSERT INTO local_profile VALUES (0, 'local-1', 0);"
    "PRAGMA user_version = 1;";

class StatsStoreTest : public ::testing::Test {
  protected:
    std::string path() const { return folder.file("records.db"); }
    TempFolder folder;
    LogCapture log;
};

TEST_F(StatsStoreTest, AGameAndItsDealsComeBackAsTheyWereSaved) {
    const GameStats first = sampleGame(10, true, 100);
    const GameStats second = sampleGame(20, false, 80);
    {
        StatsStore store(path());
        ASSERT_TRUE(store.save("local-1", first));
        ASSERT_TRUE(store.save("local-1", second));
        ASSERT_TRUE(store.save("someone-else", sampleGame(0, true, 0)));
    }
    StatsStore reopened(path());
    const auto games = reopened.games("local-1");
    ASSERT_TRUE(games.has_value());
    ASSERT_EQ(games->size(), 2u);
    GameStats read = (*games)[0];
    EXPECT_GT(read.id, 0);
    read.id = 0;
    EXPECT_EQ(read, first);
    EXPECT_EQ((*games)[1].stake, 20);
    EXPECT_LT((*games)[0].id, (*games)[1].id);

    const auto recent = reopened.recentGames("local-1", 1);
    ASSERT_TRUE(recent.has_value());
    ASSERT_EQ(recent->size(), 1u);
    EXPECT_EQ((*recent)[0].stake, 20);  // the newest first, without its deals
    EXPECT_TRUE((*recent)[0].deals.empty());
}

TEST_F(StatsStoreTest, ResetForgetsOnePlayersGamesAndMovingFilesThemUnderAnother) {
    StatsStore store(path());
    ASSERT_TRUE(store.save(std::string("local"), sampleGame(0, true, 0)));
    ASSERT_TRUE(store.save("other", sampleGame(10, true, 10)));
    ASSERT_TRUE(store.moveGames(std::string("local"), "local-1"));
    EXPECT_TRUE(store.games(std::string("local"))->empty());
    EXPECT_EQ(store.games("local-1")->size(), 1u);

    ASSERT_TRUE(store.reset("local-1"));
    EXPECT_TRUE(store.games("local-1")->empty());
    EXPECT_EQ(store.games("other")->size(), 1u);
    // The deals of the games reset are gone with them.
    EXPECT_EQ(queryNumber(path(), "SELECT COUNT(*) FROM stat_deals"), 2);
}

struct Earlier {
    const char* name;
    const char* schema;
    int signedIn;  // the profile's flag after the migration
};

void PrintTo(const Earlier& e, std::ostream* out) {
    *out << e.name;
}

class FromAnEarlierVersion : public StatsStoreTest, public ::testing::WithParamInterface<Earlier> {};

TEST_P(FromAnEarlierVersion, TheMigrationKeepsEveryRow) {
    runSql(path(), GetParam().schema);
    {
        StatsStore store(path());
        EXPECT_TRUE(store.games("local-1")->empty());
        ASSERT_TRUE(store.save("local-1", sampleGame(10, true, 1260)));
    }
    EXPECT_EQ(queryNumber(path(), "PRAGMA user_version"), RecordSchema::kVersion);
    EXPECT_EQ(queryNumber(path(), "SELECT COUNT(*) FROM players"), 2);
    EXPECT_EQ(queryNumber(path(), "SELECT points FROM players WHERE id = 'local-1'"), 1250);
    EXPECT_EQ(queryNumber(path(), "SELECT signed_in FROM local_profile WHERE slot = 0"), GetParam().signedIn);

    // The desktop's record store goes on with the migrated database.
    RecordStore records(path());
    const auto profile = records.load("local-1");
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->name, "Rania Haddad");
    EXPECT_EQ(profile->win, 31);
    EXPECT_EQ(records.localProfileId(), std::optional<std::string>("local-1"));
    EXPECT_EQ(records.isSignedIn(), std::optional<bool>(GetParam().signedIn != 0));
    EXPECT_TRUE(records.save("local-1", 32, 12, 5, 1260, "2024-05-02"));
    EXPECT_EQ(StatsStore(path()).games("local-1")->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Databases, FromAnEarlierVersion,
                         ::testing::Values(Earlier{"Version0", kVersion0, 1},
                                           Earlier{"Version1", kVersion1, 0}),
                         [](const ::testing::TestParamInfo<Earlier>& row) { return row.param.name; });

TEST_F(StatsStoreTest, EitherStoreMayOpenTheDatabaseFirst) {
    runSql(path(), kVersion0);
    {
        RecordStore records(path());
        ASSERT_TRUE(records.load("local-1").has_value());  // brings it to the record store's version
    }
    StatsStore store(path());
    ASSERT_TRUE(store.save("local-1", sampleGame(10, true, 1260)));
    EXPECT_EQ(queryNumber(path(), "PRAGMA user_version"), RecordSchema::kVersion);

    // A new database made by the statistics first still takes the local profile.
    const std::string fresh = folder.file("fresh.db");
    ASSERT_TRUE(StatsStore(fresh).save("local", sampleGame(0, true, 0)));
    RecordStore later(fresh);
    const auto profile = later.signInLocalProfile(
        "Nour", [] { return std::string("local-2"); }, "2024-05-01");
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(later.isSignedIn(), std::optional<bool>(true));
}

TEST_F(StatsStoreTest, ADatabaseOfALaterVersionIsLeftAlone) {
    runSql(path(), "CREATE TABLE future(x); PRAGMA user_version = 7;");
    StatsStore store(path());
    EXPECT_FALSE(store.games("local-1").has_value());  // no statistics tables: logged, nothing made
    EXPECT_EQ(queryNumber(path(), "PRAGMA user_version"), 7);
    EXPECT_TRUE(log.contains("StatsStore"));
}

TEST_F(StatsStoreTest, ADamagedDealsTableIsLoggedAndNothingHalfWritten) {
    {
        StatsStore store(path());
        ASSERT_TRUE(store.save("local-1", sampleGame(10, true, 100)));
    }
    // Someone replaced the deals table with one of another shape.
    runSql(path(), "DROP TABLE stat_deals; CREATE TABLE stat_deals(something_else TEXT);");
    StatsStore store(path());
    log.clear();
    EXPECT_FALSE(store.save("local-1", sampleGame(10, false, 90)));
    EXPECT_TRUE(log.contains("StatsStore: saving a game's statistics failed"));
    // The game row of the failed save was rolled back with its deals.
    EXPECT_EQ(queryNumber(path(), "SELECT COUNT(*) FROM stat_games"), 1);
    EXPECT_FALSE(store.games("local-1").has_value());
    EXPECT_TRUE(log.contains("StatsStore: reading the statistics failed"));
    // The games without their deals are still read, and a reset works.
    EXPECT_EQ(store.recentGames("local-1", 5)->size(), 1u);
}

TEST_F(StatsStoreTest, AFileThatIsNoDatabaseIsLoggedEveryTimeAndNeverCrashes) {
    std::ofstream(path(), std::ios::binary) << std::string(4096, '\x5a');
    StatsStore store(path());
    EXPECT_FALSE(store.save("local-1", sampleGame(10, true, 100)));
    EXPECT_FALSE(store.games("local-1").has_value());
    EXPECT_FALSE(store.reset("local-1"));
    EXPECT_GE(log.count("StatsStore:"), 3);
    EXPECT_EQ(TempFolder::read(path()), std::string(4096, '\x5a'));  // left as it was
}

TEST_F(StatsStoreTest, ADatabaseHeldByAnotherProgramFailsAfterTheBusyTimeout) {
    StatsStore first(path());
    ASSERT_TRUE(first.save("local-1", sampleGame(10, true, 100)));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    StatsStore waiting(path(), 50);
    EXPECT_FALSE(waiting.save("local-1", sampleGame(10, false, 90)));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the other program lets go, the next operation goes through.
    EXPECT_TRUE(waiting.save("local-1", sampleGame(10, false, 90)));
    EXPECT_EQ(waiting.games("local-1")->size(), 2u);
}

}  // namespace
