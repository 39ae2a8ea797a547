/*
 * Tests the Queens contract: what a trick with queens costs and pays, which queens a seat doubles,
 * which card it chooses, and one whole deal. Suits are bits of a mask, 2 for Hearts, 4 for Clubs,
 * 8 for Diamonds and 16 for Spades, in the doublings, the queens taken and the marks on the
 * players alike. A queen costs its taker 25; if another seat doubled it, it costs 50 and pays the
 * doubler 25. Doublings are recorded before a card is chosen or a trick scored, because both
 * results depend on who doubled.
 */
#include "ai/queen_level.h"

#include <gtest/gtest.h>

#include <array>

#include "deal_driver.h"
#include "strategy_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

// ---- Scoring -------------------------------------------------------------------------------------

struct QueenScoreCase {
    const char* name;
    const char* trick;
    int leader;
    int takenBefore;                 // queens already taken in earlier tricks
    std::array<int, 4> doubledMask;  // each seat's doubling
    std::array<int, 4> scores;
    std::array<int, 4> marksAfter;  // each seat's duplicate after the trick
    bool over;
};

// Lets GoogleTest print a case by its name when it fails, instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const QueenScoreCase& c) {
    return os << c.name;
}

class QueenScoreTest : public testing::TestWithParam<QueenScoreCase> {};

TEST_P(QueenScoreTest, ScoresEveryQueenOfTheTrick) {
    const QueenScoreCase& c = GetParam();
    for (const bool partner : {false, true}) {  // the Queens contract scores the same with partners
        StrategyFixture<QueenLevel> f(partner);
        // Stands for the queens of earlier tricks, so that one trick is enough to test the end of
        // the contract: 2 | 4 | 8 and the Queen of Spades (16) make all four, while 2 | 4 leaves
        // the Queen of Diamonds out and the deal goes on.
        f.level.takenQueens = c.takenBefore;
        for (int s = 0; s < 4; ++s) {
            // A doubling is held in two places, as a mark on the player and in the level's own
            // record, and the test has to fill both. The mark is the part checked after the trick:
            // it goes away once its queen is taken.
            f.seats[s].duplicate = c.doubledMask[s];
            f.level.setDuplicate(s, c.doubledMask[s]);
        }
        f.lay(c.trick);
        EXPECT_EQ(f.level.evaluateScore(c.leader), c.over);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(f.seats[s].score, c.scores[s]) << "seat " << s;
            EXPECT_EQ(f.seats[s].duplicate, c.marksAfter[s]) << "seat " << s;
        }
    }
}

