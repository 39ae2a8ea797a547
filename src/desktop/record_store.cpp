/*
 * Keeps the players' records and the single local profile in one SQLite file, over a connection
 * that is opened on first use. Each database operation starts with open(), which clears the last
 * failure and either reuses the connection or makes a new one with its schema brought up to date.
 * A failing step goes through fail() or missing(), which sort the error into busy or unavailable
 * and set broken_, so that the following operation reconnects. Writes that belong together share a
 * transaction and are committed last.
 */
#include "desktop/record_store.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/base/log.h"
#include "stats/record_schema.h"
#include "stats/sqlite_statement.h"

namespace {

// Runs on each new connection, so both statements must be harmless on a file that already has the
// tables. IF NOT EXISTS also leaves an older table as it is, which is why a column added here
// needs a step in migrate() too. The primary key with CHECK (slot = 0) limits local_profile to one
// row.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS players("
    "  id TEXT PRIMARY KEY NOT NULL,"
    "  name TEXT NOT NULL DEFAULT '',"
    "  win INTEGER NOT NULL DEFAULT 0,"
    "  lose INTEGER NOT NULL DEFAULT 0,"
    "  streak INTEGER NOT NULL DEFAULT 0,"
    "  points INTEGER NOT NULL DEFAULT 0,"
    "  last_seen TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS local_profile("
    "  slot INTEGER PRIMARY KEY CHECK (slot = 0),"
    "  id TEXT NOT NULL,"
    "  signed_in INTEGER NOT NULL DEFAULT 1);";

// Version 1 added local_profile.signed_in; a profile of version 0 was signed in.
constexpr int kSchemaVersion = 1;

// readRecord() reads these by position, so the order here, its indexes and the members of
// PlayerRecord must change together.
constexpr const char* kColumns = "id, name, win, lose, streak, points, last_seen";

using sqlite::bindText;
using sqlite::columnInt;
using sqlite::columnText;
using sqlite::prepare;
using sqlite::Statement;
using sqlite::Transaction;

PlayerRecord readRecord(sqlite3_stmt* statement) {
    return PlayerRecord{columnText(statement, 0), columnText(statement, 1), columnInt(statement, 2),
                        columnInt(statement, 3),  columnInt(statement, 4),  columnInt(statement, 5),
                        columnText(statement, 6)};
}

}  // namespace

