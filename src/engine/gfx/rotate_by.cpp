/*
 * Adds a growing share of a fixed turn to the node's starting angle.
 */
#include "engine/gfx/rotate_by.h"

#include "engine/gfx/node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy(duration, degrees);
    action->autorelease();
    return action;
}

void RotateBy::onStart() {
    IntervalAction::onStart();
    start_ = getTarget()->getRotation();
}

void RotateBy::update(float progress) {
    // From 30 with a turn of 180, progress 0.5 gives 120.
    getTarget()->setRotation(start_ + turn_ * progress);
}

}  // namespace engine
