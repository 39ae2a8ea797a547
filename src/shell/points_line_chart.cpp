/*
 * Draws a line of point totals on a plate: a title with the number of games, a labelled grid, the
 * strokes and dots, and the latest value beside the last dot. create() builds the chart through
 * initWithPoints(), which lays everything out once and keeps the drawn positions in dots_.
 * Positions are worked out in reading order; shapes pass through x() before they are drawn, so the
 * same code serves both reading directions. An empty list ends early with a message, and the code
 * after it relies on at least one point.
 */
#include "shell/points_line_chart.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/draw_node.h"
#include "services/language_manager.h"
#include "shell/chart_scale.h"
#include "shell/stats_text.h"

namespace {

constexpr engine::Color3B kBlue{10, 92, 168};  // 4.5 : 1 and more on the light plates
constexpr engine::Color3B kInk{59, 59, 59};
constexpr engine::Color4B kGrid{205, 210, 220, 255};
constexpr float kScaleRoom = 70;
// The least height between two lines of the scale, so that their numbers stand apart.
constexpr float kStepRoom = 36;
constexpr float kEndRoom = 72;  // the latest value, after its point
constexpr float kTop = 66;
constexpr float kBottom = 44;
constexpr float kLineWidth = 3;
constexpr float kDotRadius = 4.5f;

// A straight stroke from a to b as a thin convex quad.
void segment(engine::DrawNode* draw, engine::Vec2 a, engine::Vec2 b, float width,
             const engine::Color4B& colour) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Equal ends have no direction, and the division below would be by zero.
    if (length <= 0) return;
    // Half the width along the normal: from (0, 0) to (10, 0) with width 3 it is (0, 1.5), so the
    // quad covers y from -1.5 to 1.5.
    const float nx = -dy / length * width / 2;
    const float ny = dx / length * width / 2;
    draw->drawSolidPolygon(
        {{a.x + nx, a.y + ny}, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}}, colour);
}

}  // namespace

PointsLineChart* PointsLineChart::create(const engine::Size& size, const std::vector<int>& points) {
    auto* chart = new PointsLineChart();
    if (!chart->initWithPoints(size, points)) {
        chart->release();
        return nullptr;
    }
    chart->autorelease();
    return chart;
}

bool PointsLineChart::initWithPoints(const engine::Size& size, const std::vector<int>& points) {
    if (!initWithFill(size, kPaper)) return false;
    using Align = engine::TextHAlignment;
    const float w = size.width;
    const float h = size.height;
    addText(StatsText::format("chart_points", {StatsText::number(static_cast<long long>(points.size()))}), 0,
            30, kBlue, {20, h - 30}, Align::Left);
    if (points.empty()) {
        auto* label = engine::Label::createWithTTF(getString4Key("chart_points_empty"), getFont(1), 24,
                                                   engine::Size(w - 60, 0), engine::TextHAlignment::Center);
        if (label) {
            label->setTextColor(engine::Color4B(kInk, 255));
            label->setPosition(w / 2, (h - kTop) / 2 + 10);
            addChild(label, 2);
        }
        return true;
    }

    const std::vector<double> values(points.begin(), points.end());
    const float plotLeft = kScaleRoom;
    const float plotRight = w - kEndRoom;
    const float plotBottom = kBottom;
    const float plotTop = h - kTop;
    // The room is cut down to whole steps: on a 240 high plate the plot runs from 44 to 174, and
    // 130 / 36 passes 3.
    const ChartScale scale =
        ChartScale::around(values, false, static_cast<int>((plotTop - plotBottom) / kStepRoom));
    const auto yOf = [&](double v) {
        return plotBottom + static_cast<float>(scale.fraction(v)) * (plotTop - plotBottom);
    };
    auto* draw = engine::DrawNode::create();
    addChild(draw, 1);
    for (const double tick : scale.ticks()) {
        const float y = yOf(tick);
        const float a = x(plotLeft);
        const float b = x(plotRight);
        // Mirroring swaps left and right, so the smaller x has to be found again for the
        // rectangle.
        draw->drawSolidRect({std::min(a, b), y - 0.5f}, {std::max(a, b), y + 0.5f}, kGrid);
        addText(StatsText::number(std::lround(tick)), 0, 20, kInk, {plotLeft - 8, y}, Align::Right,
                kScaleRoom - 14);
    }

    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Even spacing from edge to edge: on a 520 wide plate the plot runs from 70 to 448, so ten
        // games stand 42 apart and the second is at 112. A single game goes to the middle, which
        // also avoids dividing by n - 1 = 0.
        const float readingX =
            n == 1 ? (plotLeft + plotRight) / 2
                   : plotLeft + (plotRight - plotLeft) * static_cast<float>(i) / static_cast<float>(n - 1);
        dots_.emplace_back(x(readingX), yOf(points[i]));
    }
    for (std::size_t i = 1; i < n; ++i) segment(draw, dots_[i - 1], dots_[i], kLineWidth, kLineColour);
    // The dots come after the strokes, so that they cover the joins.
    for (const engine::Vec2& dot : dots_) draw->drawSolidCircle(dot, kDotRadius, 0, 12, kLineColour);

    // The ends of the axis, the first game and the latest, with what they count between them.
    const float axisY = plotBottom - 22;
    const float firstX = n == 1 ? (plotLeft + plotRight) / 2 : plotLeft;
    addText(StatsText::number(1), 0, 20, kInk, {firstX, axisY}, Align::Center, 60);
    if (n > 1)
        addText(StatsText::number(static_cast<long long>(n)), 0, 20, kInk, {plotRight, axisY}, Align::Center,
                60);
    addText(getString4Key("chart_games_axis"), 1, 18, kInk, {(plotLeft + plotRight) / 2, axisY},
            Align::Center, plotRight - plotLeft - 120);
    // The latest value, after its point, clear of the line.
    const float lastReadingX = n == 1 ? (plotLeft + plotRight) / 2 : plotRight;
    // dots_ holds x already mirrored, so only its y is used here; the x is given in reading order
    // like the other texts.
    addText(StatsText::number(points.back()), 0, 22, kBlue, {lastReadingX + 10, dots_.back().y}, Align::Left,
            kEndRoom - 10);
    return true;
}
