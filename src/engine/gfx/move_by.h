#pragma once
// Moves a node by a vector over a duration, from wherever it is when the action starts.
//
//   card->runAction(engine::MoveBy::create(0.2f, {0, 30}));

#include "engine/gfx/action.h"
#include "engine/gfx/geometry.h"

namespace engine {

class MoveBy : public IntervalAction {
  public:
    static MoveBy* create(float duration, const Vec2& delta);

  protected:
    MoveBy(float duration, const Vec2& delta) : IntervalAction(duration), delta_(delta) {}
    void onStart() override;
    void update(float progress) override;
    [[nodiscard]] bool isMotion() const override { return true; }

  private:
    Vec2 start_;
    Vec2 delta_;
};

}  // namespace engine
