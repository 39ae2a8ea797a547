#pragma once
// Turns a node by an angle (degrees, clockwise; negative turns anticlockwise) over a duration.
//
//   card->runAction(engine::RotateBy::create(0.25f, 180));

#include "engine/gfx/action.h"

namespace engine {

class RotateBy : public IntervalAction {
  public:
    static RotateBy* create(float duration, float degrees);

  protected:
    RotateBy(float duration, float degrees) : IntervalAction(duration), turn_(degrees) {}
    void onStart() override;
    void update(float progress) override;
    [[nodiscard]] bool isMotion() const override { return true; }

  private:
    float start_ = 0;
    float turn_;
};

}  // namespace engine
