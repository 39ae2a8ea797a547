/*
 * Collects filled convex shapes in node coordinates and paints them each time draw runs. The
 * drawing calls append a polygon to shapes_ and mark the node dirty; draw then maps the stored
 * points to world space and hands them to the renderer in the order they were added.
 */
#include "engine/gfx/draw_node.h"

#include <cmath>

#include "engine/gfx/renderer.h"

namespace engine {

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    node->autorelease();
    return node;
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                               const Color4B& color) {
    if (segments < 3 || radius <= 0) return;
    Shape shape;
    shape.color = color;
    // With 4 segments the step is a quarter turn, so radius 10 at angle 0 puts corners at (10, 0),
    // (0, 10), (-10, 0) and (0, -10) from the center.
    const double step = 2.0 * 3.14159265358979323846 / segments;
    for (unsigned i = 0; i < segments; ++i) {
        const double a = angle + step * i;
        shape.points.emplace_back(center.x + radius * static_cast<float>(std::cos(a)),
                                  center.y + radius * static_cast<float>(std::sin(a)));
    }
    shapes_.push_back(std::move(shape));
    markDrawDirty();
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color) {
    drawSolidPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

void DrawNode::drawSolidPolygon(const std::vector<Vec2>& convexPoints, const Color4B& color) {
    if (convexPoints.size() < 3) return;
    shapes_.push_back(Shape{convexPoints, color});
    markDrawDirty();
}

void DrawNode::clear() {
    shapes_.clear();
    markDrawDirty();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    for (const Shape& shape : shapes_) {
        std::vector<Vec2> world;
        world.reserve(shape.points.size());
        for (const Vec2& p : shape.points) world.push_back(nodeToWorld.apply(p));
        Color4B color = shape.color;
        // Only a copy of the alpha is scaled, so the stored shape keeps its own: 200 at opacity
        // 128 is drawn as 100.
        color.a = static_cast<std::uint8_t>(color.a * getOpacity() / 255);
        renderer.fillPolygon(world, color);
    }
}

}  // namespace engine
