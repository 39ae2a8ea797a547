/*
 * Pins down how cards are numbered, which sorting and dealing rest on. Suits run Hearts, Clubs,
 * Diamonds, Spades with thirteen values each, and a card's deck index, its sort key and the
 * reverse lookup from index to card must all agree on that order. Suits, values and indices
 * outside the range must give fixed "none" answers.
 */
#include "model/card.h"

#include <gtest/gtest.h>

#include "support/cards.h"
#include "support/case_names.h"

namespace {

struct KeyCase {
    const char* card;
    // The key is suit index * 13 + value and the deck index is two less. For QD that is 2 * 13 +
    // 12 = 38, and index 36.
    int sortKey;
    int index;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.card;
}

class CardKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CardKeyTest, SortKeyAndDeckIndex) {
    const Card card = cardFrom(GetParam().card);
    EXPECT_EQ(calc_card_value(card), GetParam().sortKey);
    EXPECT_EQ(get_card_index(card), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardKeyTest,
                         ::testing::Values(KeyCase{"2H", 2, 0}, KeyCase{"AH", 14, 12}, KeyCase{"2C", 15, 13},
                                           KeyCase{"AC", 27, 25}, KeyCase{"QD", 38, 36},
                                           KeyCase{"2D", 28, 26}, KeyCase{"AD", 40, 38},
                                           KeyCase{"2S", 41, 39}, KeyCase{"AS", 53, 51}),
                         [](const testing::TestParamInfo<KeyCase>& p) {
                             return testNameOfCards(p.param.card);
                         });

TEST(CardTest, EveryCardHasADistinctIndexMatchingAFreshDeck) {
    // 52 cards with indices in 0 to 51 and no repeats fill the whole range, so the numbering has
    // no gaps.
    bool seen[52] = {};
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 2; value <= 14; ++value) {
            const int index = get_card_index(Card{get_suit(suit), value});
            ASSERT_GE(index, 0);
            ASSERT_LT(index, 52);
            EXPECT_FALSE(seen[index]) << "index " << index << " given twice";
            seen[index] = true;
            EXPECT_EQ(calc_card_value(Card{get_suit(suit), value}), index + 2);
        }
    }
}

TEST(CardTest, TheCardAtADeckIndexIsTheInverseOfTheIndex) {
    for (int index = 0; index < 52; ++index) {
        const Card card = card_at_index(index);
        EXPECT_TRUE(is_playing_card(card)) << "index " << index;
        EXPECT_EQ(get_card_index(card), index);
    }
    EXPECT_EQ(card_at_index(0), cardFrom("2H"));
    EXPECT_EQ(card_at_index(51), cardFrom("AS"));
    for (const int outside : {-1, 52, 53, -52}) EXPECT_EQ(card_at_index(outside), kBlankCard) << outside;
}

TEST(CardTest, AnythingButTheFourSuitsHasNoKeyAndNoIndex) {
    for (const Suit suit : {kNoSuit, 0, 1, 3, 6, 30, 64, -2}) {
        EXPECT_EQ(calc_card_value(Card{suit, 5}), -1) << "suit " << suit;
        EXPECT_EQ(get_card_index(Card{suit, 5}), -1) << "suit " << suit;
        // 4 is one past the last suit index, and get_suit(4) gives kNoSuit, so an unknown suit
        // stays unknown when converted there and back.
        EXPECT_EQ(suit_index(suit), 4) << "suit " << suit;
    }
}

TEST(CardTest, BlankSortsBeforeEveryCard) {
    // The blank's key of -1 lies below 2, the smallest key of a card; Hand::organizeHand puts
    // empty slots in front because of it.
    EXPECT_LT(calc_card_value(kBlankCard), calc_card_value(cardFrom("2H")));
}

TEST(CardTest, SuitIndexAndSuitAreInverse) {
    const Suit suits[4] = {kHearts, kClubs, kDiamonds, kSpades};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(suit_index(suits[i]), i);
        EXPECT_EQ(get_suit(i), suits[i]);
    }
    for (const int index : {4, -1, 5, 100}) EXPECT_EQ(get_suit(index), kNoSuit) << "index " << index;
}

TEST(CardTest, SwapsExchangeBothFields) {
    Card a = cardFrom("QS");
    Card b = cardFrom("2H");
    swap_card(a, b);
    EXPECT_EQ(a, cardFrom("2H"));
    EXPECT_EQ(b, cardFrom("QS"));

    Suit s = kHearts;
    Suit t = kSpades;
    swap(s, t);
    EXPECT_EQ(s, kSpades);
    EXPECT_EQ(t, kHearts);
}

TEST(CardTest, PlayingCardsAreTheFourSuitsFromTwoToAce) {
    EXPECT_TRUE(is_playing_card(cardFrom("2H")));
    EXPECT_TRUE(is_playing_card(cardFrom("AS")));
    EXPECT_FALSE(is_playing_card(kBlankCard));
    EXPECT_FALSE(is_playing_card(Card{kHearts, 1}));  // sentinels used by the strategies
    EXPECT_FALSE(is_playing_card(Card{kHearts, 15}));
    // The value 7 is valid here, so the refusal can only come from the suit.
    EXPECT_FALSE(is_playing_card(Card{3, 7}));
}

}  // namespace
