/*
 * Brings a database forward through the steps in kSteps, each in a transaction of its own. For a
 * step still lacking, migrate takes the write lock, reads the version again, applies the step and
 * stores its number before the commit. Leaving the loop body early hands the open transaction to
 * its destructor, which rolls it back.
 */
#include "stats/record_schema.h"

#include <string>

#include "stats/sqlite_statement.h"

namespace {

// The return value tells whether the query ran and found carries the answer, so a failed read is
// not mistaken for an absent table. The name is pasted between quotes, so it must be a plain
// literal.
bool hasTable(sqlite3* db, const char* table, bool& found) {
    std::int64_t count = 0;
    if (!sqlite::queryInt(
            db,
            std::string("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '") + table + "'",
            count)) {
        return false;
    }
    found = count > 0;
    return true;
}

bool hasColumn(sqlite3* db, const char* table, const char* column, bool& found) {
    std::int64_t count = 0;
    if (!sqlite::queryInt(db,
                          std::string("SELECT COUNT(*) FROM pragma_table_info('") + table +
                              "') WHERE name = '" + column + "'",
                          count)) {
        return false;
    }
    found = count > 0;
    return true;
}

// Version 1: the desktop's local profile says whether it is signed in; a profile of version 0 was.
bool addSignedIn(sqlite3* db) {
    bool table = false;
    bool column = false;
    if (!hasTable(db, "local_profile", table)) return false;
    if (!table) return true;  // made with the column by whoever makes the profile table
    if (!hasColumn(db, "local_profile", "signed_in", column)) return false;
    // SQLite has no IF NOT EXISTS for a column, so one already there counts as success. The
    // default is required: a NOT NULL column can be added only with a non-null one, which existing
    // rows then show.
    return column ||
           sqlite::exec(db, "ALTER TABLE local_profile ADD COLUMN signed_in INTEGER NOT NULL DEFAULT 1");
}

// Version 2: the statistics. A game row carries how it was set up and its result; a deal row what the
// deal's contract brought the user's seat.
bool addStatistics(sqlite3* db) {
    // The (player, id) index serves reading one player's games in order of id. The key on (game,
    // deal) refuses a second row for the same deal.
    return sqlite::exec(db,
                        "CREATE TABLE IF NOT EXISTS stat_games("
                        "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                        "  player TEXT NOT NULL,"
                        "  played_at INTEGER NOT NULL,"
                        "  stake INTEGER NOT NULL,"
                        "  training INTEGER NOT NULL,"
                        "  partner INTEGER NOT NULL,"
                        "  complex INTEGER NOT NULL,"
                        "  win INTEGER NOT NULL,"
                        "  total0 INTEGER NOT NULL, total1 INTEGER NOT NULL,"
                        "  total2 INTEGER NOT NULL, total3 INTEGER NOT NULL,"
                        "  points_change INTEGER NOT NULL,"
                        "  points_after INTEGER NOT NULL,"
                        "  record TEXT NOT NULL DEFAULT '');"
                        "CREATE INDEX IF NOT EXISTS stat_games_by_player ON stat_games(player, id);"
                        "CREATE TABLE IF NOT EXISTS stat_deals("
                        "  game INTEGER NOT NULL,"
                        "  deal INTEGER NOT NULL,"
                        "  contract INTEGER NOT NULL,"
                        "  score INTEGER NOT NULL,"
                        "  others_score INTEGER NOT NULL,"
                        "  doubled INTEGER NOT NULL,"
                        "  doubled_paid INTEGER NOT NULL,"
                        "  doubled_against INTEGER NOT NULL,"
                        "  tricks INTEGER NOT NULL,"
                        "  king INTEGER NOT NULL,"
                        "  queens INTEGER NOT NULL,"
                        "  diamonds INTEGER NOT NULL,"
                        "  trix_place INTEGER NOT NULL,"
                        "  PRIMARY KEY(game, deal));");
}

struct Step {
    int version;
    bool (*apply)(sqlite3*);
};
// Keep the versions ascending: a step listed after a higher number would be skipped as already
// applied.
constexpr Step kSteps[] = {{1, addSignedIn}, {2, addStatistics}};

}  // namespace

int RecordSchema::version(sqlite3* db) {
    std::int64_t value = 0;
    if (!sqlite::queryInt(db, "PRAGMA user_version", value)) return -1;
    return static_cast<int>(value);
}

bool RecordSchema::migrate(sqlite3* db) {
    for (const Step& step : kSteps) {
        // Read afresh each round, since the step before raised it. A database at 1 skips the first
        // step and runs the second; one at 5 skips both.
        const int current = version(db);
        if (current < 0) return false;
        if (current >= step.version) continue;
        sqlite::Transaction transaction(db);
        if (!transaction.begun()) return false;
        // Another program may have applied the step while this one waited for the lock.
        const int locked = version(db);
        if (locked < 0) return false;
        if (locked >= step.version) continue;
        if (!step.apply(db)) return false;
        if (!sqlite::exec(db, "PRAGMA user_version = " + std::to_string(step.version))) return false;
        if (!transaction.commit()) return false;
    }
    return true;
}
