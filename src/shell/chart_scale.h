#pragma once
// The value axis of a chart: a range from below the lowest value to above the highest, zero
// included when asked, cut into a few round steps (5, 10, 25, 50, 100, ...), and where a value falls
// between the axis's bottom and top.
//
//   const ChartScale scale = ChartScale::around({-75, 12, 150}, true);
//   float y = bottom + scale.fraction(value) * height;

#include <vector>

struct ChartScale {
    double low = 0;
    double high = 1;
    double step = 1;

    // At most maxSteps steps (at least one); a range of one value gets a step around it.
    static constexpr int kMaxSteps = 5;
    [[nodiscard]] static ChartScale around(const std::vector<double>& values, bool withZero,
                                           int maxSteps = kMaxSteps);
    // 0 at low, 1 at high.
    [[nodiscard]] double fraction(double value) const { return (value - low) / (high - low); }
    // low, low + step, ..., high.
    [[nodiscard]] std::vector<double> ticks() const;
};
