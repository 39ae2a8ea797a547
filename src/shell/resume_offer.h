#pragma once
// The saved game found at launch. The state file is read once as the app launches: an unfinished
// game is held here for the main menu to offer (or, with --resume, to take up at once); a game
// whose end was saved but whose record had not yet moved to the kept games is finished now: its
// record moves, and a ranked game's result is saved, once.
//
//   ResumeOffer::checkAtLaunch();
//   if (const GameRecord* game = ResumeOffer::pending()) showResumePopup();

#include <optional>

#include "record/game_record.h"

namespace engine {
class Scene;
}

class ResumeOffer {
  public:
    ResumeOffer() = delete;

    static void checkAtLaunch();
    // The unfinished game still to be offered; null when there is none or it was answered.
    [[nodiscard]] static const GameRecord* pending();
    // Takes the game up: its table, rebuilt, as a scene (null when it cannot be); the stake of a
    // ranked game lives only as long as the game, so the new run takes it for it, once.
    [[nodiscard]] static engine::Scene* resume();
    // Starts anew: the unfinished game is kept among the games, marked unfinished.
    static void discard();
    static void clear() { pending_.reset(); }

  private:
    static std::optional<GameRecord> pending_;
};
