#pragma once
// Turns a node to an angle (degrees, clockwise) over a duration, the short way round.
//
//   card->runAction(engine::RotateTo::create(0.5f, 90));

#include "engine/gfx/action.h"

namespace engine {

class RotateTo : public IntervalAction {
  public:
    static RotateTo* create(float duration, float degrees);

  protected:
    RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}
    void onStart() override;
    void update(float progress) override;
    [[nodiscard]] bool isMotion() const override { return true; }

  private:
    float start_ = 0;
    float turn_ = 0;
    float end_;
};

}  // namespace engine
