#pragma once
// The level of the computer players, chosen in the settings and kept in the key-value store as
// "computerLevel" ("standard" or "strong"). Ranked games (public and expert) are always played
// against the standard level, so that every ranked result, old and new, was won against the same
// opponents and the points and the leaderboard stay comparable; the choice applies to training.
//
//   GameScene: controller->setSeatLevel(seat, ComputerLevelSetting::levelForGame(Game::gameMode));

#include <string>

#include "ai/level_factory.h"

class ComputerLevelSetting {
  public:
    ComputerLevelSetting() = delete;

    [[nodiscard]] static LevelKind level();
    static void setLevel(LevelKind kind);
    // Standard, strong, standard, ...
    static void setNextLevel();
    // The level the computer seats play at in a game of `gameMode` (0 training, 10 public, 20 expert).
    [[nodiscard]] static LevelKind levelForGame(int gameMode);
    // Hints are given only where the strong level may play: never in a ranked game.
    [[nodiscard]] static bool hintsAllowed(int gameMode) { return gameMode == 0; }
    // The localized name of the current level.
    [[nodiscard]] static std::string levelName();
};
