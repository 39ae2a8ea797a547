#pragma once
// Fades a node up to full opacity over a duration, from its opacity when the action starts.
//
//   label->setOpacity(0);
//   label->runAction(engine::FadeIn::create(1.0f));

#include "engine/gfx/fade_to.h"

namespace engine {

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);

  protected:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace engine
