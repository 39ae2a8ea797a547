/*
 * Checks the table used for Trix, where cards build a layout by suit instead of forming tricks.
 * Cards go in one at a time, and the tests read back the lowest and highest of a suit, the order
 * of play and the end of the deal. Bad or surplus cards must leave a warning and no trace in the
 * count. The last test asks the trick questions through the base class, which still need harmless
 * answers here.
 */
#include "model/trix_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "model/hand.h"
#include "support/cards.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

// Lays the cards in the order written, without checking that the sequence is a legal one.
void lay(TrixTable& table, std::string_view cards) {
    for (const Card& card : cardsFrom(cards)) table.addCardPlayed(card.suit, card.value);
}

// Both bounds are -1 while the suit has no card down; otherwise they run from 2 to 14, the Ace
// being 14.
struct LayoutCase {
    const char* laid;
    Suit suit;
    int min;
    int max;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.laid << " suit " << c.suit;
}

class TrixLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TrixLayoutTest, LowestAndHighestLaidOfTheSuit) {
    TrixTable table;
    lay(table, GetParam().laid);
    EXPECT_EQ(table.minCard(GetParam().suit), GetParam().min) << GetParam().laid;
    EXPECT_EQ(table.maxCard(GetParam().suit), GetParam().max) << GetParam().laid;
}

// Cards of other suits must not move the bounds: after JS QS JD TS, Spades still span 10 to 12.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TrixLayoutTest,
    ::testing::Values(LayoutCase{"", kHearts, -1, -1}, LayoutCase{"", kSpades, -1, -1},
                      LayoutCase{"JH", kHearts, 11, 11}, LayoutCase{"JH", kClubs, -1, -1},
                      LayoutCase{"JH", kDiamonds, -1, -1}, LayoutCase{"JH", kSpades, -1, -1},
                      LayoutCase{"JS TS QS", kSpades, 10, 12}, LayoutCase{"JS QS JD TS", kSpades, 10, 12},
                      LayoutCase{"JC TC 9C 8C 7C 6C 5C 4C 3C 2C QC KC AC", kClubs, 2, 14},
                      LayoutCase{"JD JC TC", kDiamonds, 11, 11}),
    [](const testing::TestParamInfo<LayoutCase>& p) {
        return testNameOfCards(p.param.laid, "NothingLaid") + "_" + suitName(p.param.suit);
    });

TEST(TrixTableTest, RecordsCardsInTheOrderLaid) {
    TrixTable table;
    lay(table, "JH JS TH");
    EXPECT_EQ(table.cardCount, 3);
    EXPECT_EQ(toString(table.tableCards[table.cardCount - 1]), "TH");
    EXPECT_EQ(toString(table.tableCards[1]), "JS");
    // The slot just past the count still holds no card.
    EXPECT_EQ(table.tableCards[3].suit, kNoSuit);
}

TEST(TrixTableTest, AllPlayedWithTheFiftySecondCard) {
    TrixTable table;
    // Index 0 gives value 2 of the first suit and index 50 value 13 of the fourth, so 51 cards go
    // down and one Ace is left for the next call.
    for (int index = 0; index < 51; ++index) table.addCardPlayed(get_suit(index / 13), index % 13 + 2);
    EXPECT_FALSE(table.isAllPlayed());
    table.addCardPlayed(kSpades, 14);
    EXPECT_TRUE(table.isAllPlayed());
    LogCapture log;
    table.addCardPlayed(kSpades, 14);
    EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 1);
    EXPECT_EQ(table.cardCount, 52);
}

// A missing suit, a value below 2 and a suit of 0 with a valid value are each refused with one
// warning.
TEST(TrixTableTest, RefusesWhatIsNotACard) {
    TrixTable table;
    LogCapture log;
    table.addCardPlayed(kNoSuit, 0);
    table.addCardPlayed(kHearts, 1);
    table.addCardPlayed(0, 11);
    EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 3);
    EXPECT_EQ(table.cardCount, 0);
    EXPECT_EQ(table.minCard(kHearts), -1);
}

TEST(TrixTableTest, TrickQueriesKeepTheirNeutralAnswers) {
    auto trix = std::make_unique<TrixTable>();
    Table* table = trix.get();
    lay(*trix, "JH JS JC");
    const Hand hand = handFrom("2H 3H 4H 5H 6H 7H 8H 9H TH QH KH AH");
    table->nextTrick();
    EXPECT_EQ(trix->cardCount, 3) << "closing a trick does not touch the layout";
    EXPECT_EQ(table->evaluateTrickWin(2), 0);
    EXPECT_FALSE(table->isLastPlayerInTrick());
    // The hand holds every Heart except the Jack, which is already laid, so no other seat can have
    // one; the answer is still false.
    EXPECT_FALSE(table->isFinishedSuit(&hand, kHearts));
    EXPECT_FALSE(table->isAllPlayed());
}

}  // namespace