RecordStore::RecordStore(std::string path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {}

RecordStore::~RecordStore() {
    close();
}

void RecordStore::close() {
    // sqlite3_close_v2 puts off the real close while a statement is still unfinalized. A handle
    // can also come from an open that failed, and it needs closing just the same.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool RecordStore::fail(const char* what) {
    // The low byte is the primary result code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF gives
    // 5, SQLITE_BUSY. Callers run this in their return statement, before their locals are
    // destroyed, so a rollback there cannot replace the error first.
    const int code = db_ ? (sqlite3_errcode(db_) & 0xFF) : SQLITE_CANTOPEN;
    failure_ = code == SQLITE_BUSY || code == SQLITE_LOCKED ? Failure::Busy : Failure::Unavailable;
    ENGINE_LOG_ERROR("RecordStore: %s failed on %s: %s%s; going on without the record", what, path_.c_str(),
                     db_ ? sqlite3_errmsg(db_) : "cannot open",
                     failure_ == Failure::Busy ? " (busy: another program holds it)" : "");
    // A damaged file stays damaged, but a lock passes: the next operation opens afresh. The connection
    // is not closed here, since a statement or transaction of the failing operation may still hold it.
    broken_ = true;
    return false;
}

std::nullopt_t RecordStore::missing(const char* what) {
    fail(what);
    return std::nullopt;
}

bool RecordStore::open() {
    failure_ = Failure::None;
    if (db_ && !broken_) return true;
    close();
    // Cleared before the attempt; fail() sets it again at any step below, so a half-prepared
    // connection is not reused.
    broken_ = false;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return fail("opening");
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return fail("opening");
    if (!migrate()) return fail("bringing the schema up to date");
    // The later steps of the database's schema (the statistics' tables), whoever opens it first.
    if (!RecordSchema::migrate(db_)) return fail("bringing the schema up to date");
    return true;
}

// A new file also reports version 0 and comes through here, though kSchema has just given it
// signed_in; hence the column is looked up before it is added, as adding it twice would be an
// error. The version is written in the same transaction as the column, so neither is kept without
// the other.
bool RecordStore::migrate() {
    Statement version = prepare(db_, "PRAGMA user_version");
    if (!version || sqlite3_step(version.get()) != SQLITE_ROW) return false;
    if (sqlite3_column_int(version.get(), 0) >= kSchemaVersion) return true;
    version.reset();
    Transaction transaction(db_);
    if (!transaction.begun()) return false;
    Statement column =
        prepare(db_, "SELECT COUNT(*) FROM pragma_table_info('local_profile') WHERE name = 'signed_in'");
    if (!column || sqlite3_step(column.get()) != SQLITE_ROW) return false;
    const bool hasColumn = sqlite3_column_int(column.get(), 0) > 0;
    column.reset();
    if (!hasColumn &&
        sqlite3_exec(db_, "ALTER TABLE local_profile ADD COLUMN signed_in INTEGER NOT NULL DEFAULT 1",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (sqlite3_exec(db_, setVersion.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    return transaction.commit();
}

// Finds or creates the profile and its player row in one transaction, so a new profile is not
// stored without its player. newId() is called only when slot 0 is empty; otherwise the stored id
// stays.
std::optional<PlayerRecord> RecordStore::signInLocalProfile(const std::string& name,
                                                            const std::function<std::string()>& newId,
                                                            const std::string& lastSeen) {
    if (!open()) return std::nullopt;
    std::string id;
    {
        Transaction transaction(db_);
        if (!transaction.begun()) return missing("signing in the local profile");
        Statement find = prepare(db_, "SELECT id FROM local_profile WHERE slot = 0");
        if (!find) return missing("signing in the local profile");
        const int step = sqlite3_step(find.get());
        Statement mark;
        if (step == SQLITE_ROW) {
            id = columnText(find.get(), 0);
            mark = prepare(db_, "UPDATE local_profile SET signed_in = 1 WHERE slot = 0");
        } else if (step == SQLITE_DONE) {
            id = newId();
            mark = prepare(db_, "INSERT INTO local_profile(slot, id, signed_in) VALUES (0, ?1, 1)");
            if (mark) bindText(mark.get(), 1, id);
        } else {
            return missing("signing in the local profile");
        }
        // A player row that went missing is made anew, named, rather than left to a save that would
        // add a nameless one.
        Statement addPlayer = prepare(
            db_, "INSERT INTO players(id, name, last_seen) VALUES (?1, ?2, ?3) ON CONFLICT(id) DO NOTHING");
        if (!mark || !addPlayer) return missing("signing in the local profile");
        bindText(addPlayer.get(), 1, id);
        // For a player already stored the insert does nothing, so name and lastSeen are ignored
        // and the old values stay.
        bindText(addPlayer.get(), 2, name);
        bindText(addPlayer.get(), 3, lastSeen);
        if (sqlite3_step(mark.get()) != SQLITE_DONE || sqlite3_step(addPlayer.get()) != SQLITE_DONE) {
            return missing("signing in the local profile");
        }
        if (!transaction.commit()) return missing("signing in the local profile");
    }
    // Read back after the block has ended the transaction; a failure here returns nullopt although
    // the sign-in is already stored.
    return load(id);
}

std::optional<bool> RecordStore::isSignedIn() {
    if (!open()) return std::nullopt;
    Statement select = prepare(db_, "SELECT signed_in FROM local_profile WHERE slot = 0");
    if (!select) return missing("reading the local profile");
    const int step = sqlite3_step(select.get());
    if (step == SQLITE_ROW) return sqlite3_column_int(select.get(), 0) != 0;
    if (step == SQLITE_DONE) return false;
    return missing("reading the local profile");
}

// Without a profile row the update matches nothing and still ends in SQLITE_DONE, so true does not
// mean that a profile exists.
bool RecordStore::setSignedIn(bool signedIn) {
    if (!open()) return false;
    Statement update = prepare(db_, "UPDATE local_profile SET signed_in = ?1 WHERE slot = 0");
    if (!update) return fail("signing out the local profile");
    sqlite3_bind_int(update.get(), 1, signedIn ? 1 : 0);
    if (sqlite3_step(update.get()) != SQLITE_DONE) return fail("signing out the local profile");
    return true;
}

std::optional<std::string> RecordStore::localProfileId() {
    if (!open()) return std::nullopt;
    Statement select = prepare(db_, "SELECT id FROM local_profile WHERE slot = 0");
    if (!select) return missing("reading the local profile");
    const int step = sqlite3_step(select.get());
    if (step == SQLITE_ROW) return columnText(select.get(), 0);
    // Having no profile is not an error: missing() is bypassed, so lastFailure() stays None and
    // the connection is kept.
    if (step == SQLITE_DONE) return std::nullopt;
    return missing("reading the local profile");
}

std::optional<PlayerRecord> RecordStore::load(const std::string& id) {
    if (!open()) return std::nullopt;
    Statement select = prepare(db_, std::string("SELECT ") + kColumns + " FROM players WHERE id = ?1");
    if (!select) return missing("reading a record");
    bindText(select.get(), 1, id);
    const int step = sqlite3_step(select.get());
    if (step == SQLITE_ROW) return readRecord(select.get());
    if (step == SQLITE_DONE) return std::nullopt;
    return missing("reading a record");
}

bool RecordStore::save(const std::string& id, int win, int lose, int streak, int points,
                       const std::string& lastSeen, const std::string& nameIfNew) {
    return save(id, win, lose, streak, points, lastSeen, nameIfNew, {});
}

// Needs the caller's transaction to be open. True means that the record may be committed, even
// when alongside failed and its writes were undone.
bool RecordStore::saveAlongside(const std::function<bool(sqlite3*)>& alongside) {
    if (!alongside) return true;
    if (sqlite3_exec(db_, "SAVEPOINT alongside", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    if (alongside(db_)) return sqlite3_exec(db_, "RELEASE alongside", nullptr, nullptr, nullptr) == SQLITE_OK;
    ENGINE_LOG_ERROR(
        "RecordStore: what goes with the record could not be written on %s: %s; the record is "
        "saved without it",
        path_.c_str(), sqlite3_errmsg(db_));
    // ROLLBACK TO undoes the writes but leaves the savepoint on the stack; RELEASE takes it off.
    sqlite3_exec(db_, "ROLLBACK TO alongside", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "RELEASE alongside", nullptr, nullptr, nullptr);
    return true;
}

bool RecordStore::save(const std::string& id, int win, int lose, int streak, int points,
                       const std::string& lastSeen, const std::string& nameIfNew,
                       const std::function<bool(sqlite3*)>& alongside) {
    if (!open()) return false;
    Transaction transaction(db_);
    if (!transaction.begun()) return fail("saving a record");
    // The values replace the stored ones and are not added to them: 3 wins stored and 4 passed
    // leaves 4. The name is absent from the update part, so nameIfNew counts only when the row is
    // inserted.
    Statement upsert = prepare(db_,
                               "INSERT INTO players(id, win, lose, streak, points, last_seen, name) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(id) DO UPDATE SET "
                               "win = excluded.win, lose = excluded.lose, streak = excluded.streak, "
                               "points = excluded.points, last_seen = excluded.last_seen");
    if (!upsert) return fail("saving a record");
    bindText(upsert.get(), 1, id);
    sqlite3_bind_int(upsert.get(), 2, win);
    sqlite3_bind_int(upsert.get(), 3, lose);
    sqlite3_bind_int(upsert.get(), 4, streak);
    sqlite3_bind_int(upsert.get(), 5, points);
    bindText(upsert.get(), 6, lastSeen);
    bindText(upsert.get(), 7, nameIfNew);
    if (sqlite3_step(upsert.get()) != SQLITE_DONE) return fail("saving a record");
    if (!saveAlongside(alongside)) return fail("saving a record");
    if (!transaction.commit()) return fail("saving a record");
    return true;
}

std::optional<std::vector<PlayerRecord>> RecordStore::topScores(int limit) {
    if (!open()) return std::nullopt;
    // The id settles full ties, so equal players keep the same order from call to call.
    Statement select =
        prepare(db_, std::string("SELECT ") + kColumns +
                         " FROM players ORDER BY points DESC, win DESC, name ASC, id ASC LIMIT ?1");
    if (!select) return missing("reading the top scores");
    // SQLite takes a negative LIMIT as no limit at all, so -1 becomes 0 and gives an empty list.
    sqlite3_bind_int(select.get(), 1, std::max(0, limit));
    std::vector<PlayerRecord> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) rows.push_back(readRecord(select.get()));
    // The loop also ends on an error; the rows read so far are then dropped rather than returned
    // as a short list.
    if (step != SQLITE_DONE) return missing("reading the top scores");
    return rows;
}
