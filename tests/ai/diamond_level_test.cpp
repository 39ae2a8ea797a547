/*
 * Checks the play of the Diamonds contract at three depths: the score of one laid trick, the card
 * chosen in one situation, and a whole deal among four computer seats. The first two are tables of
 * cases, each run on a fresh fixture so that no count of taken diamonds carries over. In the whole
 * deal, choosing and scoring alternate, and that count must reach 13 by itself to end the
 * contract.
 */
#include "ai/diamond_level.h"

#include <gtest/gtest.h>

#include <array>

#include "deal_driver.h"
#include "strategy_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

// The cards of trick are in playing order, so the one at place p belongs to seat (leader + p) % 4,
// while scores is indexed by seat. With leader 2, the 9 in "5D 9D 2D 7C" is seat 3's and takes
// three diamonds for -30.
struct DiamondScoreCase {
    const char* trick;
    int leader;
    int takenBefore;
    std::array<int, 4> scores;
    int taken;  // diamonds taken by the winner in this trick
    bool over;
};

class DiamondScoreTest : public testing::TestWithParam<DiamondScoreCase> {};

TEST_P(DiamondScoreTest, CostsTenADiamondAndEndsWithTheThirteenth) {
    const DiamondScoreCase& c = GetParam();
    StrategyFixture<DiamondLevel> f;
    // Set by hand so that a case can start late in the contract: 11 taken before and the two in
    // "5D 9D AS 7S" make 13, which ends it.
    f.level.takenDiamonds = c.takenBefore;
    f.lay(c.trick);
    EXPECT_EQ(f.level.evaluateScore(c.leader), c.over);
    int eaten = 0;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(f.seats[s].score, c.scores[s]) << "seat " << s;
        eaten += f.seats[s].eatenDiamonds;
    }
    EXPECT_EQ(eaten, c.taken);
    EXPECT_EQ(f.level.takenDiamonds, c.takenBefore + c.taken);
}

INSTANTIATE_TEST_SUITE_P(Tricks, DiamondScoreTest,
                         testing::Values(DiamondScoreCase{"2C 9C AC 7C", 0, 0, {0, 0, 0, 0}, 0, false},
                                         // Clubs led by seat 1: the Ace (seat 3) takes two diamonds.
                                         DiamondScoreCase{"9C 2D AC KD", 1, 0, {0, 0, 0, -20}, 2, false},
                                         DiamondScoreCase{"5D 9D 2D 7C", 2, 0, {0, 0, 0, -30}, 3, false},
                                         DiamondScoreCase{"5D 9D AD 7D", 0, 0, {0, 0, -40, 0}, 4, false},
                                         DiamondScoreCase{"5D 9D AS 7S", 3, 11, {-20, 0, 0, 0}, 2, true}),
                         [](const testing::TestParamInfo<DiamondScoreCase>& p) {
                             return "Trick_" + testNameOfCards(p.param.trick);
                         });

class DiamondChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(DiamondChoiceTest, PlaysTheExpectedCard) {
    const ChoiceCase& c = GetParam();
    StrategyFixture<DiamondLevel> f(c.partner);
    EXPECT_EQ(toString(f.play(c)), c.expected);
}

