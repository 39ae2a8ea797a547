/*
 * Makes a fade towards opacity 0; after autorelease, callers owe no release.
 */
#include "engine/gfx/fade_out.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut(duration);
    action->autorelease();
    return action;
}

}  // namespace engine
