#pragma once
// Filled shapes drawn in the node's own coordinates: circles, rectangles and convex polygons. A
// clipping node uses them as its stencil.
//
//   auto* stencil = engine::DrawNode::create();
//   stencil->drawSolidCircle({0, 0}, mw / 2, 0, 32, engine::Color4B(0, 255, 0, 255));

#include <vector>

#include "engine/gfx/node.h"

namespace engine {

class DrawNode : public Node {
  public:
    struct Shape {
        std::vector<Vec2> points;  // convex, in node coordinates
        Color4B color;
    };

    static DrawNode* create();
    // A regular polygon of the given number of segments approximating the circle; angle in radians
    // turns it.
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                         const Color4B& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void drawSolidPolygon(const std::vector<Vec2>& convexPoints, const Color4B& color);
    void clear();
    [[nodiscard]] const std::vector<Shape>& getShapes() const { return shapes_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    ~DrawNode() override = default;

  private:
    std::vector<Shape> shapes_;
};

}  // namespace engine
