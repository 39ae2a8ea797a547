#pragma once
// Fades the running scene out to a colour (black by default) in the first half of the duration and
// the new scene in from it in the second half.
//
//   director.replaceScene(engine::TransitionFade::create(0.5f, MenuScene::createScene()));

#include "engine/gfx/transition_scene.h"

namespace engine {

class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float duration, Scene* incoming, Color3B color = Color3B::black());

  protected:
    ~TransitionFade() override = default;
    void drawScenes(Renderer& renderer, const AffineTransform& nodeToWorld, float progress) override;

  private:
    Color3B fadeColor_;
};

}  // namespace engine
