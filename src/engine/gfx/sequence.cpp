/*
 * Runs a list of actions one at a time on the sequence's own target. onStart() starts the first,
 * and advance() steps the current one, moving current_ on and starting the next whenever one is
 * done. Null actions are dropped on construction, and an empty sequence finishes at its first
 * advance(), handing back all its time.
 */
#include "engine/gfx/sequence.h"

namespace engine {

Sequence* Sequence::create(std::vector<Action*> actions) {
    auto* action = new Sequence(std::move(actions));
    action->autorelease();
    return action;
}

Sequence::Sequence(std::vector<Action*> actions) {
    for (Action* action : actions) {
        if (action) actions_.emplace_back(action);
    }
}

double Sequence::getDuration() const {
    double total = 0;
    for (const auto& action : actions_) total += action->getDuration();
    return total;
}

void Sequence::onStart() {
    current_ = 0;
    if (!actions_.empty()) actions_.front()->startWithTarget(getTarget());
}

void Sequence::onStop() {
    // Once the last action has ended, current_ equals the list's size and nothing is left to stop.
    if (current_ < actions_.size()) actions_[current_]->stop();
}

double Sequence::advance(double dt) {
    double left = dt;
    while (current_ < actions_.size()) {
        RefPtr<Action> action = actions_[current_];
        // The unused time feeds the next action in the same call: with dt 0.1 and 0.03 needed to
        // end this one, the next is stepped by 0.07.
        left = action->step(left);
        if (isDone()) return 0;  // a callback inside stopped the whole sequence
        if (!action->isDone()) return 0;
        if (++current_ == actions_.size()) break;
        actions_[current_]->startWithTarget(getTarget());
    }
    finish();
    return left;
}

}  // namespace engine
