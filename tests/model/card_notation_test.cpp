/*
 * Checks the text notation that the model tests build their cards, hands and decks from. Text goes
 * in through cardFrom, handFrom, sortedHandFrom and deckDealing, toString turns the result back
 * into text for comparison, and malformed text has to show up as a test failure.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/cards.h"

namespace {

TEST(CardNotationTest, ReadsRankThenSuit) {
    EXPECT_EQ(cardFrom("2H"), (Card{kHearts, 2}));
    EXPECT_EQ(cardFrom("TC"), (Card{kClubs, 10}));
    EXPECT_EQ(cardFrom("QD"), (Card{kDiamonds, 12}));
    EXPECT_EQ(cardFrom("AS"), (Card{kSpades, 14}));
    EXPECT_EQ(cardFrom("--"), kBlankCard);
}

TEST(CardNotationTest, EveryCardRoundTrips) {
    for (int index = 0; index < 52; ++index) {
        // index / 13 picks the suit and index % 13 + 2 the value: 0 is the 2 of Hearts, 51 the Ace
        // of Spades.
        const Card card{get_suit(index / 13), index % 13 + 2};
        EXPECT_EQ(cardFrom(toString(card)), card) << toString(card);
    }
}

TEST(CardNotationTest, MalformedCardsFailTheTest) {
    for (const char* bad : {"1H", "HX", "QX", "10H", "Q", "qs"}) {
        SCOPED_TRACE(bad);
        // Passes only when the call raises exactly one non-fatal failure containing this text.
        EXPECT_NONFATAL_FAILURE(cardFrom(bad), "not a card");
    }
}

TEST(CardNotationTest, HandsFillSlotsInOrderWithBlanksAfter) {
    const Hand hand = handFrom("QS  2H -- TD");
    EXPECT_EQ(toString(hand), "QS 2H -- TD -- -- -- -- -- -- -- -- --");
    EXPECT_EQ(toString(sortedHandFrom("QS 2H TD KH")), "2H KH TD QS -- -- -- -- -- -- -- -- --");
    EXPECT_NONFATAL_FAILURE(handFrom("2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH 2C"), "13 slots");
}

TEST(CardNotationTest, DeckDealsTheGivenHands) {
    const CardDeck deck =
        deckDealing({"2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH", "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC",
                     "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD AD", "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS"});
    Hand hand;
    hand.setHand(&deck, 2);
    EXPECT_EQ(toString(hand), "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD AD");
}

}  // namespace
