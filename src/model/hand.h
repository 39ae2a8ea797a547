#pragma once
// The 13 card slots of one seat (or the controller's scratch copy reduced to the legal cards).
//
// After the deal and organizeHand() the slots are in sort-key order: Hearts, Clubs, Diamonds,
// Spades, each from 2 up to the Ace. Playing a card blanks its slot and nothing moves, so every
// search below walks the slots in order and the first card in hand order wins every tie; the
// computer players rely on that. Values are card values 2..14; the "none" results are documented
// per query and are part of the contract.

#include "model/card.h"

class CardDeck;

class Hand {
  public:
    static constexpr int kSlotCount = 13;

    Hand();
    virtual ~Hand() = default;

    // Slot k receives the deck's card at position start + 4k (start is the seat, 0..3).
    void setHand(const CardDeck* deck, int start);
    void setHand(const Hand* other);
    void organizeHand();
    // Keeps only the cards of the led suit when the hand holds any; kNoSuit (nobody led) keeps all.
    void applyRule(Suit led);
    // Blanks the slot holding (s, v) and returns it; -1, with the hand unchanged, when not held
    // (a blank is not a card to remove).
    int removeCard(Suit s, int v);

    [[nodiscard]] Suit cardSuit(int slot) const;      // kNoSuit for a blank or a slot outside 0..12
    [[nodiscard]] int cardValue(int slot) const;      // 0 for a blank or a slot outside 0..12
    [[nodiscard]] int cardIndex(int slot) const;      // -1 for a blank
    [[nodiscard]] int findCard(Suit s, int v) const;  // first slot holding (s, v); -1 when none
    [[nodiscard]] int getCardIndex(Card card) const;  // a slot, like findCard; -1 when none

    [[nodiscard]] bool hasSuit(Suit s) const;
    [[nodiscard]] int countSuit(Suit s) const;
    [[nodiscard]] int highestCard(Suit s) const;                   // 0 when s is not held
    [[nodiscard]] int lowestCard(Suit s) const;                    // 0 when s is not held
    [[nodiscard]] int highCard(Suit s, int v) const;               // lowest above v; 0 when none
    [[nodiscard]] int lowCard(Suit s, int v) const;                // highest below v; 0 when none
    [[nodiscard]] int nearestCard(Suit s, int v) const;            // lowCard, else highCard; 0
    [[nodiscard]] int highCardExcept(Suit s, int v, int x) const;  // as highCard, never x; x when none
    [[nodiscard]] int lowCardExcept(Suit s, int v, int x) const;   // as lowCard, never x; 0 when none
    [[nodiscard]] int highestCardExcept(Suit s, int x) const;      // highest other than x; x when none
    [[nodiscard]] bool hasConsecutiveCard(Suit s, int v) const;    // holds (s, v-1) or (s, v+1)

    [[nodiscard]] int countLow(int v) const;    // cards with value <= v
    [[nodiscard]] int countHigh(int v) const;   // cards with value >= v
    [[nodiscard]] int countEqual(int v) const;  // cards with value == v
    // The highest value in the hand, first in hand order on ties; false and nothing written when empty.
    bool highestCardOfAll(Suit* s, int* v) const;
    [[nodiscard]] bool empty() const;

    Card cards[kSlotCount];

  private:
    // Bit (value) set for every value of suit s held: one walk answers all the value searches.
    [[nodiscard]] unsigned valuesHeld(Suit s) const;
};
