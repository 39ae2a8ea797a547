#pragma once
// The desktop game's record database (SQLite): the local profile (whether it is signed in) and every
// player's record, the top-ten list read from it. Every value goes in through bound parameters. A
// database that another program (another copy of the game) holds is waited for up to a busy timeout
// of seconds; one still busy after it, or damaged, or that cannot be opened, is logged and the
// operation fails (nullopt or false), lastFailure() telling a busy database from an unavailable
// one. The next operation tries again, so the game goes on and never crashes.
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
    enum class Failure {
        None,         // the last operation succeeded
        Busy,         // another program held the database past the busy timeout
        Unavailable,  // it cannot be opened, or is damaged
    };
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    explicit RecordStore(std::string path, int busyTimeoutMs = kDefaultBusyTimeoutMs);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Marks the local profile signed in and returns its record. The profile is created on first use
    // with an id from newId(); its player row, when missing, is made anew with the given name, an
    // empty record and lastSeen as its date.
    std::optional<PlayerRecord> signInLocalProfile(const std::string& name,
                                                   const std::function<std::string()>& newId,
                                                   const std::string& lastSeen);
    // Whether the local profile is signed in (false when there is none); nullopt on failure.
    std::optional<bool> isSignedIn();
    bool setSignedIn(bool signedIn);
    // The local profile's id; nullopt when there is none (lastFailure() is None) or on failure.
    std::optional<std::string> localProfileId();
    // Nullopt when there is no such player (lastFailure() is None) or on failure.
    std::optional<PlayerRecord> load(const std::string& id);
    // Writes the record and its date in one transaction; a player not yet known is added, named
    // nameIfNew.
    bool save(const std::string& id, int win, int lose, int streak, int points, const std::string& lastSeen,
              const std::string& nameIfNew = {});
    // The same, with alongside(db) run inside the record's transaction (the game's statistics, written
    // with its result), in a savepoint of its own: when it fails (logged), what it wrote is undone and
    // the record is saved without it.
    bool save(const std::string& id, int win, int lose, int streak, int points, const std::string& lastSeen,
              const std::string& nameIfNew, const std::function<bool(sqlite3*)>& alongside);
    // Up to limit records, most points first (then most wins, then by name).
    std::optional<std::vector<PlayerRecord>> topScores(int limit);

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] Failure lastFailure() const { return failure_; }

  private:
    bool open();
    // Brings a database of an earlier version to the current schema.
    bool migrate();
    // Runs alongside in a savepoint of the open transaction; false only when the savepoint fails.
    bool saveAlongside(const std::function<bool(sqlite3*)>& alongside);
    void close();
    // Log the failure and mark the connection for reopening; false or nullopt for the caller to return.
    bool fail(const char* what);
    std::nullopt_t missing(const char* what);

    std::string path_;
    int busyTimeoutMs_;
    Failure failure_ = Failure::None;
    sqlite3* db_ = nullptr;
    bool broken_ = false;  // the last operation failed: reopen before the next
};
