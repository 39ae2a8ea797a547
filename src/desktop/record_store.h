#pragma once
// The desktop game's record database (SQLite): the local profile and every player's record, the
// top-ten list read from it. Every value goes in through bound parameters. A database that is
// damaged or locked by another program is logged and the operation fails (nullopt or false); the
// next operation tries again, so the game goes on without the record and never crashes.
//
//   RecordStore store(FileUtils::getWritablePath() + "records.db");
//   store.save(id, win, lose, streak, points, "2024-05-01");

#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/player_record.h"

class RecordStore {
  public:
    explicit RecordStore(std::string path);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The record of the local profile, created on first use with an id from newId(), the given
    // name, an empty record and lastSeen as its date.
    std::optional<PlayerRecord> localProfile(const std::string& name,
                                             const std::function<std::string()>& newId,
                                             const std::string& lastSeen);
    std::optional<PlayerRecord> load(const std::string& id);
    // Writes the record and its date in one transaction; a player not yet known is added.
    bool save(const std::string& id, int win, int lose, int streak, int points, const std::string& lastSeen);
    // Up to limit records, most points first (then most wins, then by name).
    std::optional<std::vector<PlayerRecord>> topScores(int limit);

    [[nodiscard]] const std::string& path() const { return path_; }

  private:
    bool open();
    void close();
    // Log the failure and mark the connection for reopening; false or nullopt for the caller to return.
    bool fail(const char* what);
    std::nullopt_t missing(const char* what);

    std::string path_;
    sqlite3* db_ = nullptr;
    bool broken_ = false;  // the last operation failed: reopen before the next
};
