/*
 * Tests the Lotosh contract at three depths: scoring a trick laid by hand, one seat's choice of
 * card, and whole deals. The first two use a StrategyFixture and call the level directly; a trick
 * is laid, scored with evaluateScore while still on the table, then closed with nextTrick. Whole
 * deals go through DealDriver, which takes the hands and the leader and is then asked for faults
 * and scores.
 */
#include "ai/lotosh_level.h"

#include <gtest/gtest.h>

#include <array>

#include "deal_driver.h"
#include "strategy_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

TEST(LotoshLevelScore, EveryTrickCostsItsTakerFifteenAndThe13thEndsTheDeal) {
    StrategyFixture<LotoshLevel> f;
    // Leader 3: the 9 of Hearts, played by seat 0, wins; the off-suit Ace does not.
    f.lay("5H 9H AS 7H");
    EXPECT_FALSE(f.level.evaluateScore(3));
    EXPECT_EQ(f.seats[0].score, -15);
    EXPECT_EQ(f.seats[0].eatenTricks, 1);
    f.table.nextTrick();
    // The trick above was the first, so t counts the tricks already scored: at t == 12 the
    // thirteenth is scored and evaluateScore returns true.
    for (int t = 1; t < 13; ++t) {
        f.lay("2C 3C 4C 5C");  // led by seat 1, the 5 (seat 0) wins
        EXPECT_EQ(f.level.evaluateScore(1), t == 12) << "trick " << t;
        f.table.nextTrick();
    }
    EXPECT_EQ(f.seats[0].score, -195);
    EXPECT_EQ(f.seats[0].eatenTricks, 13);
    for (int s = 1; s < 4; ++s) EXPECT_EQ(f.seats[s].score, 0);
}

TEST(LotoshLevelScore, AnIncompleteTrickIsRefusedAndScoresNothing) {
    StrategyFixture<LotoshLevel> f;
    LogCapture log;
    f.lay("5H 9H");
    EXPECT_FALSE(f.level.evaluateScore(0));
    // The count must stay put too: if a refused trick counted, the deal would end one full trick
    // early.
    EXPECT_EQ(f.level.trickCount, 0);
    for (const Player& p : f.seats) EXPECT_EQ(p.score, 0);
    EXPECT_TRUE(log.contains("the trick holds 2 cards"));
}

class LotoshChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LotoshChoiceTest, PlaysTheExpectedCard) {
    const ChoiceCase& c = GetParam();
    StrategyFixture<LotoshLevel> f(c.partner);
    EXPECT_EQ(toString(f.play(c)), c.expected);
}

// The seat has to fit the trick: with n cards laid, the leader sits n places before it. In "2C 9C
// 3C" for seat 3 the leader is seat 0, and the winning 9 belongs to seat 1, the partner of seat 3;
// the same hand therefore plays the King with partners and the 4 without. In the finished suit
// case, the closed 2 of Spades and the twelve spades in hand make thirteen, so nobody else can
// beat a spade lead.
INSTANTIATE_TEST_SUITE_P(
    Situations, LotoshChoiceTest,
    testing::Values(
        ChoiceCase{"the highest card under the winner", false, "", "TC 3C", 2, "4C 9C JC", "9C"},
        ChoiceCase{"all above, not last: the lowest above", false, "", "5C", 1, "9C JC", "9C"},
        ChoiceCase{"all above, last: the highest", false, "", "5C 2C 3C", 0, "9C JC", "JC"},
        ChoiceCase{"last, partner winning: the highest", true, "", "2C 9C 3C", 3, "4C KC", "KC"},
        ChoiceCase{"last, opponent winning: under it", false, "", "2C 9C 3C", 3, "4C KC", "4C"},
        ChoiceCase{"void: the highest card, first in hand order", false, "", "AD", 1, "KC KS 2H", "KC"},
        ChoiceCase{"leading: the lowest card", false, "", "", 1, "9H 5C 3S", "3S"},
        ChoiceCase{"leading: equal values go to the first in hand order", false, "", "", 1, "9H 5C 5S", "5C"},
        ChoiceCase{"leading: a finished suit would win, so not the 3 of Spades", false, "2S 3H 4H 5H", "", 1,
                   "9H 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS", "9H"},
        ChoiceCase{"leading with every suit finished: the first card, not the lowest", false,
                   "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS 2C", "", 1,
                   "AH KS AS", "AH"}),
    CaseName());

TEST(LotoshLevelChoice, LogsEachDecision) {
    StrategyFixture<LotoshLevel> f;
    LogCapture log;
    f.give(1, "5H 9C");
    f.lead(1);
    f.lay("2H");
    f.choose(1, kHearts);
    f.give(2, "9C");
    f.choose(2, kHearts);
    // Fills the trick to four cards, as evaluateScore refuses a shorter one.
    f.lay("3H 4H 5H");
    f.level.evaluateScore(0);
    for (const char* line : {"Call LotoshLevel::thinkCardFirst", "Call LotoshLevel::thinkCardInSuit",
                             "Call LotoshLevel::thinkCardOutSuit", "Call LotoshLevel::evaluateScore"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

TEST(LotoshLevelDeal, TheLeaderOfOneSuitHandsTakesEveryTrick) {
    for (const bool partner : {false, true}) {
        DealDriver d(kBidLotosh, partner);
        d.deal(kOneSuitEach);
        // Nobody can follow the suit of seat 3, so each trick costs it 15: 13 x -15 = -195. With
        // partners the loss still stays on the taker, and seat 1 keeps 0.
        d.play(3);
        ASSERT_TRUE(d.faults().empty());
        EXPECT_TRUE(d.endedByStrategy());
        EXPECT_EQ(d.tricksPlayed(), 13);
        EXPECT_EQ(d.seat(0).score, 0);
        EXPECT_EQ(d.seat(1).score, 0);
        EXPECT_EQ(d.seat(2).score, 0);
        EXPECT_EQ(d.seat(3).score, -195);
        EXPECT_EQ(d.seat(3).eatenTricks, 13);
    }
}

// Seat 1 holds the top three or four cards of every suit: it can never duck and takes all thirteen.
TEST(LotoshLevelDeal, AScriptedDealOfMixedHands) {
    DealDriver d(kBidLotosh, false);
    d.deal({"2H 3H 4H 2C 3C 4C 2D 3D 4D 2S 3S 4S 5S", "AH KH QH AC KC QC AD KD QD AS KS QS JS",
            "5H 6H 7H 5C 6C 7C 5D 6D 7D 6S 7S 8S 9S", "8H 9H TH JH 8C 9C TC JC 8D 9D TD JD TS"});
    d.play(0);
    ASSERT_TRUE(d.faults().empty());
    EXPECT_EQ(d.tricksPlayed(), 13);
    EXPECT_EQ(d.seat(1).score, -195);
    // Equal to the score of seat 1 alone, so the other three add up to 0.
    EXPECT_EQ(d.scoreSum(), -195);
}

}  // namespace
