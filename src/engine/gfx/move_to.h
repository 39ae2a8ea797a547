#pragma once
// Moves a node in a straight line to a position of its parent over a duration.
//
//   card->runAction(engine::MoveTo::create(0.5f, target));

#include "engine/gfx/action.h"
#include "engine/gfx/geometry.h"

namespace engine {

class MoveTo : public IntervalAction {
  public:
    static MoveTo* create(float duration, const Vec2& position);

  protected:
    MoveTo(float duration, const Vec2& position) : IntervalAction(duration), end_(position) {}
    void onStart() override;
    void update(float progress) override;
    [[nodiscard]] bool isMotion() const override { return true; }

  private:
    Vec2 start_;
    Vec2 end_;
};

}  // namespace engine
