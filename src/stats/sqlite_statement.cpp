/*
 * Thin wrappers over the SQLite C API that turn its result codes into a null Statement or false. A
 * Transaction begins in its constructor and ends by commit, or by the rollback in its destructor.
 */
#include "stats/sqlite_statement.h"

#include <algorithm>
#include <climits>

namespace sqlite {

Statement prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so text may go away before the statement is
    // stepped.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // Fetch the text before its byte count: this call may convert the value, which changes the
    // length. An SQL NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

int columnInt(sqlite3_stmt* statement, int column) {
    return static_cast<int>(
        std::clamp<sqlite3_int64>(sqlite3_column_int64(statement, column), INT_MIN, INT_MAX));
}

bool queryInt(sqlite3* db, const std::string& sql, std::int64_t& out) {
    Statement statement = prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    out = sqlite3_column_int64(statement.get(), 0);
    return true;
}

bool exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

Transaction::Transaction(sqlite3* db) : db_(db) {
    begun_ = exec(db_, "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (begun_) exec(db_, "ROLLBACK");
}

bool Transaction::commit() {
    // After a failed COMMIT begun_ stays set, so the destructor still rolls back.
    if (!begun_ || !exec(db_, "COMMIT")) return false;
    begun_ = false;
    return true;
}

}  // namespace sqlite
