#pragma once
// A layer filled with one RGBA colour under ordinary alpha blending; alpha 0 draws nothing.
//
//   auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), bgWidth, bgHeight);
//   class BidScene : public engine::LayerColor { bool init() override { return initWithColor({0, 0, 0, 0}); }
//   };

#include "engine/gfx/layer.h"

namespace engine {

class LayerColor : public Layer {
  public:
    LayerColor() = default;
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    [[nodiscard]] Color4B getFillColor() const { return Color4B(getColor(), getOpacity()); }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
