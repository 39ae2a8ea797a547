/*
 * Places the node at its start plus a share of the vector.
 */
#include "engine/gfx/move_by.h"

#include "engine/gfx/node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

void MoveBy::onStart() {
    IntervalAction::onStart();
    start_ = getTarget()->getPosition();
}

void MoveBy::update(float progress) {
    // Computed from the start, so rounding does not add up over the steps.
    getTarget()->setPosition(start_ + delta_ * progress);
}

}  // namespace engine
