#include "assetgen/pip_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/case_names.h"

namespace {

using assetgen::PipLayout;

bool near(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

class PipLayoutOfValue : public testing::TestWithParam<int> {};

TEST_P(PipLayoutOfValue, HasOnePipPerValueInsideTheArea) {
    const int value = GetParam();
    const auto pips = PipLayout::forValue(value);
    ASSERT_EQ(static_cast<int>(pips.size()), value);
    for (std::size_t i = 0; i < pips.size(); ++i) {
        EXPECT_TRUE(near(pips[i].x, 0) || near(pips[i].x, 0.5) || near(pips[i].x, 1)) << "pip " << i;
        EXPECT_GE(pips[i].y, 0);
        EXPECT_LE(pips[i].y, 1);
        for (std::size_t j = i + 1; j < pips.size(); ++j) {
            EXPECT_FALSE(near(pips[i].x, pips[j].x) && near(pips[i].y, pips[j].y)) << "pips on one spot";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NumberCards, PipLayoutOfValue, testing::Range(2, 11),
                         [](const testing::TestParamInfo<int>& p) {
                             return "Value" + std::to_string(p.param);
                         });

// The 7 is the one number card that is not symmetric: its extra pip sits in the upper half.
class SymmetricPipLayout : public testing::TestWithParam<int> {};

TEST_P(SymmetricPipLayout, ReadsTheSameWhenTheCardIsTurnedAround) {
    // A printed card is symmetric under a half turn: every pip has a partner at (1 - x, 1 - y)
    // standing the other way up (a pip in the exact middle is its own partner and stays upright).
    const auto pips = PipLayout::forValue(GetParam());
    for (const auto& pip : pips) {
        const bool middle = near(pip.y, 0.5);
        if (middle) {
            EXPECT_FALSE(pip.upsideDown);
            if (!near(pip.x, 0.5)) {
                bool mirrored = false;
                for (const auto& other : pips) mirrored |= near(other.x, 1 - pip.x) && near(other.y, 0.5);
                EXPECT_TRUE(mirrored);
            }
            continue;
        }
        EXPECT_EQ(pip.upsideDown, pip.y > 0.5);
        int partners = 0;
        for (const auto& other : pips) {
            partners +=
                near(other.x, 1 - pip.x) && near(other.y, 1 - pip.y) && other.upsideDown != pip.upsideDown;
        }
        EXPECT_EQ(partners, 1) << "pip at " << pip.x << ", " << pip.y;
    }
}

INSTANTIATE_TEST_SUITE_P(NumberCards, SymmetricPipLayout, testing::Values(2, 3, 4, 5, 6, 8, 9, 10),
                         [](const testing::TestParamInfo<int>& p) {
                             return "Value" + std::to_string(p.param);
                         });

TEST(PipLayout, CourtCardsAcesAndOtherValuesHaveNoPips) {
    for (int value : {-1, 0, 1, 11, 12, 13, 14, 15}) EXPECT_TRUE(PipLayout::forValue(value).empty()) << value;
}

TEST(PipLayout, SevenAndEightAddCentrePipsBetweenTheRows) {
    // The 7 carries its extra pip in the upper half only; the 8 has one in each half.
    int upper = 0;
    int lower = 0;
    for (const auto& pip : PipLayout::forValue(7)) {
        if (!near(pip.x, 0.5)) continue;
        upper += pip.y < 0.5;
        lower += pip.y > 0.5;
    }
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    upper = lower = 0;
    for (const auto& pip : PipLayout::forValue(8)) {
        if (!near(pip.x, 0.5)) continue;
        upper += pip.y < 0.5;
        lower += pip.y > 0.5;
    }
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

}  // namespace
