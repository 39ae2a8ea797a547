/*
 * Builds the frame list, dropping null frames and turning a delay that is not positive into 0 and
 * zero loops into 1, so the duration is never negative.
 */
#include "engine/gfx/animation.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) {
        if (frame) animation->frames_.emplace_back(frame);
    }
    animation->delay_ = delayPerFrame > 0 ? delayPerFrame : 0;
    animation->loops_ = loops > 0 ? loops : 1;
    animation->autorelease();
    return animation;
}

}  // namespace engine
