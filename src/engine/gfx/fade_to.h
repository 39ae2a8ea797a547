#pragma once
// Changes a node's opacity to a value over a duration; FadeIn goes to 255, FadeOut to 0.
//
//   bubble->runAction(engine::Sequence::create(engine::FadeIn::create(1), engine::FadeOut::create(1)));

#include <cstdint>

#include "engine/gfx/action.h"

namespace engine {

class FadeTo : public IntervalAction {
  public:
    static FadeTo* create(float duration, std::uint8_t opacity);

  protected:
    FadeTo(float duration, std::uint8_t opacity) : IntervalAction(duration), end_(opacity) {}
    void onStart() override;
    void update(float progress) override;
    [[nodiscard]] bool isMotion() const override { return true; }

  private:
    std::uint8_t start_ = 255;
    std::uint8_t end_;
};

}  // namespace engine
