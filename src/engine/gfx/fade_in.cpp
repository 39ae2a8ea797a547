/*
 * Allocates a fade towards opacity 255 and returns it already autoreleased.
 */
#include "engine/gfx/fade_in.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
