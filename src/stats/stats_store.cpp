/*
 * Keeps finished games in two SQLite tables, one row a game in stat_games and one row a deal in
 * stat_deals, tied by the game's id. Saving, reading, resetting and moving start with open(),
 * which reuses the connection or, after a failure, replaces it. Their failures end in fail() or
 * missing(), which log and set broken_ for the next open() to see. insert() stands apart: it works
 * on the connection it is given and leaves transaction and logging to its caller.
 */
#include "stats/stats_store.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "stats/record_schema.h"
#include "stats/sqlite_statement.h"

namespace {

// A name's place in this list is the column index readGame() reads, so the two change together: id
// is 0, total0 to total3 are 7 to 10, record is 13.
constexpr const char* kGameColumns =
    "id, played_at, stake, training, partner, complex, win, total0, total1, total2, total3, "
    "points_change, points_after, record";
// Serves both the SELECT that readDeal() decodes and the INSERT in insert(), so a change of order
// also touches the indexes there and the values array here.
constexpr const char* kDealColumns =
    "game, deal, contract, score, others_score, doubled, doubled_paid, doubled_against, tricks, king, "
    "queens, diamonds, trix_place";

GameStats readGame(sqlite3_stmt* row) {
    GameStats game;
    game.id = sqlite3_column_int64(row, 0);
    game.playedAt = sqlite3_column_int64(row, 1);
    game.stake = sqlite::columnInt(row, 2);
    game.training = sqlite::columnInt(row, 3);
    game.partner = sqlite::columnInt(row, 4) != 0;
    game.complex = sqlite::columnInt(row, 5) != 0;
    game.win = sqlite::columnInt(row, 6) != 0;
    for (int s = 0; s < kSeatCount; ++s)
        game.totals[static_cast<std::size_t>(s)] = sqlite::columnInt(row, 7 + s);
    game.pointsChange = sqlite::columnInt(row, 11);
    game.pointsAfter = sqlite::columnInt(row, 12);
    game.record = sqlite::columnText(row, 13);
    return game;
}

DealStats readDeal(sqlite3_stmt* row) {
    DealStats deal;
    // Column 0, the game's id, is not kept in the deal; readGames() reads it to find the game the
    // deal belongs to.
    deal.deal = sqlite::columnInt(row, 1);
    deal.contract = sqlite::columnInt(row, 2);
    deal.score = sqlite::columnInt(row, 3);
    deal.othersScore = sqlite::columnInt(row, 4);
    deal.doubled = sqlite::columnInt(row, 5);
    deal.doubledPaid = sqlite::columnInt(row, 6);
    deal.doubledAgainst = sqlite::columnInt(row, 7);
    deal.tricks = sqlite::columnInt(row, 8);
    deal.kingTaken = sqlite::columnInt(row, 9);
    deal.queensTaken = sqlite::columnInt(row, 10);
    deal.diamondsTaken = sqlite::columnInt(row, 11);
    deal.trixPlace = sqlite::columnInt(row, 12);
    return deal;
}

}  // namespace

