/*
 * Exercises what the strategies share through Level: the thinkCard entry point, the search for a
 * harmless low card, and the defaults of the base class. LotoshLevel stands in as a concrete
 * strategy where a real choice is needed, while the base class is used directly to show that it
 * chooses and doubles nothing. thinkCard also keeps state for later decisions, as it marks voids
 * on the players and stores the led suit, so the tests check those fields along with the card.
 */
#include "ai/level.h"

#include <gtest/gtest.h>

#include "ai/lotosh_level.h"
#include "strategy_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

TEST(LevelThinkCard, ASeatThatCannotFollowIsMarkedVoidBeforeChoosing) {
    StrategyFixture<LotoshLevel> f;
    f.give(2, "2H 5C");
    f.lay("9S");
    EXPECT_EQ(toString(f.choose(2, kSpades)), "5C");  // the void choice: its highest card
    EXPECT_TRUE(f.seats[2].isEmptySuit(kSpades));
    // The mark covers just the led suit of just this seat; a wider mark would mislead later
    // choices that rely on known voids.
    for (const Suit s : {kHearts, kClubs, kDiamonds}) EXPECT_FALSE(f.seats[2].isEmptySuit(s));
    for (const int other : {0, 1, 3}) EXPECT_FALSE(f.seats[other].isEmptySuit(kSpades));
    // Following suit marks nothing.
    f.give(3, "3S");
    f.choose(3, kSpades);
    EXPECT_FALSE(f.seats[3].isEmptySuit(kSpades));
}

TEST(LevelThinkCard, LeadingSetsTheLedSuitToTheChosenCard) {
    StrategyFixture<LotoshLevel> f;
    f.give(1, "9H 3D");
    LogCapture log;
    const Card led = f.lead(1);
    // The Diamond is led as the lower value, and the led suit must follow the card chosen, not the
    // first card of the hand.
    EXPECT_EQ(toString(led), "3D");
    EXPECT_EQ(f.level.ledSuit, kDiamonds);
    EXPECT_TRUE(log.contains("Call Level::thinkCard start"));
    EXPECT_TRUE(log.contains("Call Level::thinkCard end"));
}

TEST(LevelThinkCard, ASeatOutsideTheTableGetsNoCardAndALogLine) {
    StrategyFixture<LotoshLevel> f;
    f.give(1, "9H");
    Hand hand;
    hand.setHand(f.seats[1].hand.get());
    LogCapture log;
    // Seats run from 0 to 3, so 4 is the first value outside. The led suit has to stay unset as
    // well, since no card was led.
    EXPECT_EQ(f.level.thinkCard(&hand, 4).suit, kNoSuit);
    EXPECT_EQ(f.level.ledSuit, kNoSuit);
    EXPECT_TRUE(log.contains("seat 4 is not a seat"));
    EXPECT_EQ(f.level.thinkCard(nullptr, 1).suit, kNoSuit);
    EXPECT_TRUE(log.contains("no hand given for seat 1"));
}

struct LowestCase {
    const char* name;
    // Cards of tricks already played, four to a trick. Together with the hand they decide whether
    // a suit is finished, meaning that no other seat can hold a card of it.
    const char* closed;
    const char* hand;
    const char* expected;
};

// Lets googletest print the name of a failing case instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const LowestCase& c) {
    return os << c.name;
}

class LowestCardOfAllTest : public testing::TestWithParam<LowestCase> {};

TEST_P(LowestCardOfAllTest, ChoosesTheLowestCardThatDoesNotSurelyWin) {
    const LowestCase& c = GetParam();
    StrategyFixture<LotoshLevel> f;
    f.closedTricks(c.closed);
    Hand& hand = f.give(1, c.hand);
    Card out{0, 0};
    EXPECT_TRUE(f.level.lowestCardOfAll(&hand, &out));
    EXPECT_EQ(toString(out), c.expected);
}

