/*
 * Moves a node's opacity in a straight line from its value when the action starts to the target.
 */
#include "engine/gfx/fade_to.h"

#include <cmath>

#include "engine/gfx/node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

void FadeTo::onStart() {
    IntervalAction::onStart();
    start_ = getTarget()->getOpacity();
}

void FadeTo::update(float progress) {
    // Going from 255 to 0, progress 0.25 gives 191.25, which is set as 191.
    const float value =
        static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * progress;
    getTarget()->setOpacity(progress >= 1.0f ? end_ : static_cast<std::uint8_t>(std::lround(value)));
}

}  // namespace engine
