/*
 * Holds at most one unfinished game between launch and the player's answer. checkAtLaunch() fills
 * pending_ from the saved state, and resume() or discard() empties it, so the game is answered
 * once.
 */
#include "shell/resume_offer.h"

#include "engine/base/log.h"
#include "services/game.h"
#include "services/saved_games.h"
#include "table/game_scene.h"

std::optional<GameRecord> ResumeOffer::pending_;

void ResumeOffer::checkAtLaunch() {
    pending_.reset();
    SavedGames::State state = SavedGames::loadState();
    if (state.kind == SavedGames::State::Unfinished) {
        pending_ = std::move(state.record);
        return;
    }
    if (state.kind != SavedGames::State::Finished) return;
    // The end was written, then the run stopped before the record moved; the result, saved only
    // after the move, was not saved either.
    SavedGames::archiveState(state.record.setup, true);
    if (state.record.setup.stake == 0) return;
    const int mode = Game::gameMode;
    // The stake serves as the mode while the result is saved, then the former mode returns.
    Game::gameMode = state.record.setup.stake;
    if (state.record.events.back().win) {
        Game::winGame();
    } else {
        Game::loseGame();
    }
    Game::gameMode = mode;
    ENGINE_LOG_INFO("ResumeOffer: the result of the last ranked game is saved now");
}

const GameRecord* ResumeOffer::pending() {
    return pending_ ? &*pending_ : nullptr;
}

engine::Scene* ResumeOffer::resume() {
    if (!pending_) return nullptr;
    const GameRecord record = std::move(*pending_);
    // Emptied before the rebuild, so a game that fails to open is not offered again.
    pending_.reset();
    engine::Scene* scene = GameScene::createResumedScene(record);
    if (!scene) {
        SavedGames::archiveState(record.setup, false);
        return nullptr;
    }
    // Taken only once the scene exists, so a failed rebuild costs no stake.
    if (record.setup.stake != 0) Game::takeStake();
    return scene;
}

void ResumeOffer::discard() {
    if (!pending_) return;
    SavedGames::archiveState(pending_->setup, false);
    pending_.reset();
}
