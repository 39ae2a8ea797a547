#pragma once
// Plays an animation on a sprite: frame i is shown from i x delay until (i + 1) x delay.
//
//   sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));

#include "engine/gfx/action.h"
#include "engine/gfx/animation.h"

namespace engine {

// Index of the frame shown at a progress in [0, 1] of an animation of frameCount frames and loops.
[[nodiscard]] std::size_t animationFrameAt(float progress, std::size_t frameCount, unsigned loops);

class Animate : public IntervalAction {
  public:
    static Animate* create(Animation* animation);
    [[nodiscard]] Animation* getAnimation() const { return animation_.get(); }

  protected:
    explicit Animate(Animation* animation)
        : IntervalAction(animation->getDuration()), animation_(animation) {}
    void update(float progress) override;

  private:
    RefPtr<Animation> animation_;
    std::size_t shown_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
