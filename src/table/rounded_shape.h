#pragma once
// The outline of a rounded rectangle as one convex polygon, for the table's plates and glows drawn
// with a DrawNode: one polygon, so a translucent one is drawn without seams where parts overlap. A
// radius of half the height gives a pill.
//
//   plate->drawSolidPolygon(roundedRectangle({0, 0, w, h}, h / 2), colour);

#include <vector>

#include "engine/gfx/geometry.h"

[[nodiscard]] std::vector<engine::Vec2> roundedRectangle(const engine::Rect& area, float radius);
