#pragma once
// Where games are kept on disk. The game in progress is the state folder's game.jsonl
// ($XDG_STATE_HOME/trix/, else ~/.local/state/trix/), written as it goes; a finished game's record,
// or one given up, moves to the data folder's games/ ($XDG_DATA_HOME/trix/games/), one file per
// game named by its date and seed, of which the newest 1,000 are kept.
//
//   SavedGames::State state = SavedGames::loadState();
//   if (state.kind == SavedGames::State::Unfinished) offerToResume(state.record);

#include <cstdint>
#include <ctime>
#include <string>

#include "record/game_record.h"

class SavedGames {
  public:
    SavedGames() = delete;

    static constexpr std::size_t kKeptGames = 1000;

    struct State {
        enum Kind { None, Unfinished, Finished };
        Kind kind = None;
        GameRecord record;
    };

    // The state file of the game in progress.
    [[nodiscard]] static std::string statePath();
    // The folder of kept games, with a trailing '/', created when first asked for.
    [[nodiscard]] static std::string gamesFolder();

    // What the state file holds. A file that is not one whole game that the game itself would play
    // (not JSON, a card that is not in its hand, a deal that is not its srand's) is moved aside as
    // game.jsonl.broken with a log line, and None is returned.
    [[nodiscard]] static State loadState();
    // Moves the state file into the kept games, marked unfinished unless `finished`, and removes the
    // oldest kept games beyond 1,000. The new path, or empty with a log line when it cannot move.
    static std::string archiveState(const RecordSetup& setup, bool finished);
    // The kept game's file name: date and time (UTC), seed, and -unfinished for a game given up.
    [[nodiscard]] static std::string archiveName(std::time_t when, std::int64_t seed, bool finished);
    // Removes the oldest kept games (by name, which begins with the date) beyond kKeptGames.
    static void pruneGames();
};
