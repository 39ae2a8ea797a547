/*
 * Checks how the partnership strategy picks a Trix card when it knows who reported the 2s.
 * PartnerFixture sets up the layout, the reports and seat 1's hand, then lists the enabled cards.
 * One set of cases asks thinkCard for the final choice, the other calls thinkCardInDues directly
 * with that list to test the rule for the pair's own 2s. Seats 1 and 3 are partners, so seats 0
 * and 2 are the opponents.
 */
#include "ai/trix_partner_level.h"

#include <gtest/gtest.h>

#include <array>

#include "strategy_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

// Who holds each 2 (Hearts, Clubs, Diamonds, Spades), -1 when nobody reported it.
using TwoHolders = std::array<int, 4>;

struct PartnerCase {
    const char* name;
    const char* layout;
    TwoHolders twos;
    const char* hand;  // seat 1's; its partner is seat 3
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const PartnerCase& c) {
    return os << c.name;
}

// The layout and the hand must both be in place before getEnabledCards runs, since the list
// depends on the two.
struct PartnerFixture : StrategyFixture<TrixPartnerLevel, TrixTable> {
    PartnerFixture(const char* layoutCards, const TwoHolders& twos, const char* handCards)
        : StrategyFixture(true) {
        lay(layoutCards);
        for (int i = 0; i < 4; ++i) {
            // One report is made per 2, so a seat holding several is reported several times: with
            // {3, 3, 1, -1} seat 3 gets 32 and then 64, and seat 1 gets 128.
            if (twos[i] >= 0) level.setDuplicate(twos[i], 32 << i);
        }
        Hand& hand = give(1, handCards);
        level.getEnabledCards(&hand, cards, count);
    }
    Card cards[12];
    int count = 0;
};

class TrixPartnerChoiceTest : public testing::TestWithParam<PartnerCase> {};

TEST_P(TrixPartnerChoiceTest, PlaysTheExpectedCard) {
    const PartnerCase& c = GetParam();
    PartnerFixture f(c.layout, c.twos, c.hand);
    Hand copy;
    copy.setHand(f.seats[1].hand.get());
    EXPECT_EQ(toString(f.level.thinkCard(&copy, 1)), c.expected);
}

// The first three cases share layout and hand, and only the holder of 2C changes. With seat 3 or
// seat 1 holding it the way down in Clubs is opened by TC; with opponent 0 holding it QH is played
// instead. In the fourth case TH wins over TD because 9H is also in the hand.
INSTANTIATE_TEST_SUITE_P(
    Situations, TrixPartnerChoiceTest,
    testing::Values(
        PartnerCase{"the partner's 2 of Clubs: down in Clubs", "JC JH", {-1, 3, -1, -1}, "TC QH 5D 6D", "TC"},
        PartnerCase{"its own 2 of Clubs: down in Clubs", "JC JH", {-1, 1, -1, -1}, "TC QH 5D 6D", "TC"},
        PartnerCase{"an opponent's 2 of Clubs: the high card", "JC JH", {-1, 0, -1, -1}, "TC QH 5D 6D", "QH"},
        PartnerCase{
            "no pair 2 playable: a card next to one held", "JH JD", {0, -1, -1, -1}, "TH 9H TD", "TH"},
        PartnerCase{
            "nothing better: steered by the opponents' 2s", "JH JD", {2, -1, -1, -1}, "TH 5H TD 4D 3D", "TH"},
        PartnerCase{"no 2s known anywhere: the first enabled card",
                    "JH JD",
                    {-1, -1, -1, -1},
                    "TH 5H TD 4D 3D",
                    "TH"}),
    CaseName());

struct DuesCase {
    const char* name;
    const char* layout;
    TwoHolders twos;
    const char* hand;
    int pairSeat;  // thinkCardInDues is asked for the pair of this seat and its partner
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const DuesCase& c) {
    return os << c.name;
}

class TrixDuesTest : public testing::TestWithParam<DuesCase> {};

TEST_P(TrixDuesTest, PlaysForThePairsTwos) {
    const DuesCase& c = GetParam();
    PartnerFixture f(c.layout, c.twos, c.hand);
    // A case with fewer than two enabled cards would leave nothing to choose, so it stops here.
    ASSERT_GE(f.count, 2);
    LogCapture log;
    EXPECT_EQ(toString(f.level.thinkCardInDues(f.cards, f.count, f.seats[1].hand.get(), c.pairSeat)),
              c.expected);
    EXPECT_TRUE(log.contains("TrixPartnerLevel::thinkCardInDues"));
}

// Layout with Hearts, Clubs and Diamonds open: the hand's 10s are enabled in all three.
constexpr const char* kThreeOpen = "JH JC JD";

// With 2H at seat 1 and 2C at seat 3 only Hearts and Clubs are compared, and Clubs wins with three
// cards to two although Diamonds has four. With {3, 3, 1, -1} seat 3 has more 2s, so its Hearts
// and Clubs count and Diamonds does not. With {3, -1, 1, 3} the hand can play neither Hearts nor
// Spades, so the choice falls to seat 1's Diamonds. In the last case TD comes first because
// Diamonds are listed before Clubs.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TrixDuesTest,
    testing::Values(
        DuesCase{
            "no 2 in the pair: the first enabled card", kThreeOpen, {0, 0, -1, -1}, "TH TC TD 9D", 1, "TH"},
        DuesCase{"equal 2s: suit length over the pair's suits",
                 kThreeOpen,
                 {1, 3, -1, -1},
                 "TH 9H TC 9C 8C TD 9D 8D 7D",
                 1,
                 "TC"},
        DuesCase{"more 2s with one seat, two playable: suit length over its suits",
                 kThreeOpen,
                 {3, 3, 1, -1},
                 "TH 9H TC 9C 8C TD 9D 8D 7D",
                 1,
                 "TC"},
        DuesCase{"more 2s with one seat, one playable: that suit",
                 kThreeOpen,
                 {3, -1, -1, 3},
                 "TH TC 9C 8C TD 9D 8D 7D",
                 1,
                 "TH"},
        DuesCase{"more 2s with one seat, none playable: the other's suits",
                 kThreeOpen,
                 {3, -1, 1, 3},
                 "TC 9C 8C 7C TD 9D",
                 1,
                 "TD"},
        DuesCase{"more 2s with one seat, none playable, the other without 2s: first enabled",
                 kThreeOpen,
                 {-1, -1, -1, 3},
                 "TC 9C 8C 7C TD 9D",
                 1,
                 "TD"}),
    CaseName());

// Two Jacks leave a real choice to make; which one is played does not matter here, only the log
// line.
TEST(TrixPartnerLevelChoice, LogsItsChoice) {
    StrategyFixture<TrixPartnerLevel, TrixTable> f(true);
    Hand hand = handFrom("JH JS");
    LogCapture log;
    f.level.thinkCard(&hand, 1);
    EXPECT_TRUE(log.contains("TrixPartnerLevel::thinkCardInAvailableCards"));
}

}  // namespace
