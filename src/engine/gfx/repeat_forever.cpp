#include "engine/gfx/repeat_forever.h"

namespace engine {

RepeatForever* RepeatForever::create(Action* action) {
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

double RepeatForever::advance(double dt) {
    double left = dt;
    // An action without duration restarts once per frame, never in a loop within one frame.
    const bool instant = action_->getDuration() <= 0.0;
    for (;;) {
        left = action_->step(left);
        if (isDone() || !action_->isDone()) return 0;
        action_->startWithTarget(getTarget());
        if (instant) return 0;
        if (left <= 0.0) {
            action_->step(0);  // the new round's first state shows on the frame it begins
            return 0;
        }
    }
}

}  // namespace engine
