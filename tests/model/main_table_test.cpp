/*
 * Checks the record of played cards, one array of 52 positions filled in playing order.
 * addCardPlayed appends to the open trick, and nextTrick must close it after four cards before the
 * next card is accepted. The queries differ in what they look at: trick queries see only the open
 * trick, isHighestCard and isLowestCard only the closed ones, and isFinishedSuit both. Most tests
 * therefore set up the table with play, which leaves the last trick open, or playTricks, which
 * closes full ones.
 */
#include "model/main_table.h"

#include <gtest/gtest.h>

#include <string_view>

#include "model/hand.h"
#include "support/cards.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

// Never closes a trick, so a fourth card stays in the open trick and a fifth would be refused.
void play(MainTable& table, std::string_view cards) {
    for (const Card& card : cardsFrom(cards)) table.addCardPlayed(card.suit, card.value);
}

// Plays whole tricks (four cards each) and closes them.
void playTricks(MainTable& table, std::string_view cards) {
    for (const Card& card : cardsFrom(cards)) {
        table.addCardPlayed(card.suit, card.value);
        // Closes a trick as soon as it is full; cards left over at the end stay in an open trick.
        if (table.trickLength == 4) table.nextTrick();
    }
}

struct TrickCase {
    int leader;
    const char* trick;
    int winner;
};

void PrintTo(const TrickCase& c, std::ostream* os) {
    *os << c.trick << " led by " << c.leader;
}

class TrickWinTest : public ::testing::TestWithParam<TrickCase> {};

TEST_P(TrickWinTest, HighestOfTheLedSuitWins) {
    MainTable table;
    play(table, GetParam().trick);
    // The winner is a seat, not a position: (leader + position of the winning card) % 4. For "5H
    // 9H AS 7H" led by seat 3, the 9 at position 1 wins, giving (3 + 1) % 4 = 0.
    EXPECT_EQ(table.evaluateTrickWin(GetParam().leader), GetParam().winner) << GetParam().trick;
}

INSTANTIATE_TEST_SUITE_P(Tricks, TrickWinTest,
                         ::testing::Values(TrickCase{3, "5H 9H AS 7H", 0},  // the off-suit Ace does not win
                                           TrickCase{0, "5H 9H QH 7H", 2},  // all followed
                                           TrickCase{1, "2D 3D 4D AD", 0},  // the last card, round the table
                                           TrickCase{2, "8C AS AH AD", 2},  // nobody followed: the leader
                                           TrickCase{0, "TS 2S KS 3S", 2}, TrickCase{3, "KH 2H 3H 4H", 3},
                                           TrickCase{1, "7C 9C", 2}),
                         [](const testing::TestParamInfo<TrickCase>& p) {
                             return testNameOfCards(p.param.trick) + "_LedBy" +
                                    std::to_string(p.param.leader);
                         });  // a trick still being played

TEST(MainTableTest, EvaluateTrickWinLogsAndMapsABadLeaderToASeat) {
    MainTable table;
    play(table, "5H 9H AS 7H");
    LogCapture log;
    EXPECT_EQ(table.evaluateTrickWin(3), 0);
    EXPECT_TRUE(log.contains("Call Table::evaluateTrickWin"));
    // Only the range is promised for a bad leader, together with one warning; which seat comes out
    // is left open.
    const int winner = table.evaluateTrickWin(7);
    EXPECT_GE(winner, 0);
    EXPECT_LE(winner, 3);
    EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 1);
}

TEST(MainTableTest, CardsGoInPlayingOrderTrickAfterTrick) {
    MainTable table;
    playTricks(table, "5H 9H AS 7H  2C 3C 4C 5C  KD");
    // trickBase is the position of the open trick's first card, here 2 * 4 = 8 after two closed
    // tricks.
    EXPECT_EQ(table.trickBase, 8);
    EXPECT_EQ(table.trickLength, 1);
    EXPECT_EQ(toString(table.tableCards[1]), "9H");
    EXPECT_EQ(toString(table.tableCards[7]), "5C");
    EXPECT_EQ(toString(table.tableCards[8]), "KD");
    EXPECT_EQ(table.tableCards[9].suit, kNoSuit);
    EXPECT_EQ(table.suitPlayed[suit_index(kHearts)], 3);
    EXPECT_EQ(table.suitPlayed[suit_index(kClubs)], 4);
    // The King of Diamonds is in the open trick, so these counters include cards as soon as they
    // are played.
    EXPECT_EQ(table.suitPlayed[suit_index(kDiamonds)], 1);
    EXPECT_EQ(table.suitPlayed[suit_index(kSpades)], 1);
}

