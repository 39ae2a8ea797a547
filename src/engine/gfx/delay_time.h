#pragma once
// Waits; used inside sequences.
//
//   engine::Sequence::create(engine::DelayTime::create(0.3f * i), engine::MoveTo::create(0.5f, p));

#include "engine/gfx/action.h"

namespace engine {

class DelayTime : public IntervalAction {
  public:
    static DelayTime* create(float duration);

  protected:
    explicit DelayTime(float duration) : IntervalAction(duration) {}
    void update(float) override {}
};

}  // namespace engine
