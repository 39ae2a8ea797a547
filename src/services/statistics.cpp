/*
 * Files games under the current player in one store that is opened on first use. gameStarting()
 * notes the points before the stake. recordGame() parks the game in the shared state while
 * saveResult runs, so that takePendingGame(), called from inside it, can take the game; what is
 * left afterwards is written here. Saving and both kinds of reading first pass the local player's
 * games to a known user.
 */
#include "services/statistics.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "services/game.h"
#include "services/user_id.h"
#include "stats/stats_store.h"

namespace {

struct State {
    std::string configuredPath;
    std::unique_ptr<StatsStore> store;
    std::optional<Statistics::PendingGame> pending;  // during recordGame's saving of the result
    int pointsBeforeStake = 0;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

std::string Statistics::databasePath() {
    const State& s = state();
    return s.configuredPath.empty() ? engine::FileUtils::getWritablePath() + "records.db" : s.configuredPath;
}

void Statistics::setDatabasePath(std::string path) {
    close();
    state().configuredPath = std::move(path);
}

void Statistics::close() {
    state().store.reset();
}

StatsStore& Statistics::store() {
    State& s = state();
    const std::string path = databasePath();
    // The writable folder may change (tests); the store follows it.
    if (!s.store || s.store->path() != path) s.store = std::make_unique<StatsStore>(path);
    return *s.store;
}

std::string Statistics::player() {
    if (!Game::userId.empty()) return Game::userId;
    const std::string stored = engine::UserDefault::getString("userid");
    if (!stored.empty() && isStorableUserId(stored)) return stored;
    return kLocalPlayer;
}

void Statistics::gameStarting() {
    state().pointsBeforeStake = Game::points + Game::claimStake();
}

// With 90 points and a stake of 10 at the start, 100 was noted; ending on 120 gives a change of
// 20. An unranked game always gets 0.
void Statistics::fillPoints(GameStats& game) {
    game.pointsAfter = Game::points;
    game.pointsChange = game.ranked() ? Game::points - state().pointsBeforeStake : 0;
}

bool Statistics::recordGame(GameStats game, const std::function<void()>& saveResult) {
    State& s = state();
    // The player is fixed before saveResult runs, so the game keeps its owner whatever that call
    // changes.
    const std::string who = player();
    s.pending = PendingGame{who, std::move(game)};
    if (saveResult) saveResult();
    std::optional<PendingGame> left = std::move(s.pending);
    // Moving from an optional leaves it engaged, so it must be emptied by hand or a later
    // takePendingGame() would return a hollow game.
    s.pending.reset();
    if (!left) return true;  // written with the result
    // The points are read only now, after saveResult has had its chance to change them.
    fillPoints(left->game);
    if (who != kLocalPlayer) store().moveGames(kLocalPlayer, who);
    return store().save(who, left->game);
}

std::optional<Statistics::PendingGame> Statistics::takePendingGame() {
    State& s = state();
    if (!s.pending) return std::nullopt;
    std::optional<PendingGame> taken = std::move(s.pending);
    s.pending.reset();
    // The points are read at this moment, so a caller must update Game::points before it takes the
    // game.
    fillPoints(taken->game);
    return taken;
}

std::optional<std::vector<GameStats>> Statistics::games() {
    const std::string who = player();
    if (who != kLocalPlayer) store().moveGames(kLocalPlayer, who);
    return store().games(who);
}

std::optional<std::vector<GameStats>> Statistics::recentGames(int limit) {
    const std::string who = player();
    if (who != kLocalPlayer) store().moveGames(kLocalPlayer, who);
    return store().recentGames(who, limit);
}

bool Statistics::reset() {
    const bool done = store().reset(player());
    ENGINE_LOG_INFO("Statistics: %s", done ? "reset" : "could not be reset");
    return done;
}
