#pragma once
// The root of a screen: the director shows one running scene at a time. A scene covers the design
// area; its position is its lower-left corner.
//
//   auto* scene = engine::Scene::create();
//   scene->addChild(MenuScene::create());
//   engine::Director::instance().replaceScene(engine::TransitionFade::create(0.5f, scene));

#include "engine/gfx/node.h"

namespace engine {

class Scene : public Node {
  public:
    Scene() = default;
    static Scene* create();
    bool init() override;
};

}  // namespace engine