// In the third row, 2S is gone and the hand holds the other twelve spades, so any spade led would
// win; 3S is passed over for 9H. In the last row, hearts and spades are both complete (12 + 1 and
// 11 + 2), and the first card of the hand is taken although KS is lower. The 2C there only fills
// up the sixth trick.
INSTANTIATE_TEST_SUITE_P(
    Hands, LowestCardOfAllTest,
    testing::Values(LowestCase{"the lowest value", "", "9H 4C 7D", "4C"},
                    LowestCase{"equal values: Clubs before Spades", "", "9H 5C 5S", "5C"},
                    LowestCase{"a finished suit is skipped", "2S 3H 4H 5H",
                               "9H 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS", "9H"},
                    LowestCase{"all finished: the first card in hand order",
                               "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS 2C",
                               "AH KS AS", "AH"}),
    CaseName());

TEST(LevelLowestCardOfAll, AnEmptyHandGivesNothing) {
    StrategyFixture<LotoshLevel> f;
    Hand empty;
    // Filled with a real card beforehand, so the checks below prove that a failed search
    // overwrites it with the blank card.
    Card out{kHearts, 9};
    EXPECT_FALSE(f.level.lowestCardOfAll(&empty, &out));
    EXPECT_EQ(out.suit, kNoSuit);
    EXPECT_EQ(out.value, 15);
}

TEST(LevelBase, TheBaseOperationsChooseNothingAndDoubleNothing) {
    Level base;
    Hand hand = handFrom("2H 3C");
    LogCapture log;
    EXPECT_EQ(base.thinkCardFirst(&hand, 1).suit, kNoSuit);
    EXPECT_EQ(base.thinkCardInSuit(&hand, kHearts, 1).suit, kNoSuit);
    EXPECT_EQ(base.thinkCardOutSuit(&hand, kSpades, 1).suit, kNoSuit);
    EXPECT_TRUE(log.contains("Call Level::thinkCardFirst"));
    EXPECT_TRUE(log.contains("Call Level::thinkCardInSuit"));
    EXPECT_TRUE(log.contains("Call Level::thinkCardOutSuit"));
    // Both outputs start at 5 to show that the base class resets them to 0 and does not merely
    // return false.
    int list = 5;
    EXPECT_FALSE(base.getDuplicateList(0, list));
    EXPECT_EQ(list, 0);
    int mask = 5;
    EXPECT_FALSE(base.thinkDuplicate(0, mask));
    EXPECT_EQ(mask, 0);
    EXPECT_FALSE(base.evaluateScore(0));
    EXPECT_EQ(base.getTable(), nullptr);
    EXPECT_EQ(base.ledSuit, kNoSuit);
    EXPECT_FALSE(base.partnerMode);
}

TEST(LevelBase, SetPlayersCopiesTheSeatsAndIgnoresNothing) {
    Level base;
    std::array<Player, 4> seats;
    std::array<Player*, 4> pointers{&seats[0], &seats[1], &seats[2], &seats[3]};
    base.setPlayers(pointers.data());
    // The level keeps the addresses of the seats, not copies of the players, so these must live as
    // long as it uses them.
    EXPECT_EQ(base.players, pointers);
    LogCapture log;
    // A null array is logged and changes nothing; the seats set before stay in place.
    base.setPlayers(nullptr);
    EXPECT_EQ(base.players, pointers);
    EXPECT_TRUE(log.contains("Level::setPlayers"));
}

TEST(LevelBase, ATrickStrategyRefusesALayoutTable) {
    StrategyFixture<LotoshLevel> f;
    TrixTable layout;
    LogCapture log;
    f.level.setTable(&layout);
    // The refused table leaves the earlier one in use, so the strategy still has a trick table to
    // read.
    EXPECT_EQ(f.level.getTable(), &f.table);
    EXPECT_TRUE(log.contains("not a trick table"));
}

}  // namespace
