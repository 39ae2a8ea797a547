/*
 * Checks how ComplexLevel scores a trick, doubles cards and chooses a card, and then plays one
 * whole scripted deal. The first parts set up a single situation in a StrategyFixture and ask the
 * level directly; the last lets a DealDriver run doubling and play from start to end. Throughout,
 * a doubling mask has bit 1 for the King of Hearts and bits 2, 4, 8 and 16 for the queens of
 * Hearts, Clubs, Diamonds and Spades.
 */
#include "ai/complex_level.h"

#include <gtest/gtest.h>

#include <array>

#include "deal_driver.h"
#include "strategy_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

// ---- Scoring -------------------------------------------------------------------------------------

struct ComplexScoreCase {
    const char* name;
    bool partner;
    // The cards in the order played, beginning with the leader. In "2C 9C AC 7C" led by seat 1 the
    // Ace is the third card, so seat 3 takes the trick.
    const char* trick;
    int leader;
    std::array<int, 4> doubled;  // each seat's doubling mask
    std::array<int, 4> scores;
};

// GoogleTest prints a parameter with this operator, so a failure shows the case's name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const ComplexScoreCase& c) {
    return os << c.name;
}

class ComplexScoreTest : public testing::TestWithParam<ComplexScoreCase> {};

// Lays one trick, scores it and compares each seat's points and remaining marks, then checks the
// total against a cost counted separately from the cards.
TEST_P(ComplexScoreTest, ScoresTrickDiamondsQueensAndKingTogether) {
    const ComplexScoreCase& c = GetParam();
    StrategyFixture<ComplexLevel> f(c.partner);
    for (int s = 0; s < 4; ++s) {
        // The mask goes to the seat, whose marks are checked after scoring, and to the level,
        // which records who doubled what.
        f.seats[s].duplicate = c.doubled[s];
        f.level.setDuplicate(s, c.doubled[s]);
    }
    f.lay(c.trick);
    EXPECT_FALSE(f.level.evaluateScore(c.leader)) << "one trick never ends the deal";
    int sum = 0;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(f.seats[s].score, c.scores[s]) << "seat " << s;
        sum += f.seats[s].score;
        // The marks of the cards of this trick are settled; the others stay.
        const int settled = f.level.takenQueens | (f.level.kingTaken ? 1 : 0);
        // takenQueens uses the same bits as the doubling masks, so with 1 added for the King it
        // clears exactly the marks of the cards taken.
        EXPECT_EQ(f.seats[s].duplicate, c.doubled[s] & ~settled) << "seat " << s;
    }
    // A doubling moves points between seats and never changes what the trick costs in all.
    const std::vector<Card> cards = cardsFrom(c.trick);
    // A trick costs 15, each diamond 10, each queen 25 and the King of Hearts 75. The Queen of
    // Diamonds counts both as a diamond and as a queen: "QD 5D 9D 2C" costs 15 + 30 + 25 = 70.
    int cost = -15;
    for (const Card& card : cards) {
        cost -= card.suit == kDiamonds ? 10 : 0;
        cost -= card.value == 12 ? 25 : 0;
        cost -= card.suit == kHearts && card.value == 13 ? 75 : 0;
    }
    EXPECT_EQ(sum, cost);
}

// A doubled card costs its taker twice and pays its single value to another seat: the King alone
// makes -15 - 150 = -165 against 75. In solo play a doubler who takes his own card pays only once.
// In partner play the taker's side gets no such relief, and a card doubled by the taker or his
// partner pays the seat after the doubler. In the last case seat 1 takes all, seat 0 gets 25 for
// its own Queen of Hearts and 25 for the queen seat 3 doubled, and seat 2 gets 75.
INSTANTIATE_TEST_SUITE_P(
    Tricks, ComplexScoreTest,
    testing::Values(
        ComplexScoreCase{"a plain trick", false, "2C 9C AC 7C", 1, {0, 0, 0, 0}, {0, 0, 0, -15}},
        ComplexScoreCase{
            "the Queen of Diamonds and two diamonds", false, "QD 5D 9D 2C", 0, {0, 0, 0, 0}, {-70, 0, 0, 0}},
        ComplexScoreCase{
            "solo: the doubler takes his own King", false, "KH 2H 3H 4H", 2, {0, 0, 1, 0}, {0, 0, -90, 0}},
        ComplexScoreCase{"solo: another seat takes a doubled King",
                         false,
                         "KH 2H 3H 4H",
                         1,
                         {1, 0, 0, 0},
                         {75, -165, 0, 0}},
        ComplexScoreCase{"solo: another seat takes a doubled queen",
                         false,
                         "QS 2S 3S 4S",
                         1,
                         {0, 0, 0, 16},
                         {0, -65, 0, 25}},
        ComplexScoreCase{"partners: the doubler's partner takes his queen",
                         true,
                         "QS 2S 3S 4S",
                         3,
                         {0, 16, 0, 0},
                         {0, 0, 25, -65}},
        ComplexScoreCase{"partners: the doubler takes his own King",
                         true,
                         "KH 2H 3H 4H",
                         1,
                         {0, 1, 0, 0},
                         {0, -165, 75, 0}},
        ComplexScoreCase{"partners: an opponent takes the doubled King",
                         true,
                         "KH 2H 3H 4H",
                         1,
                         {1, 0, 0, 0},
                         {75, -165, 0, 0}},
        ComplexScoreCase{"partners: the King and two doubled queens, one by the taker's partner",
                         true,
                         "QH KH QC 2D",
                         0,
                         {2, 0, 1, 4},
                         {50, -15 - 10 - 100 - 150, 75, 0}}),
    CaseName());