StatsStore::StatsStore(std::string path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {}

StatsStore::~StatsStore() {
    close();
}

void StatsStore::close() {
    // With statements still open, sqlite3_close_v2 defers the real close until they are finalized,
    // so the order of the two does not matter.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Only marks the connection: the caller may still hold statements or a transaction on it, so
// closing waits for the next open(). The message is read here, before the caller's transaction
// object is destroyed and can run SQL of its own.
bool StatsStore::fail(const char* what) {
    ENGINE_LOG_ERROR("StatsStore: %s failed on %s: %s; the game goes on without its statistics", what,
                     path_.c_str(), db_ ? sqlite3_errmsg(db_) : "cannot open");
    // A lock passes and a damaged table stays damaged; either way the next operation opens afresh.
    broken_ = true;
    return false;
}

std::nullopt_t StatsStore::missing(const char* what) {
    fail(what);
    return std::nullopt;
}

bool StatsStore::open() {
    if (db_ && !broken_) return true;
    close();
    // Cleared before the attempt, because fail() sets it again if opening or migrating goes wrong.
    broken_ = false;
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use one store at
    // the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // SQLite usually hands back a handle even when opening fails; it stays in db_ for the error
    // text and is closed by the next open().
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK)
        return fail("opening the statistics");
    // Set before the migration, so that the migration also waits for another program's lock.
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    if (!RecordSchema::migrate(db_)) return fail("bringing the record database up to date");
    return true;
}

// On false the caller must roll back: if the third deal fails, the game's row and two deals are
// already written in the open transaction.
bool StatsStore::insert(sqlite3* db, const std::string& player, const GameStats& game) {
    sqlite::Statement addGame = sqlite::prepare(
        db, std::string("INSERT INTO stat_games(player, played_at, stake, training, partner, complex, win, "
                        "total0, total1, total2, total3, points_change, points_after, record) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)"));
    if (!addGame) return false;
    sqlite3_stmt* g = addGame.get();
    sqlite::bindText(g, 1, player);
    sqlite3_bind_int64(g, 2, game.playedAt);
    sqlite3_bind_int(g, 3, game.stake);
    sqlite3_bind_int(g, 4, game.training);
    sqlite3_bind_int(g, 5, game.partner ? 1 : 0);
    sqlite3_bind_int(g, 6, game.complex ? 1 : 0);
    sqlite3_bind_int(g, 7, game.win ? 1 : 0);
    for (int s = 0; s < kSeatCount; ++s) sqlite3_bind_int(g, 8 + s, game.totals[static_cast<std::size_t>(s)]);
    sqlite3_bind_int(g, 12, game.pointsChange);
    sqlite3_bind_int(g, 13, game.pointsAfter);
    sqlite::bindText(g, 14, game.record);
    if (sqlite3_step(g) != SQLITE_DONE) return false;
    // Read before the deals go in, since their inserts can change the connection's last row id.
    const sqlite3_int64 id = sqlite3_last_insert_rowid(db);

    sqlite::Statement addDeal =
        sqlite::prepare(db, std::string("INSERT INTO stat_deals(") + kDealColumns +
                                ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    if (!addDeal) return false;
    sqlite3_stmt* d = addDeal.get();
    for (const DealStats& deal : game.deals) {
        // A statement that has been stepped must be reset before it takes new values; on the first
        // pass this does nothing.
        sqlite3_reset(d);
        sqlite3_bind_int64(d, 1, id);
        // In the order of kDealColumns after game: values[0] is bound to ?2 and values[11] to ?13.
        const int values[] = {deal.deal,      deal.contract,    deal.score,          deal.othersScore,
                              deal.doubled,   deal.doubledPaid, deal.doubledAgainst, deal.tricks,
                              deal.kingTaken, deal.queensTaken, deal.diamondsTaken,  deal.trixPlace};
        for (int i = 0; i < 12; ++i) sqlite3_bind_int(d, 2 + i, values[i]);
        if (sqlite3_step(d) != SQLITE_DONE) return false;
    }
    return true;
}

bool StatsStore::save(const std::string& player, const GameStats& game) {
    if (!open()) return false;
    sqlite::Transaction transaction(db_);
    if (!transaction.begun()) return fail("saving a game's statistics");
    if (!insert(db_, player, game)) return fail("saving a game's statistics");
    if (!transaction.commit()) return fail("saving a game's statistics");
    return true;
}

std::optional<std::vector<GameStats>> StatsStore::games(const std::string& player) {
    // A negative limit means all games, oldest first.
    return readGames(player, -1, true);
}

std::optional<std::vector<GameStats>> StatsStore::recentGames(const std::string& player, int limit) {
    // Raised to 0 because readGames() takes a negative limit as no limit: a limit of -5 gives an
    // empty list, not the whole history.
    return readGames(player, std::max(0, limit), false);
}

std::optional<std::vector<GameStats>> StatsStore::readGames(const std::string& player, int limit,
                                                            bool withDeals) {
    // A failure gives nullopt, while a player without games gives an empty list.
    if (!open()) return std::nullopt;
    // One read transaction, so that the games and their deals are of the same moment.
    if (!sqlite::exec(db_, "BEGIN")) return missing("reading the statistics");
    // Ends the read on each return below. It is declared before the statements and so destroyed
    // after them: they are finalized first, then COMMIT runs.
    struct EndRead {
        sqlite3* db;
        ~EndRead() { sqlite::exec(db, "COMMIT"); }
    } endRead{db_};

    const bool newestFirst = limit >= 0;
    sqlite::Statement select = sqlite::prepare(db_, std::string("SELECT ") + kGameColumns +
                                                        " FROM stat_games WHERE player = ?1 ORDER BY id " +
                                                        (newestFirst ? "DESC LIMIT ?2" : "ASC"));
    if (!select) return missing("reading the statistics");
    sqlite::bindText(select.get(), 1, player);
    if (newestFirst) sqlite3_bind_int(select.get(), 2, limit);
    std::vector<GameStats> games;
    // Holds positions, not pointers, because the vector may move its elements as it grows.
    std::map<std::int64_t, std::size_t> byId;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        games.push_back(readGame(select.get()));
        byId[games.back().id] = games.size() - 1;
    }
    // The loop stops at anything that is not a row. Only SQLITE_DONE means the list is complete;
    // after an error the rows read so far are dropped.
    if (step != SQLITE_DONE) return missing("reading the statistics");
    if (!withDeals) return games;

    sqlite::Statement deals = sqlite::prepare(
        db_, std::string("SELECT ") + kDealColumns +
                 " FROM stat_deals WHERE game IN (SELECT id FROM stat_games WHERE player = ?1) "
                 "ORDER BY game, deal");
    if (!deals) return missing("reading the statistics");
    sqlite::bindText(deals.get(), 1, player);
    while ((step = sqlite3_step(deals.get())) == SQLITE_ROW) {
        const auto found = byId.find(sqlite3_column_int64(deals.get(), 0));
        // The query sorts by deal within a game, so appending keeps the deals in order. A deal
        // whose game was not read is skipped.
        if (found != byId.end()) games[found->second].deals.push_back(readDeal(deals.get()));
    }
    if (step != SQLITE_DONE) return missing("reading the statistics");
    return games;
}

bool StatsStore::reset(const std::string& player) {
    if (!open()) return false;
    sqlite::Transaction transaction(db_);
    if (!transaction.begun()) return fail("resetting the statistics");
    sqlite::Statement deals = sqlite::prepare(
        db_, "DELETE FROM stat_deals WHERE game IN (SELECT id FROM stat_games WHERE player = ?1)");
    sqlite::Statement games = sqlite::prepare(db_, "DELETE FROM stat_games WHERE player = ?1");
    if (!deals || !games) return fail("resetting the statistics");
    sqlite::bindText(deals.get(), 1, player);
    sqlite::bindText(games.get(), 1, player);
    // The deals go first: their subquery finds them through the player's rows in stat_games, and
    // would match nothing once those were deleted.
    if (sqlite3_step(deals.get()) != SQLITE_DONE || sqlite3_step(games.get()) != SQLITE_DONE)
        return fail("resetting the statistics");
    if (!transaction.commit()) return fail("resetting the statistics");
    return true;
}

// Deals refer to the game's id, not to the player, so they follow without being touched. The
// single UPDATE is atomic by itself. Games already under the target stay, and the two sets merge;
// having nothing to move also counts as success.
bool StatsStore::moveGames(const std::string& from, const std::string& to) {
    if (!open()) return false;
    sqlite::Statement move = sqlite::prepare(db_, "UPDATE stat_games SET player = ?2 WHERE player = ?1");
    if (!move) return fail("filing the local player's statistics");
    sqlite::bindText(move.get(), 1, from);
    sqlite::bindText(move.get(), 2, to);
    if (sqlite3_step(move.get()) != SQLITE_DONE) return fail("filing the local player's statistics");
    return true;
}
