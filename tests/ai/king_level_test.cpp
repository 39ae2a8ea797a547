/*
 * Pins down the strategy for the King of Hearts contract: what a trick scores, when a holder
 * doubles the King and which card a seat plays. The small tests lay a trick or give a hand through
 * StrategyFixture and call one decision of the level, while the last one runs doubling and play
 * together through DealDriver. A doubling lives in two places, the player's duplicate field and
 * the level's kingDoubler, so a scoring test has to set both before it evaluates a trick.
 */
#include "ai/king_level.h"

#include <gtest/gtest.h>

#include <array>

#include "deal_driver.h"
#include "strategy_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

// ---- Scoring -------------------------------------------------------------------------------------

struct KingScoreCase {
    const char* name;
    bool partner;
    const char* trick;
    // Seat of the first card in the trick; the others follow as (leader + i) % 4. With leader 1,
    // the third card belongs to seat 3.
    int leader;
    int doubler;  // -1 when nobody doubled
    // Expected scores by seat number. The taker of the King loses 75, or 150 when another seat
    // doubled it, and that doubler then gains 75. A doubler who takes it himself loses the plain
    // 75 and gains nothing.
    std::array<int, 4> scores;
    bool over;
};

class KingScoreTest : public testing::TestWithParam<KingScoreCase> {};

