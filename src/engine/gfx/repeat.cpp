/*
 * Plays one action for times_ rounds, handing the time a finished round leaves over to the next
 * within the same frame.
 */
#include "engine/gfx/repeat.h"

namespace engine {

Repeat* Repeat::create(Action* action, std::uint32_t times) {
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

void Repeat::onStart() {
    done_ = 0;
    if (times_ > 0) action_->startWithTarget(getTarget());
}

double Repeat::advance(double dt) {
    double left = dt;
    while (done_ < times_) {
        left = action_->step(left);
        // If the step ended this Repeat itself, no further round may start.
        if (isDone()) return 0;
        if (!action_->isDone()) return 0;
        if (++done_ == times_) break;
        action_->startWithTarget(getTarget());
    }
    finish();
    return left;
}

}  // namespace engine