// The King falls in the second trick, so a level that ended the deal with him would fail there.
// The same cards may come again because each trick is laid by hand and not dealt. kingTaken must
// still be set after the later tricks.
TEST(ComplexLevelScore, TheKingDoesNotEndTheDealOnlyThe13thTrickDoes) {
    StrategyFixture<ComplexLevel> f;
    for (int t = 0; t < 13; ++t) {
        f.lay(t == 1 ? "KH 2H 3H 4H" : "2C 3C 4C 5C");
        EXPECT_EQ(f.level.evaluateScore(0), t == 12) << "trick " << t;
        f.table.nextTrick();
    }
    EXPECT_TRUE(f.level.kingTaken);
}

// ---- Doubling ------------------------------------------------------------------------------------

TEST(ComplexLevelDoubling, OffersTheKingAndEveryQueenAndDoublesThoseOfFiveCardSuits) {
    struct Case {
        const char* hand;
        int list;
        int doubled;
    };
    // A card is offered whenever it is held but doubled only with at least five cards of its suit,
    // itself included. "KH 2H 3H 4H 5H QC" offers 1 | 4 and doubles only 1, as the queen stands
    // alone in Clubs. "QH KH 2H 3H 4H" doubles both, since the five Hearts serve for each of them.
    for (const Case& c : {Case{"KH QS 2C", 1 | 16, 0}, Case{"KH 2H 3H 4H 5H QC", 1 | 4, 1},
                          Case{"QC 2C 3C 4C 5C KH", 4 | 1, 4}, Case{"QH KH 2H 3H 4H", 2 | 1, 2 | 1},
                          Case{"AH AC 2D", 0, 0}}) {
        StrategyFixture<ComplexLevel> f;
        f.give(3, c.hand);
        // Starting from -1 shows that the level writes the mask even when it answers false: the
        // hand without a King of Hearts or a queen must give 0.
        int list = -1;
        EXPECT_EQ(f.level.getDuplicateList(3, list), c.list != 0) << c.hand;
        EXPECT_EQ(list, c.list) << c.hand;
        int mask = -1;
        EXPECT_EQ(f.level.thinkDuplicate(3, mask), c.doubled != 0) << c.hand;
        EXPECT_EQ(mask, c.doubled) << c.hand;
    }
}

TEST(ComplexLevelDoubling, RecordsTheDoublers) {
    StrategyFixture<ComplexLevel> f;
    // 1 | 8 is the King and the Queen of Diamonds. queenDoubler runs in the order Hearts, Clubs,
    // Diamonds, Spades, so seat 2 appears in the third place, and -1 marks a queen nobody doubled.
    f.level.setDuplicate(2, 1 | 8);
    EXPECT_EQ(f.level.kingDoubler, 2);
    EXPECT_EQ(f.level.queenDoubler, (std::array<int, 4>{-1, -1, 2, -1}));
}

// ---- Card choice ---------------------------------------------------------------------------------

class ComplexChoiceTest : public testing::TestWithParam<ChoiceCase> {};

// The cards are compared as text, so a failing case prints them in the notation the table uses.
TEST_P(ComplexChoiceTest, PlaysTheExpectedCard) {
    const ChoiceCase& c = GetParam();
    StrategyFixture<ComplexLevel> f(c.partner);
    EXPECT_EQ(toString(f.play(c)), c.expected);
}

