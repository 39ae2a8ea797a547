/*
 * Slides a node between the position read in onStart and a fixed end.
 */
#include "engine/gfx/move_to.h"

#include "engine/gfx/node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

void MoveTo::onStart() {
    IntervalAction::onStart();
    start_ = getTarget()->getPosition();
}

void MoveTo::update(float progress) {
    // The final step uses the end itself, free of rounding.
    getTarget()->setPosition(progress >= 1.0f ? end_ : start_ + (end_ - start_) * progress);
}

}  // namespace engine