// In the case of two queens, seat 0 leads the Queen of Hearts and wins. That queen is plain and
// costs 25; the Queen of Spades was doubled by seat 3 and costs 50, so seat 0 gets -75 and seat 3
// gets 25. Seat 3 had marks 16 | 4 and keeps 4, as the Queen of Clubs is still out. A doubler who
// takes his own queen pays the plain 25 and earns nothing, yet loses the mark.
INSTANTIATE_TEST_SUITE_P(
    Tricks, QueenScoreTest,
    testing::Values(
        QueenScoreCase{"no queen", "2H 9H AH 7H", 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        QueenScoreCase{"one queen", "2C QC AC 7C", 1, 0, {0, 0, 0, 0}, {0, 0, 0, -25}, {0, 0, 0, 0}, false},
        QueenScoreCase{"two queens, one doubled by another seat",
                       "QH 2H QS 3H",
                       0,
                       0,
                       {0, 0, 0, 16 | 4},
                       {-75, 0, 0, 25},
                       {0, 0, 0, 4},
                       false},
        QueenScoreCase{"a doubled queen taken by its doubler",
                       "QC 2C 3C 4C",
                       2,
                       0,
                       {0, 0, 4, 0},
                       {0, 0, -25, 0},
                       {0, 0, 0, 0},
                       false},
        QueenScoreCase{"the fourth queen ends the contract",
                       "4S QS 2S 3S",
                       3,
                       2 | 4 | 8,
                       {0, 0, 0, 0},
                       {-25, 0, 0, 0},
                       {0, 0, 0, 0},
                       true},
        QueenScoreCase{"three queens taken is not the end",
                       "4S QS 2S 3S",
                       3,
                       2 | 4,
                       {0, 0, 0, 0},
                       {-25, 0, 0, 0},
                       {0, 0, 0, 0},
                       false}),
    CaseName());

// ---- Doubling ------------------------------------------------------------------------------------

struct QueenDoublingCase {
    const char* hand;
    int list;
    int doubled;
};

// The list holds each queen in the hand, as a suit mask; the doubled mask is the part of it the
// computer player chooses.
class QueenDoublingTest : public testing::TestWithParam<QueenDoublingCase> {};

TEST_P(QueenDoublingTest, OffersEveryQueenAndDoublesThoseOfFiveCardSuits) {
    const QueenDoublingCase& c = GetParam();
    StrategyFixture<QueenLevel> f;
    f.give(1, c.hand);
    // Starts at -1, a value no mask has, so the check fails if the method leaves it unwritten.
    // Even a hand without queens has to write 0, next to its return value of false.
    int list = -1;
    EXPECT_EQ(f.level.getDuplicateList(1, list), c.list != 0);
    EXPECT_EQ(list, c.list);
    int mask = -1;
    EXPECT_EQ(f.level.thinkDuplicate(1, mask), c.doubled != 0);
    EXPECT_EQ(mask, c.doubled);
}

// The first two hands stand on either side of the limit: four spades with the Queen are not
// doubled, five are. In "QH QD 2D 3D 4D 5D" both queens are offered, 2 | 8 = 10, but only Diamonds
// reach five cards, which leaves 8.
INSTANTIATE_TEST_SUITE_P(Hands, QueenDoublingTest,
                         testing::Values(QueenDoublingCase{"QS 2S 3S 4S", 16, 0},
                                         QueenDoublingCase{"QS 2S 3S 4S 5S", 16, 16},
                                         QueenDoublingCase{"QH QC 2C", 6, 0},
                                         QueenDoublingCase{"QH QD 2D 3D 4D 5D", 10, 8},
                                         QueenDoublingCase{"KH KC KD KS", 0, 0}),
                         [](const testing::TestParamInfo<QueenDoublingCase>& p) {
                             // GoogleTest wants parameter names that are unique and made of
                             // letters, digits and underscores; the hands are all different, so
                             // each can name its own case.
                             return "Hand_" + testNameOfCards(p.param.hand);
                         });

TEST(QueenLevelDoubling, RecordsTheDoublerOfEachQueen) {
    StrategyFixture<QueenLevel> f;
    f.level.setDuplicate(2, 4 | 16);
    // Indexed by suit in the order Hearts, Clubs, Diamonds, Spades: the bits 4 and 16 fill places
    // 1 and 3, and -1 means that nobody doubled that queen.
    EXPECT_EQ(f.level.queenDoubler, (std::array<int, 4>{-1, 2, -1, 2}));
}

// ---- Card choice ---------------------------------------------------------------------------------

class QueenChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(QueenChoiceTest, PlaysTheExpectedCard) {
    const ChoiceCase& c = GetParam();
    StrategyFixture<QueenLevel> f(c.partner);
    EXPECT_EQ(toString(f.play(c)), c.expected);
}

// Who played the winning card decides the partner cases. In "AS 3S" for seat 2, seat 0 led the Ace
// and is its partner, so the Queen is held back for the 2, and falls only when it is the one card
// that can follow. In "KH 2H" for seat 1, the King came from seat 3, again the partner.
INSTANTIATE_TEST_SUITE_P(
    Situations, QueenChoiceTest,
    testing::Values(
        ChoiceCase{"the Queen goes under the Ace", false, "", "AS", 2, "QS 2S", "QS"},
        ChoiceCase{"the Queen goes under the King", false, "", "3S KS", 3, "QS 2S", "QS"},
        ChoiceCase{"not under the partner's Ace", true, "", "AS 3S", 2, "QS 2S", "2S"},
        ChoiceCase{"not under the partner's Ace, even with nothing lower", true, "", "AS 3S", 2, "QS", "QS"},
        ChoiceCase{"last without a queen in the trick: highest but the Queen", false, "", "2C 3C 4C", 0,
                   "QC KC 5C", "KC"},
        ChoiceCase{"last with a queen in the trick: stay under", false, "", "QD 3D 4D", 0, "KD 2D", "2D"},
        ChoiceCase{"last with a queen in the trick and all above: lowest above", false, "", "QD 3D 4D", 0,
                   "AD KD", "KD"},
        ChoiceCase{"not last: the highest below the winner", false, "", "TH", 2, "QH 9H JH", "9H"},
        ChoiceCase{"not last and all above: the lowest above but the Queen", false, "", "TH", 2, "QH KH",
                   "KH"},
        ChoiceCase{"partner winning: below it, but not the Queen", true, "", "KH 2H", 1, "QH 9H", "9H"},
        ChoiceCase{"void, partner winning: no queen for the partner", true, "", "AS 3S", 2, "QH 9C QD", "9C"},
        ChoiceCase{"void: the first queen", false, "", "AS", 2, "5H QC QD", "QC"},
        ChoiceCase{"void without queens: the highest card", false, "", "AS", 2, "5H KC KD", "KC"},
        ChoiceCase{"leading: skip the suit of the held Queen", false, "", "", 1, "4H QH 5C", "5C"},
        ChoiceCase{"leading: low card of the Queen's suit when nothing else is low", false, "", "", 1,
                   "4H QH KC AC", "4H"},
        ChoiceCase{"leading: high card when nothing else", false, "", "", 1, "KC AC KS", "KC"},
        ChoiceCase{"leading with only queens", false, "", "", 1, "QC QS", "QC"}),
    CaseName());

TEST(QueenLevelChoice, LeadsHighInASuitWhoseQueenIsGoneRatherThanRiskOne) {
    StrategyFixture<QueenLevel> f;
    f.lay("QS 2S 3S 4S");
    f.level.evaluateScore(0);
    f.table.nextTrick();
    // The same hand leads the King of Clubs when no queen is gone, as in the cases above. Here the
    // Queen of Spades has been taken, so the King of Spades can no longer catch her, while Clubs
    // still can.
    f.give(1, "KC AC KS");
    EXPECT_EQ(toString(f.lead(1)), "KS");
}

TEST(QueenLevelChoice, VoidThrowsItsOwnDoubledQueenFirst) {
    StrategyFixture<QueenLevel> f;
    f.level.setDuplicate(2, 4);
    f.give(2, "QH QC 5D");
    f.lay("AS");
    EXPECT_EQ(toString(f.choose(2, kSpades)), "QC");
    // Another seat's doubling does not count.
    StrategyFixture<QueenLevel> g;
    g.level.setDuplicate(3, 4);
    g.give(2, "QH QC 5D");
    g.lay("AS");
    EXPECT_EQ(toString(g.choose(2, kSpades)), "QH");
}

TEST(QueenLevelChoice, PartnersDoNotLeadIntoTheirOwnDoubledQueen) {
    StrategyFixture<QueenLevel> f(true);
    f.level.setDuplicate(3, 2);  // seat 1's partner doubled the Queen of Hearts
    f.give(1, "4H 7C QC");
    // Hearts are skipped, Clubs hold the Queen: the first low card of any suit is led then.
    EXPECT_EQ(toString(f.lead(1)), "4H");
    // Without the Queen of Clubs in hand, Clubs are open again. Hearts are still skipped for the
    // partner's doubling, so the 7 goes before the 4 that comes first in the hand.
    f.give(1, "4H 7C KD");
    EXPECT_EQ(toString(f.lead(1)), "7C");
}

TEST(QueenLevelChoice, LogsEachDecision) {
    StrategyFixture<QueenLevel> f;
    LogCapture log;
    int mask = 0;
    // The hand is still empty here; only the log line matters, not the mask.
    f.level.thinkDuplicate(1, mask);
    f.give(1, "5H 9C");
    f.lead(1);
    f.lay("2H");
    f.choose(1, kHearts);
    f.give(2, "9C");
    f.choose(2, kHearts);
    for (const char* line : {"Call QueenLevel::thinkDuplicate", "Call QueenLevel::thinkCardFirst",
                             "Call QueenLevel::thinkCardInSuit", "Call QueenLevel::thinkCardOutSuit"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

// ---- A scripted deal -----------------------------------------------------------------------------

TEST(QueenLevelDeal, EverySeatDoublesAndTheLeaderTakesAllFourQueens) {
    DealDriver d(kBidQueens, false);
    d.deal(kOneSuitEach);
    d.doubling();
    // Each seat holds all thirteen cards of the suit with its own number, so its queen easily
    // meets the five card limit and is doubled.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(d.seat(s).duplicate, get_suit(s)) << "seat " << s;
    // Seat 1 leads Clubs from the 2 up; the others throw their doubled queens onto the first trick, and
    // seat 1 keeps its own Queen of Clubs for last.
    d.play(1);
    ASSERT_TRUE(d.faults().empty());
    EXPECT_TRUE(d.endedByStrategy());
    // Ten clubs lie below the Queen, so she falls in the eleventh trick. That is the fourth queen,
    // and the deal stops with the King and Ace unplayed.
    EXPECT_EQ(d.tricksPlayed(), 11);
    // Three queens doubled by others at 50 each, and its own at the plain 25. With the 25 paid to
    // each of the other seats the deal sums to -100, the same as four undoubled queens.
    EXPECT_EQ(d.seat(1).score, -3 * 50 - 25);
    EXPECT_EQ(d.seat(0).score, 25);
    EXPECT_EQ(d.seat(2).score, 25);
    EXPECT_EQ(d.seat(3).score, 25);
    EXPECT_EQ(d.seat(1).eatenCards, kAllSuitsMask);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(d.seat(s).duplicate, 0) << "seat " << s;
}

}  // namespace
