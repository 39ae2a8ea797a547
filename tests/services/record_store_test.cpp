/*
 * Runs RecordStore on real SQLite files, with a TempFolder of its own for each test. Persistence
 * is checked by opening a second store on the same path, so the answer has to come from the file
 * and not from memory. The failure tests spoil the file or lock it from a second connection, then
 * read the outcome in three places: the return value, the captured log and lastFailure().
 */
#include "desktop/record_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// "p0", "p1", ... (formatted by hand: GCC 12 misreads "p" + std::to_string(i) at -O3).
std::string playerId(int i, const char* prefix = "p") {
    // snprintf cuts what does not fit. An int takes at most 11 characters, so a prefix of up to 20
    // is kept whole with the closing NUL.
    char id[32];
    std::snprintf(id, sizeof id, "%s%d", prefix, i);
    return id;
}

class RecordStoreTest : public testing::Test {
  protected:
    std::string databasePath() const { return folder.file("records.db"); }
    static std::function<std::string()> ids(std::string id) {
        return [id] { return id; };
    }
    TempFolder folder;
};

TEST_F(RecordStoreTest, TheLocalProfileIsCreatedOnceAndKeptAcrossRestarts) {
    {
        // The inner block destroys this store before the next one opens the same file.
        RecordStore store(databasePath());
        const auto profile = store.signInLocalProfile("Rania Haddad", ids("local-1"), "2024-05-01");
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(*profile, (PlayerRecord{"local-1", "Rania Haddad", 0, 0, 0, 0, "2024-05-01"}));
    }
    RecordStore restarted(databasePath());
    const auto again = restarted.signInLocalProfile("Someone Else", ids("local-2"), "2024-06-01");
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->id, "local-1");
    EXPECT_EQ(again->name, "Rania Haddad");
}

TEST_F(RecordStoreTest, ASavedRecordSurvivesARestart) {
    {
        RecordStore store(databasePath());
        ASSERT_TRUE(store.signInLocalProfile("Omar", ids("local-9"), "2024-05-01"));
        ASSERT_TRUE(store.save("local-9", 12, 7, 3, 240, "2024-05-02"));
        // Saving the same id again replaces the numbers rather than adding to them: 13 wins, not
        // 25. The name given at sign-in stays, since save() carries none.
        ASSERT_TRUE(store.save("local-9", 13, 7, 4, 250, "2024-05-03"));
    }
    RecordStore restarted(databasePath());
    EXPECT_EQ(restarted.load("local-9"), (PlayerRecord{"local-9", "Omar", 13, 7, 4, 250, "2024-05-03"}));
    EXPECT_FALSE(restarted.load("nobody").has_value());
}

TEST_F(RecordStoreTest, IdsAndNamesAreStoredAsTheyAre) {
    RecordStore store(databasePath());
    // Pasted into SQL text, the quote would end the literal and the rest would run as a statement.
    // The final count of 2 shows the table is still there.
    const std::string hostile = "x'); DROP TABLE players; --";
    ASSERT_TRUE(store.save(hostile, 1, 2, 3, 4, "2024-05-01"));
    ASSERT_TRUE(store.save("نور 😀", 5, 6, 7, 8, "2024-05-01"));
    EXPECT_EQ(store.load(hostile)->points, 4);
    EXPECT_EQ(store.load("نور 😀")->points, 8);
    EXPECT_EQ(store.topScores(10)->size(), 2u);
}

TEST_F(RecordStoreTest, TopScoresAreTheTenBestByPoints) {
    RecordStore store(databasePath());
    // Twelve players: points 0, 10, ..., 110, and a tie at 50 broken by wins.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(store.save(playerId(i), i == 5 ? 9 : 1, 0, 0, i * 10, "2024-05-01"));
    }
    // Thirteen rows now. p5 and this one both have 50 points, but p5 has 9 wins against 2 and
    // comes first; the limit of ten leaves out p2, p1 and p0.
    ASSERT_TRUE(store.save("tie", 2, 0, 0, 50, "2024-05-01"));
    const auto top = store.topScores(10);
    ASSERT_TRUE(top.has_value());
    std::vector<std::string> order;
    for (const PlayerRecord& row : *top) order.push_back(row.id);
    EXPECT_EQ(order,
              (std::vector<std::string>{"p11", "p10", "p9", "p8", "p7", "p6", "p5", "tie", "p4", "p3"}));
    EXPECT_TRUE(RecordStore(folder.file("empty.db")).topScores(10)->empty());
}

TEST_F(RecordStoreTest, AGarbageFileIsReportedAndNothingCrashes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(databasePath(), std::ios::binary) << std::string(4096, '\x5a');
    RecordStore store(databasePath());
    LogCapture log;
    EXPECT_FALSE(store.signInLocalProfile("Omar", ids("local-1"), "2024-05-01").has_value());
    EXPECT_FALSE(store.save("local-1", 1, 1, 1, 1, "2024-05-01"));
    EXPECT_FALSE(store.load("local-1").has_value());
    EXPECT_FALSE(store.topScores(10).has_value());
    // Four failing calls, at least one line from the store for each.
    EXPECT_GE(log.count("RecordStore:"), 4);
    EXPECT_TRUE(log.contains("not a database"));
    EXPECT_EQ(store.lastFailure(), RecordStore::Failure::Unavailable);
}

TEST_F(RecordStoreTest, ALockedDatabaseFailsTheSaveAsBusyAndTheNextSaveSucceeds) {
    RecordStore store(databasePath(), 50);
    ASSERT_TRUE(store.save("local-1", 1, 0, 1, 10, "2024-05-01"));
    EXPECT_EQ(store.lastFailure(), RecordStore::Failure::None);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath().c_str(), &other), SQLITE_OK);
    // An exclusive transaction takes its lock at once, without waiting for a first write, so the
    // store's save is refused until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store.save("local-1", 2, 0, 2, 20, "2024-05-02"));
        EXPECT_TRUE(log.contains("locked"));
        EXPECT_TRUE(log.contains("busy"));
        EXPECT_EQ(store.lastFailure(), RecordStore::Failure::Busy);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.save("local-1", 3, 0, 3, 30, "2024-05-03"));
    EXPECT_EQ(store.load("local-1")->points, 30);
    // A success clears the Busy left by the earlier save.
    EXPECT_EQ(store.lastFailure(), RecordStore::Failure::None);
}

TEST_F(RecordStoreTest, TheProfileRemembersWhetherItIsSignedIn) {
    RecordStore store(databasePath());
    EXPECT_EQ(store.isSignedIn(), false) << "no profile yet";
    ASSERT_TRUE(store.signInLocalProfile("Omar", ids("local-1"), "2024-05-01"));
    EXPECT_EQ(store.isSignedIn(), true);
    EXPECT_EQ(store.localProfileId(), "local-1");
    ASSERT_TRUE(store.setSignedIn(false));
    // A second store reads the flag while the first is still open, so the sign-out must already be
    // in the file.
    EXPECT_EQ(RecordStore(databasePath()).isSignedIn(), false);
    ASSERT_TRUE(store.signInLocalProfile("Someone Else", ids("local-2"), "2024-06-01"));
    EXPECT_EQ(RecordStore(databasePath()).isSignedIn(), true);
    EXPECT_EQ(store.localProfileId(), "local-1");
}

}  // namespace
