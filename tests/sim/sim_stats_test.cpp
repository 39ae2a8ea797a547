#include "sim/sim_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

TEST(SimStatsTest, EachSeatHasItsLevelMeanTotalAndConfidenceInterval) {
    sim::SimStats stats;
    stats.setSeatLevels(0b0010, nullptr);
    // Seat 0 totals 100, 200, 300: mean 200, sample deviation 100, interval 1.96 * 100 / sqrt(3).
    stats.onEnd({100, -50, 0, -50}, true);
    stats.onEnd({200, -100, 0, -100}, true);
    stats.onEnd({300, -150, 0, -150}, true);
    EXPECT_DOUBLE_EQ(stats.meanTotal(0), 200.0);
    EXPECT_NEAR(stats.confidence95(0), 1.96 * 100.0 / std::sqrt(3.0), 1e-9);
    EXPECT_DOUBLE_EQ(stats.confidence95(2), 0.0);

    char buffer[4096] = {};
    std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
    ASSERT_NE(out, nullptr);
    stats.print(out, 1.0, 0, 0);
    std::fclose(out);
    const std::string text = buffer;
    EXPECT_NE(text.find("\"seats\": [{\"level\": \"standard\", \"mean_total\": 200.00, \"ci95\": 113.16}, "
                        "{\"level\": \"strong\", \"mean_total\": -100.00"),
              std::string::npos)
        << text;
}

}  // namespace
