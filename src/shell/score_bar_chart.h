#pragma once
// The bar chart of the statistics: for each contract played, the user's average score of a deal
// beside a computer seat's, from a zero line, on a labelled scale. Contracts without a deal are left
// out. In Arabic it reads from the right: the first contract and the scale stand at the right edge.
//
//   auto* chart = ScoreBarChart::create({640, 500}, figures);
//   chart->setPosition(40, 100);

#include <vector>

#include "engine/gfx/geometry.h"
#include "shell/stats_plate.h"
#include "stats/stats_figures.h"

class ScoreBarChart : public StatsPlate {
  public:
    static constexpr engine::Color4B kUserColour{224, 142, 24, 255};
    static constexpr engine::Color4B kOthersColour{112, 134, 168, 255};

    struct Bar {
        BidType contract;
        bool user;          // the user's bar, else the computer seats'
        double value;       // the average it stands for
        engine::Rect area;  // in the chart's coordinates
    };

    static ScoreBarChart* create(const engine::Size& size, const StatsFigures& figures);
    bool initWithFigures(const engine::Size& size, const StatsFigures& figures);

    [[nodiscard]] const std::vector<Bar>& bars() const { return bars_; }
    // The y of the zero line, in the chart's coordinates.
    [[nodiscard]] float zeroY() const { return zeroY_; }

  protected:
    ~ScoreBarChart() override = default;

  private:
    std::vector<Bar> bars_;
    float zeroY_ = 0;
};
