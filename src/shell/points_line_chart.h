#pragma once
// The line of the statistics: the user's points after each of the last ranked games, oldest first,
// on a labelled scale, the latest value written by its point. Without a ranked game it says how to
// draw the line instead. In Arabic the line reads from the right.
//
//   auto* chart = PointsLineChart::create({520, 240}, figures.rankedPoints);

#include <vector>

#include "engine/gfx/geometry.h"
#include "shell/stats_plate.h"

class PointsLineChart : public StatsPlate {
  public:
    static constexpr engine::Color4B kLineColour{15, 115, 195, 255};

    static PointsLineChart* create(const engine::Size& size, const std::vector<int>& points);
    bool initWithPoints(const engine::Size& size, const std::vector<int>& points);

    // Where each game's point is drawn, in the chart's coordinates, oldest first.
    [[nodiscard]] const std::vector<engine::Vec2>& dots() const { return dots_; }

  protected:
    ~PointsLineChart() override = default;

  private:
    std::vector<engine::Vec2> dots_;
};
