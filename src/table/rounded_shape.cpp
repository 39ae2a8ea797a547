/*
 * Builds the outline of a rounded rectangle, arc by arc, in one counter-clockwise loop.
 */
#include "table/rounded_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

std::vector<engine::Vec2> roundedRectangle(const engine::Rect& area, float radius) {
    constexpr int kCornerSteps = 8;
    // A larger radius would make the arcs overlap, so it is capped at half the shorter side: 50 on
    // a 100 by 40 area becomes 20.
    const float r = std::clamp(radius, 0.0f, std::min(area.size.width, area.size.height) / 2);
    // Counter-clockwise from the upper right corner.
    const std::array<engine::Vec2, 4> centres = {
        engine::Vec2(area.maxX() - r, area.maxY() - r), engine::Vec2(area.minX() + r, area.maxY() - r),
        engine::Vec2(area.minX() + r, area.minY() + r), engine::Vec2(area.maxX() - r, area.minY() + r)};
    std::vector<engine::Vec2> points;
    for (std::size_t corner = 0; corner < centres.size(); ++corner) {
        // Both ends of each quarter turn are included, giving 36 points; the straight sides are
        // the gaps between arcs.
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = std::numbers::pi_v<float> / 2 *
                                (static_cast<float>(corner) + static_cast<float>(step) / kCornerSteps);
            points.emplace_back(centres[corner].x + r * std::cos(angle),
                                centres[corner].y + r * std::sin(angle));
        }
    }
    return points;
}
