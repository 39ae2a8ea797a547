#pragma once
// The player's statistics, kept in the record database of the writable folder ("records.db"): every
// finished game, ranked or training, signed in or not. A game is filed under the signed-in user's id;
// signed out, under the id that last signed in on this device; on a device where nobody has signed in
// yet, under the local player, whose games pass to the first user who signs in.
//
// A game's statistics are written in one transaction with its result. recordGame runs the result's
// saving inside it: a Java side that keeps the result in the same database (the desktop's) takes the
// game with takePendingGame() and writes both at once; otherwise the game is written by itself as soon
// as the result is saved. A database that fails is logged and the game goes on without statistics.
//
//   Statistics::recordGame(counter.game(), [&] { win ? Game::winGame() : Game::loseGame(); });
//   std::optional<std::vector<GameStats>> games = Statistics::games();

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stats/game_stats.h"

class StatsStore;

class Statistics {
  public:
    Statistics() = delete;

    static constexpr const char* kLocalPlayer = "local";

    // Whose statistics are kept and shown now.
    [[nodiscard]] static std::string player();
    // Records the finished game: its result is saved by saveResult (may be empty: a training game),
    // then the game's points are read from the user's record and the game is written, unless the Java
    // side took it along with the result. False when nothing was written (logged).
    static bool recordGame(GameStats game, const std::function<void()>& saveResult);
    // The points the user had before the game now beginning took its stake: the points now, and the
    // stake the start of the game took (claimed once).
    static void gameStarting();
    // The player's games, oldest first, with their deals; nullopt when they cannot be read (logged).
    [[nodiscard]] static std::optional<std::vector<GameStats>> games();
    // The player's newest games, newest first, without their deals.
    [[nodiscard]] static std::optional<std::vector<GameStats>> recentGames(int limit);
    // Forgets every game of the player.
    static bool reset();

    struct PendingGame {
        std::string player;
        GameStats game;
    };
    // For a Java side that saves the result into the record database: the game whose result is being
    // saved, with its points, handed over once. Nullopt outside recordGame's saving.
    [[nodiscard]] static std::optional<PendingGame> takePendingGame();

    // The database file; empty (the default) means records.db in the writable folder.
    static void setDatabasePath(std::string path);
    [[nodiscard]] static std::string databasePath();
    // Closes the database (tests: before removing its folder).
    static void close();

  private:
    static StatsStore& store();
    static void fillPoints(GameStats& game);
};