TEST_P(KingScoreTest, ScoresTheTrickAndEndsWithTheKing) {
    const KingScoreCase& c = GetParam();
    StrategyFixture<KingLevel> f(c.partner);
    if (c.doubler >= 0) {
        f.seats[c.doubler].duplicate = 1;
        f.level.setDuplicate(c.doubler, 1);
    }
    f.lay(c.trick);
    // The return value tells whether the deal is over, which is so exactly when the King lies in
    // the trick.
    EXPECT_EQ(f.level.evaluateScore(c.leader), c.over);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(f.seats[s].score, c.scores[s]) << "seat " << s;
    if (c.doubler >= 0) {
        EXPECT_EQ(f.seats[c.doubler].duplicate, c.over ? 0 : 1) << "doubling settled with the King";
    }
    int takers = 0;
    // Only the King counts as an eaten card, so the sum over the seats is 1 after it is taken and
    // 0 after any other trick here.
    for (const Player& p : f.seats) takers += p.eatenCards;
    EXPECT_EQ(takers, c.over ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, KingScoreTest,
    testing::Values(
        // Leader 3: the 9 of Hearts (seat 0) wins; the off-suit Ace does not.
        KingScoreCase{"no King, nothing scored", false, "5H 9H AS 7H", 3, -1, {0, 0, 0, 0}, false},
        KingScoreCase{"no King, doubled, still nothing", false, "5C 9C AS 7H", 0, 1, {0, 0, 0, 0}, false},
        KingScoreCase{"King taken without doubling", false, "5H KH AH 2H", 0, -1, {0, 0, -75, 0}, true},
        KingScoreCase{
            "King thrown off-suit goes to the winner", false, "5C KH 9C 2C", 1, -1, {0, 0, 0, -75}, true},
        KingScoreCase{"doubler takes his own King", false, "5H KH AH 2H", 0, 2, {0, 0, -75, 0}, true},
        KingScoreCase{
            "doubled King taken by another seat", false, "5H KH AH 2H", 0, 1, {0, 75, -150, 0}, true},
        KingScoreCase{"doubled King taken by the doubler's partner",
                      true,
                      "5H KH AH 2H",
                      0,
                      0,
                      {75, 0, -150, 0},
                      true}),
    CaseName());

// ---- Doubling ------------------------------------------------------------------------------------

struct KingDoublingCase {
    const char* hand;
    // Expected mask of cards that may be doubled: 1 for a hand with the King of Hearts, otherwise
    // 0. The Queen and Ace with four more hearts still give 0.
    int list;
    // The King counts among the five hearts: KH 2H 3H 4H is one short, and adding 5H is enough.
    bool doubles;
};

class KingDoublingTest : public testing::TestWithParam<KingDoublingCase> {};

TEST_P(KingDoublingTest, OffersTheKingToItsHolderAndDoublesItWithFiveHearts) {
    const KingDoublingCase& c = GetParam();
    StrategyFixture<KingLevel> f;
    f.give(2, c.hand);
    // Starts at a value that is never expected, so the test also shows that the output is written
    // when the call returns false.
    int list = -1;
    EXPECT_EQ(f.level.getDuplicateList(2, list), c.list != 0);
    EXPECT_EQ(list, c.list);
    int mask = -1;
    EXPECT_EQ(f.level.thinkDuplicate(2, mask), c.doubles);
    EXPECT_EQ(mask, c.doubles ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Hands, KingDoublingTest,
                         testing::Values(KingDoublingCase{"KH 2H 3H 4H AS", 1, false},
                                         KingDoublingCase{"KH 2H 3H 4H 5H", 1, true},
                                         KingDoublingCase{"QH 2H 3H 4H 5H AH", 0, false},
                                         KingDoublingCase{"2C 3C", 0, false}),
                         [](const testing::TestParamInfo<KingDoublingCase>& p) {
                             // The hand serves as the test name and goes through a helper because
                             // googletest does not accept spaces in names.
                             return "Hand_" + testNameOfCards(p.param.hand);
                         });

TEST(KingLevelDoubling, OnlyTheKingsBitNamesTheDoubler) {
    StrategyFixture<KingLevel> f;
    // Mask 2 lacks the King's bit, which is 1, so it must not name seat 1 as the doubler.
    f.level.setDuplicate(1, 2);
    EXPECT_EQ(f.level.kingDoubler, -1);
    f.level.setDuplicate(3, 1);
    EXPECT_EQ(f.level.kingDoubler, 3);
}

// ---- Card choice ---------------------------------------------------------------------------------

class KingChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(KingChoiceTest, PlaysTheExpectedCard) {
    const ChoiceCase& c = GetParam();
    StrategyFixture<KingLevel> f(c.partner);
    EXPECT_EQ(toString(f.play(c)), c.expected);
}

// Each row gives the cards on the table, the seat to move, its hand and the expected card. The two
// void rows with AS 3S differ only in partner mode: seat 0 laid the winning Ace and is the partner
// of seat 2, so the King is thrown on it when playing alone and held back with partners. In the
// two leads with the King, a suit of one or two cards is led from first; with three cards in each
// side suit the lowest of them goes.
INSTANTIATE_TEST_SUITE_P(
    Situations, KingChoiceTest,
    testing::Values(
        ChoiceCase{"under the Queen not last: lowest heart above other than the King", false, "", "5H QH", 3,
                   "KH AH 2C", "AH"},
        ChoiceCase{"under the Queen last: the top heart, the King kept", false, "", "5H QH 3H", 3, "KH AH 2C",
                   "AH"},
        ChoiceCase{"the King goes under the Ace", false, "", "AH", 2, "5H KH 9C", "KH"},
        ChoiceCase{"last with the King on the table: stay under it", false, "", "2H KH 5H", 3, "3H AH", "3H"},
        ChoiceCase{"last on a trick without the King: take it high", false, "", "2C 3C 4C", 3, "5C 9C 2D",
                   "9C"},
        ChoiceCase{"stay under the winner", false, "", "TC", 1, "5C 9C JC", "9C"},
        ChoiceCase{"void: throw the King", false, "", "AS 3S", 2, "2H KH 9D", "KH"},
        ChoiceCase{"void, partner winning: keep the King from the partner", true, "", "AS 3S", 2, "2H KH 9D",
                   "9D"},
        ChoiceCase{"void, nothing special: the highest card, first in hand order", false, "", "AS", 1,
                   "QH 9C QD", "QH"},
        ChoiceCase{"leading with the King: Diamonds before Clubs", false, "", "", 1,
                   "3H 4H KH 4C 7D 9D 5S 6S 8S", "7D"},
        ChoiceCase{"leading with the King and long side suits: lowest non-heart", false, "", "", 1,
                   "2H KH 5C 6C 7C 8D 9D TD 3S 4S 6S", "3S"},
        ChoiceCase{"hunting the King: highest heart below it", false, "", "", 1, "5H QH 2C", "QH"},
        ChoiceCase{"no hearts to hunt with: lowest card", false, "", "", 1, "9C 4D AS", "4D"}),
    CaseName());

TEST(KingLevelChoice, APartnerThatDoubledTheKingIsProtected) {
    StrategyFixture<KingLevel> f(true);
    // Seat 3 sits opposite seat 1. With partners, leading the Queen could force the King out into
    // the own side's trick, so the single Diamond is led instead.
    f.level.setDuplicate(3, 1);
    f.give(1, "QH 3H 2C 4C 5C 6D");
    EXPECT_EQ(toString(f.lead(1)), "6D");
    // Without partners the same lead hunts the King.
    StrategyFixture<KingLevel> solo;
    solo.level.setDuplicate(3, 1);
    solo.give(1, "QH 3H 2C 4C 5C 6D");
    EXPECT_EQ(toString(solo.lead(1)), "QH");
}

TEST(KingLevelChoice, BothOpponentsSeenVoidInHeartsMeanThePartnerHoldsTheKing) {
    for (const bool partner : {false, true}) {
        StrategyFixture<KingLevel> f(partner);
        // Neither seat holds a heart, so the choices below are made as voids. Once both opponents
        // are known to be void and seat 1 does not hold the King itself, only seat 3 can have it.
        f.give(0, "2C");
        f.give(2, "3C");
        f.lay("5H");
        f.choose(0, kHearts);  // seat 0 cannot follow Hearts, but the user's voids are not recorded
        f.choose(2, kHearts);
        EXPECT_TRUE(f.seats[2].isEmptySuit(kHearts));
        // Set by hand to complete the picture: with just one opponent marked void, the other could
        // still hold the King.
        f.seats[0].setEmptySuit(kHearts);
        f.give(1, "QH 5D 9S TS JS");
        // Seat 1's opponents are seats 2 and 0: with partners it keeps the King safe by leading its short
        // suit; alone it hunts the King with its Queen.
        EXPECT_EQ(toString(f.lead(1)), partner ? "5D" : "QH") << (partner ? "partners" : "solo");
    }
}

TEST(KingLevelChoice, LogsEachChoice) {
    StrategyFixture<KingLevel> f;
    // The capture has to exist before the choices are made. Each of the three calls then takes
    // another branch: leading, following with 3H, and discarding 9C on a heart.
    LogCapture log;
    f.give(1, "5H 9C");
    f.lead(1);
    EXPECT_TRUE(log.contains("Call KingLevel::thinkCardFirst"));
    f.lay("2H");
    f.give(2, "3H");
    f.choose(2, kHearts);
    EXPECT_TRUE(log.contains("Call KingLevel::thinkCardInSuit"));
    f.give(3, "9C");
    f.choose(3, kHearts);
    EXPECT_TRUE(log.contains("Call KingLevel::thinkCardOutSuit"));
}

// ---- A scripted deal -----------------------------------------------------------------------------

// Every seat holds one whole suit, so nobody can follow and the leader takes every trick.
TEST(KingLevelDeal, TheDoubledKingThrownAtOnceEndsTheDealInTheFirstTrick) {
    // Both modes must give the same result, because the doubler, seat 0, and the taker, seat 1,
    // are opponents when there are partners.
    for (const bool partner : {false, true}) {
        DealDriver d(kBidKing, partner);
        d.deal(kOneSuitEach);
        d.doubling();  // seat 0 holds the King with 13 hearts and doubles it
        EXPECT_EQ(d.seat(0).duplicate, 1);
        d.play(1);  // seat 1 leads the 2 of Clubs, seat 0 cannot follow and throws the King
        ASSERT_TRUE(d.faults().empty());
        EXPECT_EQ(d.tricksPlayed(), 1);
        EXPECT_TRUE(d.endedByStrategy());
        // The King costs seat 1 twice 75, and the doubler gains 75.
        EXPECT_EQ(d.seat(0).score, 75);
        EXPECT_EQ(d.seat(1).score, -150);
        EXPECT_EQ(d.seat(2).score, 0);
        EXPECT_EQ(d.seat(3).score, 0);
        EXPECT_EQ(d.seat(1).eatenCards, 1);
        EXPECT_EQ(d.seat(0).duplicate, 0);
        // The King has the value 13, and -1 means that it has left the hand of seat 0.
        EXPECT_EQ(d.seat(0).hand->findCard(kHearts, 13), -1);
    }
}

}  // namespace
