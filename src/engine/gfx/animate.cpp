/*
 * Turns an action's progress into a frame index and puts that frame on the target sprite; a target
 * that is not a Sprite is left alone.
 */
#include "engine/gfx/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/gfx/sprite.h"

namespace engine {

std::size_t animationFrameAt(float progress, std::size_t frameCount, unsigned loops) {
    if (frameCount == 0) return 0;
    const double units = static_cast<double>(frameCount) * std::max(1u, loops);
    // A small margin so that 0.1 s frames at a 1/60 s step change on the frame where they are due.
    const auto unit = static_cast<std::size_t>(std::floor(progress * units + 1e-4));
    // Without this, the end would wrap round to frame 0.
    if (progress >= 1.0f) return frameCount - 1;
    return unit % frameCount;
}

Animate* Animate::create(Animation* animation) {
    if (!animation || animation->getFrames().empty()) {
        ENGINE_LOG_ERROR("Animate: no animation or no frames");
        return nullptr;
    }
    auto* action = new Animate(animation);
    action->autorelease();
    return action;
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite) return;
    const auto& frames = animation_->getFrames();
    const std::size_t index = animationFrameAt(progress, frames.size(), animation_->getLoops());
    // The sprite's own frame is compared too, since other code may have changed it meanwhile.
    if (index == shown_ && sprite->getSpriteFrame() == frames[index].get()) return;
    shown_ = index;
    sprite->setSpriteFrame(frames[index].get());
}

}  // namespace engine
