/*
 * Runs several actions side by side on one target. advance() gives the full time step to each
 * action that is not done yet, and finishes once all of them are. With no actions it finishes at
 * its first advance() and hands back the whole step.
 */
#include "engine/gfx/spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::vector<Action*> actions) {
    auto* action = new Spawn(std::move(actions));
    action->autorelease();
    return action;
}

Spawn::Spawn(std::vector<Action*> actions) {
    for (Action* action : actions) {
        if (action) actions_.emplace_back(action);
    }
}

double Spawn::getDuration() const {
    double longest = 0;
    for (const auto& action : actions_) longest = std::max(longest, action->getDuration());
    return longest;
}

void Spawn::onStart() {
    for (auto& action : actions_) action->startWithTarget(getTarget());
}

void Spawn::onStop() {
    for (auto& action : actions_) action->stop();
}

double Spawn::advance(double dt) {
    double left = dt;
    bool allDone = true;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        RefPtr<Action> action = actions_[i];
        // The smallest leftover belongs to the action that ended last: with dt 0.1 and leftovers
        // of 0.08 and 0.03, the spawn returns 0.03. Actions done in an earlier step are skipped
        // and do not affect it.
        if (!action->isDone()) left = std::min(left, action->step(dt));
        // A callback run by the step may have stopped the whole spawn, so the remaining actions
        // must not be stepped.
        if (isDone()) return 0;
        allDone = allDone && action->isDone();
    }
    if (!allDone) return 0;
    finish();
    return left;
}

}  // namespace engine
