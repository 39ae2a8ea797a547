/*
 * Picks the smallest round step that covers the values in few enough steps, then widens both ends
 * to multiples of it.
 */
#include "shell/chart_scale.h"

#include <algorithm>
#include <cmath>

ChartScale ChartScale::around(const std::vector<double>& values, bool withZero, int maxSteps) {
    maxSteps = std::max(1, maxSteps);
    double lo = withZero ? 0.0 : (values.empty() ? 0.0 : values.front());
    double hi = lo;
    for (const double v : values) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // A single value 12 becomes the range 7 to 17, which keeps fraction() from dividing by zero.
    if (hi - lo < 1e-9) {
        lo -= 5;
        hi += 5;
    }
    // Round steps of 1, 2, 2.5 and 5 times a power of ten; the smallest that needs few enough steps.
    static constexpr double kMantissas[] = {1.0, 2.0, 2.5, 5.0};
    double step = 1;
    for (double power = 1; power < 1e9; power *= 10) {
        bool found = false;
        for (const double m : kMantissas) {
            step = m * power;
            // For -75 to 150 a step of 25 needs 6 + 3 = 9 steps, but 50 needs 3 + 2 = 5, giving
            // -100 to 150.
            if ((std::ceil(hi / step) - std::floor(lo / step)) <= maxSteps) {
                found = true;
                break;
            }
        }
        if (found) break;
    }
    ChartScale scale;
    scale.step = step;
    scale.low = std::floor(lo / step) * step;
    scale.high = std::ceil(hi / step) * step;
    if (scale.high - scale.low < step) scale.high = scale.low + step;
    return scale;
}

std::vector<double> ChartScale::ticks() const {
    std::vector<double> out;
    // The slack of step / 1000 keeps rounding from losing the top tick.
    for (double v = low; v <= high + step / 1000; v += step)
        out.push_back(std::abs(v) < step / 1000 ? 0.0 : v);
    return out;
}