// After the partner flag come the cards already gone, the trick so far, the deciding seat, its
// hand and the expected card. The leader follows from the seat and the trick: "AS 2S" with seat 2
// to play was led by seat 0, its partner, whose Ace is winning.
INSTANTIATE_TEST_SUITE_P(
    Situations, DiamondChoiceTest,
    testing::Values(
        ChoiceCase{"last on a clean Clubs trick: take it high", false, "", "2C 5C 9C", 3, "3C KC 4D", "KC"},
        ChoiceCase{"last on a Clubs trick holding a diamond: stay under", false, "", "2C 5C 3D", 3, "4C TC",
                   "4C"},
        ChoiceCase{"last, partner winning: highest", true, "", "2C 5C 3D", 3, "4C TC", "TC"},
        ChoiceCase{"last on Diamonds: highest below the winner", false, "", "2D 9D 5D", 3, "3D 8D JD", "8D"},
        ChoiceCase{"last on Diamonds, all above: highest", false, "", "2D 9D 5D", 3, "JD QD", "QD"},
        ChoiceCase{"not last, all above: lowest above", false, "", "9C", 1, "JC KC", "JC"},
        ChoiceCase{"void: the highest diamond", false, "", "AS", 2, "KH 4D JD", "JD"},
        ChoiceCase{"void without diamonds: the highest card", false, "", "AS", 2, "KH KC 4C", "KH"},
        ChoiceCase{"void, partner winning: no diamond for the partner", true, "", "AS 2S", 2, "5H KD", "5H"},
        ChoiceCase{"void, partner winning, only diamonds left", true, "", "AS 2S", 2, "5D KD", "KD"},
        ChoiceCase{"leading the 3 of Diamonds whatever is out", false, "", "", 1, "3D 9D 2C", "3D"},
        ChoiceCase{"leading the 6 of Diamonds once the 2 to 5 are gone", false, "2D 3D 4D 5D", "", 1,
                   "6D 9D 4C 7C 8C", "6D"},
        ChoiceCase{"the 6 of Diamonds could win: a short side suit instead", false, "", "", 1, "6D 9D 4C",
                   "4C"},
        ChoiceCase{"a singleton King of Hearts below the Ace that is out", false, "", "", 1, "KH 6D 7C 8C 9C",
                   "KH"},
        ChoiceCase{"the King of Hearts is the highest left: lowest side card", false, "AH 2H 3H 4H", "", 1,
                   "KH 6D 7C 8C 9C", "7C"},
        ChoiceCase{"only diamonds that could win: the lowest", false, "", "", 1, "9D 6D", "6D"}),
    CaseName());

TEST(DiamondLevelChoice, KeepsTheBaseDoubling) {
    StrategyFixture<DiamondLevel> f;
    f.give(1, "QH QC KH 2D 3D 4D 5D 6D");
    // Starts at 7 so that the 0 below can only come from the call, which must clear its output
    // even when it returns false.
    int list = 7;
    EXPECT_FALSE(f.level.getDuplicateList(1, list));
    EXPECT_EQ(list, 0);
    int mask = 7;
    EXPECT_FALSE(f.level.thinkDuplicate(1, mask));
    EXPECT_EQ(mask, 0);
}

TEST(DiamondLevelChoice, LogsEachDecision) {
    StrategyFixture<DiamondLevel> f;
    LogCapture log;
    // Seat 1 holds a heart and seat 2 none, so with Hearts led their choices take the in-suit and
    // the out-of-suit path. The 2 and the three hearts laid later make up the full trick to score.
    f.give(1, "5H 9C");
    f.lead(1);
    f.lay("2H");
    f.choose(1, kHearts);
    f.give(2, "9C");
    f.choose(2, kHearts);
    f.lay("3H 4H 5H");
    f.level.evaluateScore(0);
    for (const char* line : {"Call DiamondLevel::thinkCardFirst", "Call DiamondLevel::thinkCardInSuit",
                             "Call DiamondLevel::thinkCardOutSuit", "Call DiamondLevel::evaluateScore"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

// Seat 1 alone holds clubs, so it wins each trick and leads again, at 13 times -10 = -130. Partner
// mode changes nothing: the winner is seat 2's opponent either way, and the score is not shared
// with seat 3.
TEST(DiamondLevelDeal, TheLeaderTakesADiamondInEachOfThirteenTricks) {
    for (const bool partner : {false, true}) {
        DealDriver d(kBidDiamonds, partner);
        d.deal(kOneSuitEach);
        d.doubling();
        d.play(1);  // seat 2 cannot follow Clubs and throws one diamond onto each trick
        ASSERT_TRUE(d.faults().empty());
        EXPECT_TRUE(d.endedByStrategy());
        EXPECT_EQ(d.tricksPlayed(), 13);
        EXPECT_EQ(d.seat(0).score, 0);
        EXPECT_EQ(d.seat(1).score, -130);
        EXPECT_EQ(d.seat(2).score, 0);
        EXPECT_EQ(d.seat(3).score, 0);
        EXPECT_EQ(d.seat(1).eatenDiamonds, 13);
    }
}

}  // namespace
