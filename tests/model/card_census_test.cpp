/*
 * Tests the census of a deal: the hands and the table together must hold each of the 52 cards
 * once. Each case starts from hands of one suit each, then plays, removes or doubles cards.
 * everyCardOnce takes pointers to the hands and a table, or null when nothing has been played, and
 * on failure puts the first wrong card in deck order into `problem`.
 */
#include "model/card_census.h"

#include <gtest/gtest.h>

#include "model/hand.h"
#include "model/main_table.h"
#include "model/trix_table.h"
#include "support/cards.h"

namespace {

// The four hands of a deal that can be read at a glance: a suit each.
struct Deal {
    Deal() {
        fillHand(hands[0], "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH");
        fillHand(hands[1], "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC");
        fillHand(hands[2], "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD AD");
        fillHand(hands[3], "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS");
    }
    // The pointers refer to this deal's own hands, so they show every later play and must not
    // outlive the deal.
    [[nodiscard]] std::array<const Hand*, 4> pointers() const {
        return {&hands[0], &hands[1], &hands[2], &hands[3]};
    }
    // Moves a card from a hand to the table, as the controller does.
    void play(int seat, const char* card, Table& table) {
        const Card c = cardFrom(card);
        // Between these two calls the card is both on the table and in the hand, so take a census
        // only after play() has returned.
        table.addCardPlayed(c.suit, c.value);
        hands[seat].removeCard(c.suit, c.value);
    }
    std::array<Hand, 4> hands;
};

TEST(CardCensus, AFreshDealAndEveryPlayedCardAfterItHoldTheDeck) {
    Deal deal;
    Card problem = kBlankCard;
    EXPECT_TRUE(everyCardOnce(deal.pointers(), nullptr, &problem));
    for (const Hand& hand : deal.hands) EXPECT_EQ(cardsHeld(hand), 13);

    MainTable tricks;
    deal.play(0, "5H", tricks);
    deal.play(1, "9C", tricks);
    EXPECT_TRUE(everyCardOnce(deal.pointers(), &tricks, &problem));
    deal.play(2, "AD", tricks);
    deal.play(3, "2S", tricks);
    // Cards of a finished trick still count as on the table: four from this trick and the 6H make
    // 5. Seat 0 has by then played 5H and 6H, which leaves 13 - 2 = 11.
    tricks.nextTrick();
    deal.play(0, "6H", tricks);
    EXPECT_TRUE(everyCardOnce(deal.pointers(), &tricks, &problem));
    EXPECT_EQ(cardsOnTable(tricks), 5);
    EXPECT_EQ(cardsHeld(deal.hands[0]), 11);
    EXPECT_EQ(problem, kBlankCard);
}

TEST(CardCensus, TheLayoutOfTrixCountsAsTheTable) {
    Deal deal;
    TrixTable layout;
    deal.play(1, "JC", layout);
    deal.play(2, "JD", layout);
    deal.play(2, "TD", layout);
    Card problem = kBlankCard;
    EXPECT_TRUE(everyCardOnce(deal.pointers(), &layout, &problem));
    EXPECT_EQ(cardsOnTable(layout), 3);
}

TEST(CardCensus, ALostOrADoubledCardIsNamed) {
    {
        Deal deal;
        deal.hands[1].removeCard(kClubs, 9);
        Card problem = kBlankCard;
        EXPECT_FALSE(everyCardOnce(deal.pointers(), nullptr, &problem));
        EXPECT_EQ(toString(problem), "9C") << "lost";
    }
    {
        Deal deal;
        MainTable tricks;
        tricks.addCardPlayed(kDiamonds, kQueen);  // on the table and still in seat 2's hand
        Card problem = kBlankCard;
        EXPECT_FALSE(everyCardOnce(deal.pointers(), &tricks, &problem));
        EXPECT_EQ(toString(problem), "QD") << "doubled";
    }
    {
        Deal deal;
        // AH has card index 12 and 5C has 13 + 3 = 16, so the missing card is met before the
        // doubled one.
        fillHand(deal.hands[0], "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH 5C");  // 5C in two hands, AH in none
        Card problem = kBlankCard;
        EXPECT_FALSE(everyCardOnce(deal.pointers(), nullptr, &problem));
        EXPECT_EQ(toString(problem), "AH") << "the first wrong card in deck order: AH, before the doubled 5C";
    }
}

}  // namespace
