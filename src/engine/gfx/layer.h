#pragma once
// A full-screen container for a screen or a dialog; its position is its lower-left corner.
//
//   class MenuScene : public engine::Layer {
//   public:
//       static MenuScene* create() { return engine::createObject<MenuScene>(); }
//       bool init() override { if (!Layer::init()) return false; ...; return true; }
//   };

#include "engine/gfx/node.h"

namespace engine {

class Layer : public Node {
  public:
    Layer() = default;
    static Layer* create();
    bool init() override;
};

}  // namespace engine