// The cases follow the order of preference. When following suit, a card below the winner comes
// first, and a penalty card is best dropped under a higher one. When void, the King goes first,
// then a queen, the highest diamond and the highest card, unless the partner is winning: then a
// clean card goes. Only the King of Hearts is a penalty among kings, which is why "QC KC" over a 5
// gives up the King of Clubs. A lead looks for a card that is surely low, and a 6 counts as one
// once 2 to 5 of its suit are gone.
INSTANTIATE_TEST_SUITE_P(
    Situations, ComplexChoiceTest,
    testing::Values(
        ChoiceCase{"the King under the Ace of Hearts", false, "", "AH", 2, "KH 5H", "KH"},
        ChoiceCase{"the Queen under the King of Clubs", false, "", "KC", 2, "QC 5C", "QC"},
        ChoiceCase{"under the winner", false, "", "9C", 2, "5C JC", "5C"},
        ChoiceCase{"all above, not last: the lowest that is no penalty", false, "", "5C", 2, "QC KC 9C",
                   "9C"},
        ChoiceCase{"all above in Clubs: the King of Clubs is no penalty", false, "", "5C", 2, "QC KC", "KC"},
        ChoiceCase{"all above, last: the highest that is no penalty", false, "", "2C 3C 4C", 1, "5C QC AC",
                   "AC"},
        ChoiceCase{"all above in Hearts with only penalties: the Queen first", false, "", "2H", 2, "QH KH",
                   "QH"},
        ChoiceCase{"last, partner winning: highest that is no penalty", true, "", "2C AC 3C", 3, "QC 5C 9C",
                   "9C"},
        ChoiceCase{"last, opponent winning with the Ace: the Queen goes", false, "", "2C AC 3C", 3,
                   "QC 5C 9C", "QC"},
        ChoiceCase{"partner winning, not last: below it, no penalty", true, "", "AC 2C", 2, "QC 9C KC", "KC"},
        ChoiceCase{"void, partner winning: highest clean card", true, "", "AS 2S", 2, "KH QC 9D 5C", "5C"},
        ChoiceCase{"void, partner winning, only penalties and diamonds: a diamond", true, "", "AS 2S", 2,
                   "KH QC 9D", "9D"},
        ChoiceCase{"void, partner winning, the Queen of Diamonds on top: first card", true, "", "AS 2S", 2,
                   "KH QC QD", "KH"},
        ChoiceCase{"void, partner winning, only penalty cards and no diamond", true, "", "AS 2S", 2, "QC KH",
                   "KH"},
        ChoiceCase{"void: the King first", false, "", "AS", 2, "QC KH 5D", "KH"},
        ChoiceCase{"void: then a queen", false, "", "AS", 2, "5H QC QD", "QC"},
        ChoiceCase{"void: then the highest diamond", false, "", "AS", 2, "5H 4D 9D", "9D"},
        ChoiceCase{"void: then the highest card", false, "", "AD", 2, "5C 9S", "9S"},
        ChoiceCase{"leading: Diamonds first when low", false, "", "", 1, "3H 2C 2D", "2D"},
        ChoiceCase{"leading: then Clubs", false, "", "", 1, "4H 3C 9D", "3C"},
        ChoiceCase{"leading: a 6 whose lower cards are gone", false, "2S 3S 4S 5S", "", 1, "4H 6S 9D", "6S"},
        ChoiceCase{"leading: nothing surely low: the lowest up to the Jack", false, "", "", 1, "6H 5C 7D 8S",
                   "5C"},
        ChoiceCase{"leading the King of Clubs when nothing else", false, "", "", 1, "KC AS", "KC"},
        ChoiceCase{"leading: only the Queen of Diamonds and the King left", false, "", "", 1, "KH QD", "QD"},
        ChoiceCase{"leading: only queens and the King left", false, "", "", 1, "KH QC QS", "QC"},
        ChoiceCase{"leading: only the King left", false, "", "", 1, "KH", "KH"}),
    CaseName());

TEST(ComplexLevelChoice, AVoidSeatThrowsItsOwnDoubledQueenBeforeAnother) {
    StrategyFixture<ComplexLevel> f;
    f.level.setDuplicate(2, 16);
    // The undoubled queen stands first in the hand, so only the doubling can make the Queen of
    // Spades the choice. Giving it away costs the taker double and pays the doubler 25.
    f.give(2, "QC QS 5D");
    f.lay("AH");
    EXPECT_EQ(toString(f.choose(2, kHearts)), "QS");
}

TEST(ComplexLevelChoice, LeadsAwayFromItsSidesDoubledQueenWhileItIsOut) {
    for (const int doubler : {1, 3}) {
        for (const bool partner : {false, true}) {
            StrategyFixture<ComplexLevel> f(partner);
            f.level.setDuplicate(doubler, 4);
            // Without a doubling the 3 of Clubs would be the lead. Of the four combinations only
            // doubler 3 in solo play keeps it; in the others the queen was doubled by seat 1
            // itself or by its partner, and the 9 of Diamonds is led. The level goes by the
            // recorded doubler, so the same hand serves for all four.
            f.give(1, "3C QC 9D");
            const bool avoided = doubler == 1 || partner;  // its own, or its partner's
            EXPECT_EQ(toString(f.lead(1)), avoided ? "9D" : "3C")
                << "doubler " << doubler << " partners " << partner;
        }
    }
    // Once the Queen of Clubs has fallen, Clubs are safe again.
    StrategyFixture<ComplexLevel> f;
    f.level.setDuplicate(1, 4);
    f.lay("QC 2C 4C 5C");
    // Scoring the trick is what tells the level that the queen has fallen; nextTrick then leaves
    // the table ready for seat 1 to lead.
    f.level.evaluateScore(0);
    f.table.nextTrick();
    f.give(1, "3C 9D");
    EXPECT_EQ(toString(f.lead(1)), "3C");
}

