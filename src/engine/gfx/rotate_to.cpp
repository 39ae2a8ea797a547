/*
 * Turns a node to a set angle by at most half a circle.
 */
#include "engine/gfx/rotate_to.h"

#include <cmath>

#include "engine/gfx/node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo(duration, degrees);
    action->autorelease();
    return action;
}

void RotateTo::onStart() {
    IntervalAction::onStart();
    start_ = getTarget()->getRotation();
    // From 350 to 10 the remainder is -340, which becomes +20.
    float turn = std::fmod(end_ - start_, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    turn_ = turn;
}

void RotateTo::update(float progress) {
    // Ends on end_ itself, since start_ + turn_ may be whole turns away (370 against 10).
    getTarget()->setRotation(progress >= 1.0f ? end_ : start_ + turn_ * progress);
}

}  // namespace engine