TEST(MainTableTest, RefusesCardsThatWouldCorruptTheRecord) {
    MainTable table;
    play(table, "5H 9H AS 7H");
    LogCapture log;
    // The 8 of Hearts is a valid card; it is refused only because the trick is full and has not
    // been closed.
    table.addCardPlayed(kHearts, 8);   // a fifth card in the trick
    table.addCardPlayed(kNoSuit, 0);   // a blank
    table.addCardPlayed(kHearts, 15);  // a sentinel value
    table.addCardPlayed(3, 7);         // no such suit
    EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 4);
    EXPECT_EQ(table.trickLength, 4);
    EXPECT_EQ(table.tableCards[4].suit, kNoSuit);
    EXPECT_EQ(table.suitPlayed[suit_index(kHearts)], 3);
}

TEST(MainTableTest, OnlyAFullTrickCanBeClosed) {
    MainTable table;
    play(table, "5H 9H AS");
    LogCapture log;
    // Refused with three cards down. The trick stays open with its cards, so the fourth can still
    // be added and the trick closed.
    table.nextTrick();
    EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 1);
    EXPECT_EQ(table.trickBase, 0);
    EXPECT_EQ(table.trickLength, 3);
    play(table, "7H");
    table.nextTrick();
    EXPECT_EQ(table.trickBase, 4);
    EXPECT_EQ(table.trickLength, 0);
}

TEST(MainTableTest, AllPlayedOnlyOnceTheThirteenthTrickIsClosed) {
    MainTable table;
    EXPECT_FALSE(table.isAllPlayed());
    for (int index = 0; index < 52; ++index) {
        table.addCardPlayed(get_suit(index % 4), index / 4 + 2);  // each trick one card of each suit
        // Leaves the thirteenth trick open, to show that 52 played cards alone do not end the
        // round.
        if (index < 51 && table.trickLength == 4) table.nextTrick();
    }
    EXPECT_EQ(table.trickLength, 4);
    EXPECT_FALSE(table.isAllPlayed()) << "52 cards are down but the last trick is open";
    table.nextTrick();
    EXPECT_TRUE(table.isAllPlayed());
    EXPECT_EQ(table.trickBase, 52);
    LogCapture log;
    table.addCardPlayed(kHearts, 2);
    table.nextTrick();
    EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 2) << "nothing fits after the last trick";
    EXPECT_EQ(table.trickBase, 52);
}

TEST(MainTableTest, LastPlayerIsTheFourthOfTheTrick) {
    MainTable table;
    for (const int length : {0, 1, 2}) {
        EXPECT_FALSE(table.isLastPlayerInTrick()) << length << " cards";
        table.addCardPlayed(kClubs, 5 + length);
    }
    // True with three cards down, that is while the fourth player is still to play; it turns false
    // again once that card lies.
    EXPECT_TRUE(table.isLastPlayerInTrick());
    table.addCardPlayed(kClubs, 9);
    EXPECT_FALSE(table.isLastPlayerInTrick());
}

TEST(MainTableTest, HighestCardInTrickAndItsPosition) {
    MainTable table;
    playTricks(table, "AC KC QC JC  3C 9H TC 9C");
    play(table, "9H");  // the current trick holds only this card ... the closed ones do not count
    // Neither of the results expected below, so a position that was never written would be
    // noticed.
    int pos = 7;
    EXPECT_EQ(table.highestCardInTrick(kHearts, pos), 9);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(table.highestCardInTrick(kClubs, pos), 0);
    // Without a card of the suit the value is 0 and the position -1, although Clubs lie in the
    // closed tricks.
    EXPECT_EQ(pos, -1);
    play(table, "5S JH 2H");
    EXPECT_EQ(table.highestCardInTrick(kHearts, pos), 11);
    // Counted from the start of the open trick: the Jack is at 10 in tableCards and the trick
    // begins at 8.
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(table.highestCardInTrick(kHearts), 11);
    EXPECT_EQ(table.highestCardInTrick(kDiamonds), 0);
}

TEST(MainTableTest, FindsInTheCurrentTrickOnly) {
    MainTable table;
    playTricks(table, "QS 2S 3S 4S");
    play(table, "5H KD");
    EXPECT_TRUE(table.findCardInTrick(kDiamonds, 13));
    EXPECT_FALSE(table.findCardInTrick(kHearts, 13));
    EXPECT_FALSE(table.findCardInTrick(kSpades, 12)) << "the Queen lies in a closed trick";
    // Without a suit the value alone is looked for, here the 5 of Hearts.
    EXPECT_TRUE(table.findCardInTrick(5));
    EXPECT_FALSE(table.findCardInTrick(12));
    EXPECT_TRUE(table.findSuitInTrick(kHearts));
    EXPECT_FALSE(table.findSuitInTrick(kSpades));
    EXPECT_FALSE(table.findSuitInTrick(kNoSuit)) << "empty positions are not cards of the trick";
    EXPECT_FALSE(table.findCardInTrick(0));
}

