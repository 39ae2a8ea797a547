#pragma once
// Small owners for SQLite: a prepared statement that is finalized with its scope, and a transaction
// that rolls back unless committed. Every value goes in through bound parameters.
//
//   Transaction transaction(db);
//   Statement insert = prepare(db, "INSERT INTO stat_games(player) VALUES (?1)");
//   bindText(insert.get(), 1, player);
//   if (sqlite3_step(insert.get()) != SQLITE_DONE || !transaction.commit()) return false;

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>

namespace sqlite {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Null when the statement does not prepare (sqlite3_errmsg tells why).
Statement prepare(sqlite3* db, const std::string& sql);
void bindText(sqlite3_stmt* statement, int index, const std::string& text);
std::string columnText(sqlite3_stmt* statement, int column);
// The column's integer, clamped to int.
int columnInt(sqlite3_stmt* statement, int column);
// The first column of the first row of a query that gives one integer ("PRAGMA user_version");
// false when it fails.
bool queryInt(sqlite3* db, const std::string& sql, std::int64_t& out);
bool exec(sqlite3* db, const std::string& sql);

class Transaction {
  public:
    explicit Transaction(sqlite3* db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    [[nodiscard]] bool begun() const { return begun_; }
    bool commit();

  private:
    sqlite3* db_;
    bool begun_ = false;
};

}  // namespace sqlite