TEST(ComplexLevelChoice, LogsEachDecision) {
    StrategyFixture<ComplexLevel> f;
    // The capture starts before the first call, so that it sees the line of each one.
    LogCapture log;
    int value = 0;
    f.level.getDuplicateList(1, value);
    f.level.thinkDuplicate(1, value);
    f.level.setDuplicate(1, 0);
    f.give(1, "5H 9C");
    // The three calls that follow reach the three ways of choosing: a lead, a Heart played on the
    // 2 of Hearts, and a discard by seat 2, which holds only a Club.
    f.lead(1);
    f.lay("2H");
    f.choose(1, kHearts);
    f.give(2, "9C");
    f.choose(2, kHearts);
    // These complete the trick begun with the 2 of Hearts, so that four cards are scored.
    f.lay("3H 4H 5H");
    f.level.evaluateScore(0);
    for (const char* line : {"Call ComplexLevel::getDuplicateList", "Call ComplexLevel::thinkDuplicate",
                             "Call ComplexLevel::setDuplicate", "Call ComplexLevel::thinkCardFirst",
                             "Call ComplexLevel::thinkCardInSuit", "Call ComplexLevel::thinkCardOutSuit",
                             "Call ComplexLevel::evaluateScore"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
}

// ---- A scripted deal -----------------------------------------------------------------------------

// Every seat holds one whole suit and doubles its queen (seat 0 also the King); seat 1 leads Clubs
// and takes every trick, so all 52 cards and every doubling fall on seat 1.
struct ComplexDealCase {
    bool partner;
    std::array<int, 4> scores;
};

std::ostream& operator<<(std::ostream& os, const ComplexDealCase& c) {
    return os << (c.partner ? "partners" : "solo");
}

class ComplexDealTest : public testing::TestWithParam<ComplexDealCase> {};

// Runs a deal whose result can be worked out by hand. With thirteen cards of one suit each seat
// passes the five-card rule, so every card that can be doubled is doubled, and nobody can beat
// seat 1's Clubs.
TEST_P(ComplexDealTest, OneSuitEachWithEveryDoubling) {
    const ComplexDealCase& c = GetParam();
    DealDriver d(kBidComplex, c.partner);
    d.deal(kOneSuitEach);
    d.doubling();
    EXPECT_EQ(d.seat(0).duplicate, 1 | 2);
    EXPECT_EQ(d.seat(1).duplicate, 4);
    EXPECT_EQ(d.seat(2).duplicate, 8);
    EXPECT_EQ(d.seat(3).duplicate, 16);
    d.play(1);
    // Stops here on a fault, as the totals below mean nothing after a deal that went wrong.
    ASSERT_TRUE(d.faults().empty());
    EXPECT_EQ(d.tricksPlayed(), 13);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(d.seat(s).score, c.scores[s]) << "seat " << s;
        // Every doubled card has been taken by now, so no mark may be left.
        EXPECT_EQ(d.seat(s).duplicate, 0) << "seat " << s;
    }
    EXPECT_EQ(d.seat(1).eatenTricks, 13);
    EXPECT_EQ(d.seat(1).eatenDiamonds, 13);
    EXPECT_EQ(d.seat(1).eatenCards, 31);
}

// The 500 is 13 tricks at 15, 13 diamonds at 10, four queens at 25 and the King at 75: 195 + 130 +
// 100 + 75. Solo adds 150 for the cards others doubled, which gives -650. Partner play adds 175,
// as seat 1's own queen counts double too, which gives -675. Both rows sum to -500, because
// doubling only moves points between seats.
INSTANTIATE_TEST_SUITE_P(
    Modes, ComplexDealTest,
    testing::Values(
        // Solo: 500 for the cards, 75 + 25 + 25 + 25 paid to the doublers of the King and three queens;
        // seat 1 takes its own doubled Queen of Clubs at no extra cost.
        ComplexDealCase{false, {100, -650, 25, 25}},
        // Partners: seat 1 pays double for every doubled card; the doublings of seat 1 and of its partner
        // seat 3 pay the seat after the doubler (seats 2 and 0).
        ComplexDealCase{true, {125, -675, 50, 0}}),
    [](const testing::TestParamInfo<ComplexDealCase>& p) {
        // GoogleTest allows only letters, digits and underscores in these names.
        return std::string(p.param.partner ? "Partners" : "Solo");
    });

}  // namespace
