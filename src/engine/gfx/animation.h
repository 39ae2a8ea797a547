#pragma once
// A list of sprite frames shown one after another, each for the same time.
//
//   std::vector<engine::SpriteFrame*> frames = ...;
//   auto* animation = engine::Animation::create(frames, 0.1f);
//   sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));

#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/sprite_frame.h"

namespace engine {

class Animation : public Ref {
  public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                             unsigned loops = 1);
    [[nodiscard]] const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    [[nodiscard]] float getDelayPerUnit() const { return delay_; }
    [[nodiscard]] unsigned getLoops() const { return loops_; }
    [[nodiscard]] double getDuration() const {
        return static_cast<double>(delay_) * static_cast<double>(frames_.size()) * loops_;
    }

  protected:
    ~Animation() override = default;

  private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
};

}  // namespace engine