struct TeamCase {
    const char* trick;
    Suit suit;
    bool partnerWinning;
};

void PrintTo(const TeamCase& c, std::ostream* os) {
    *os << c.trick << " suit " << c.suit;
}

class TeamHighestTest : public ::testing::TestWithParam<TeamCase> {};

TEST_P(TeamHighestTest, PartnerPlayedTwoPlacesBefore) {
    MainTable table;
    play(table, GetParam().trick);
    // With n cards down, the partner of the player to move played position n - 2. In "5H KH 2H"
    // that is the King at position 1, which is winning; in "5H KH AH" the Ace beats it. With fewer
    // than two cards the partner has not played and the answer is false.
    EXPECT_EQ(table.isTeamHighest(GetParam().suit), GetParam().partnerWinning) << GetParam().trick;
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, TeamHighestTest,
    ::testing::Values(TeamCase{"", kHearts, false}, TeamCase{"KH", kHearts, false},
                      TeamCase{"KH", kClubs, false}, TeamCase{"KH 5H", kHearts, true},
                      TeamCase{"5H KH", kHearts, false}, TeamCase{"5H KH 2H", kHearts, true},
                      TeamCase{"KH 5H 2H", kHearts, false}, TeamCase{"5H KH AH", kHearts, false},
                      TeamCase{"5H AS 2C", kSpades, true},  // the suit asked, not the led
                      TeamCase{"5H 6H", kClubs, false}),
    [](const testing::TestParamInfo<TeamCase>& p) {
        return testNameOfCards(p.param.trick) + "_" + suitName(p.param.suit);
    });

TEST(MainTableTest, HighestAndLowestStillOutCountClosedTricksOnly) {
    MainTable table;
    // On a fresh table only the Ace has nothing above it and only the 2 nothing below it.
    EXPECT_TRUE(table.isHighestCard(kSpades, 14));
    EXPECT_FALSE(table.isHighestCard(kSpades, 13));
    EXPECT_TRUE(table.isLowestCard(kSpades, 2));
    EXPECT_FALSE(table.isLowestCard(kSpades, 3));

    play(table, "AS 2S 5H 6H");
    EXPECT_FALSE(table.isHighestCard(kSpades, 13)) << "the Ace is only in the current trick";
    EXPECT_FALSE(table.isLowestCard(kSpades, 3));
    table.nextTrick();
    EXPECT_TRUE(table.isHighestCard(kSpades, 13));
    EXPECT_FALSE(table.isHighestCard(kSpades, 12)) << "the King is still out";
    EXPECT_TRUE(table.isLowestCard(kSpades, 3));
    EXPECT_FALSE(table.isLowestCard(kSpades, 4));
    EXPECT_FALSE(table.isHighestCard(kHearts, 13)) << "another suit's cards do not count";

    playTricks(table, "KS QS 3S 4S");
    EXPECT_TRUE(table.isHighestCard(kSpades, 11));
    // Only the cards above the one asked about matter; that the Queen has been played herself is
    // not looked at.
    EXPECT_TRUE(table.isHighestCard(kSpades, 12)) << "a card already played counts as out of the way";
    EXPECT_TRUE(table.isLowestCard(kSpades, 5));
    EXPECT_FALSE(table.isLowestCard(kSpades, 6));
}

TEST(MainTableTest, FinishedSuitWhenTheHandHoldsEveryCardNotPlayed) {
    MainTable table;
    playTricks(table, "2D 3D 4D 5D  6D 7D 8D 9D");
    // Nine Diamonds are now played, so a hand must hold the other four: JD QD KD AD gives 4 + 9 =
    // 13, while without the Ace it is 12.
    play(table, "TD");  // the current trick counts here
    struct Case {
        const char* hand;
        Suit suit;
        bool finished;
    };
    for (const Case& c :
         {Case{"JD QD KD AD 2S", kDiamonds, true}, Case{"JD QD KD 2S", kDiamonds, false},
          Case{"2S", kDiamonds, false}, Case{"2S 3S", kSpades, false}, Case{"JD QD KD AD", kNoSuit, false}}) {
        const Hand hand = handFrom(c.hand);
        EXPECT_EQ(table.isFinishedSuit(&hand, c.suit), c.finished) << c.hand;
    }
    EXPECT_FALSE(table.isFinishedSuit(nullptr, kDiamonds));

    // Completes the trick the 10 began; the Ace then brings the Diamonds played to thirteen.
    play(table, "JD QD KD");
    table.nextTrick();
    play(table, "AD");
    const Hand noDiamonds = handFrom("2S 3S");
    EXPECT_FALSE(table.isFinishedSuit(&noDiamonds, kDiamonds)) << "all 13 played, but the hand holds none";
}

}  // namespace
