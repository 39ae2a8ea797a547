#pragma once
// Fades a node out to full transparency over a duration.
//
//   bubble->runAction(engine::FadeOut::create(1.0f));

#include "engine/gfx/fade_to.h"

namespace engine {

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);

  protected:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
