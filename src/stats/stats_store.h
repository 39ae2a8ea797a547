#pragma once
// The statistics in the record database: every finished game of a player with its deals, written in
// one transaction with the game's result, read back in the order they were played, and reset.
// A database that cannot be opened, that another program holds past the busy timeout, or whose
// statistics tables are damaged is logged and the operation fails (false or nullopt); the next
// operation tries again, and the game goes on without its statistics.
//
//   StatsStore store(FileUtils::getWritablePath() + "records.db");
//   store.save("local", counter.game());
//   std::optional<std::vector<GameStats>> games = store.games("local");

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "stats/game_stats.h"

class StatsStore {
  public:
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    explicit StatsStore(std::string path, int busyTimeoutMs = kDefaultBusyTimeoutMs);
    ~StatsStore();
    StatsStore(const StatsStore&) = delete;
    StatsStore& operator=(const StatsStore&) = delete;

    // Adds the game and its deals under the player, all or nothing.
    bool save(const std::string& player, const GameStats& game);
    // Writes the game and its deals through a connection of someone else's, inside the transaction it
    // holds open (the desktop's record store saving the game's result). The schema must be current.
    static bool insert(sqlite3* db, const std::string& player, const GameStats& game);
    // The player's games, oldest first, each with its deals.
    std::optional<std::vector<GameStats>> games(const std::string& player);
    // The player's newest games (at most limit), newest first, without their deals.
    std::optional<std::vector<GameStats>> recentGames(const std::string& player, int limit);
    // Forgets every game of the player.
    bool reset(const std::string& player);
    // Files the games of one player under another (the local player's, once someone signs in).
    bool moveGames(const std::string& from, const std::string& to);

    [[nodiscard]] const std::string& path() const { return path_; }

  private:
    bool open();
    void close();
    bool fail(const char* what);
    std::nullopt_t missing(const char* what);
    std::optional<std::vector<GameStats>> readGames(const std::string& player, int limit, bool withDeals);

    std::string path_;
    int busyTimeoutMs_;
    sqlite3* db_ = nullptr;
    bool broken_ = false;  // the last operation failed: reopen before the next
};
