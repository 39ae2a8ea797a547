/*
 * Checks the card a Trix player without a partner chooses. Every case lays a layout, gives seat 2
 * its hand, records which 2s that seat reported and compares the answer of thinkCard.
 */
#include "ai/trix_single_level.h"

#include <gtest/gtest.h>

#include "strategy_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

struct SingleCase {
    const char* name;
    const char* layout;
    int twoOfSeat;  // the Trix bit of the 2s this seat reported, 0 for none
    const char* hand;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const SingleCase& c) {
    return os << c.name;
}

class TrixSingleChoiceTest : public testing::TestWithParam<SingleCase> {};

TEST_P(TrixSingleChoiceTest, PlaysTheExpectedCard) {
    const SingleCase& c = GetParam();
    StrategyFixture<TrixSingleLevel, TrixTable> f;
    f.lay(c.layout);
    Hand& hand = f.give(2, c.hand);
    f.level.setDuplicate(2, c.twoOfSeat);
    Hand copy;
    copy.setHand(&hand);
    EXPECT_EQ(toString(f.level.thinkCard(&copy, 2)), c.expected);
}

// The first two cases differ only in the reported bit: 256 leads to JS, and 0 to QH although 2S is
// still in the hand, so the choice follows the report. In the third, TC beats the Ace because 9C
// is held next to it. In the last, TH and TC are both playable, and Hearts has three cards against
// two.
INSTANTIATE_TEST_SUITE_P(
    Situations, TrixSingleChoiceTest,
    testing::Values(SingleCase{"holding the 2 of Spades: open Spades", "JH", 256, "QH JS 2S 5C", "JS"},
                    SingleCase{"without that 2: the high card", "JH", 0, "QH JS 2S 5C", "QH"},
                    SingleCase{"a card next to one held", "JC JD QD KD", 0, "TC 9C AD", "TC"},
                    SingleCase{"the highest of the high cards", "JC JD QD", 0, "QC KD 3S", "KD"},
                    SingleCase{"holding the 2: the way down in its suit first", "JS TS 9S 8S 7S 6S 5S 4S 3S",
                               256, "2S QS KH JH", "2S"},
                    SingleCase{"no neighbour: the high card", "JH JC", 0, "TH QC 5C 7C", "QC"},
                    SingleCase{"no neighbour nor high card: the longer suit", "JH JC", 0, "TH 8H 6H TC 5C",
                               "TH"}),
    CaseName());

TEST(TrixSingleLevelChoice, LogsItsChoice) {
    StrategyFixture<TrixSingleLevel, TrixTable> f;
    Hand hand = handFrom("JH JS");
    LogCapture log;
    f.level.thinkCard(&hand, 1);
    EXPECT_TRUE(log.contains("TrixSingleLevel::thinkCardInAvailableCards"));
}

}  // namespace
