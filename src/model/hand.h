#pragma once
// The 13 card slots of one seat (or the controller's scratch copy reduced to the legal cards).
//
// After the deal and organizeHand() the slots are in sort-key order: Hearts, Clubs, Diamonds,
// Spades, each from 2 up to the Ace. Playing a card blanks its slot and nothing moves, so the
// first card in hand order wins every tie; the computer players rely on that. Values are card
// values 2..14; the "none" results are documented per query and are part of the contract.
//
// Beside the slots the hand keeps, for each suit, a bit set of the values it holds and, for each
// card, the slot holding it, so every query the strategies make is a few bit operations instead
// of a walk over the slots. A hand never holds the same card twice. It is a plain value: copying
// one is a copy of a few hundred bytes.

#include <cstdint>
#include <span>

#include "model/card.h"

class CardDeck;

class Hand {
  public:
    static constexpr int kSlotCount = 13;

    Hand();
    virtual ~Hand() = default;
    Hand(const Hand&) = default;
    Hand& operator=(const Hand&) = default;

    // Slot k receives the deck's card at position start + 4k (start is the seat, 0..3).
    void setHand(const CardDeck* deck, int start);
    void setHand(const Hand* other);
    // Slot k receives cards[k], blanks after. Refused with a log line, the hand unchanged, for more
    // than 13 cards, a card that is neither a playing card nor a blank, or a card given twice.
    bool setCards(std::span<const Card> cards);
    void organizeHand();
    // Keeps only the cards of the led suit when the hand holds any; kNoSuit (nobody led) keeps all.
    void applyRule(Suit led);
    // Blanks the slot holding (s, v) and returns it; -1, with the hand unchanged, when not held
    // (a blank is not a card to remove).
    int removeCard(Suit s, int v);

    [[nodiscard]] Suit cardSuit(int slot) const {  // kNoSuit for a blank or a slot outside 0..12
        return isSlot(slot) ? cards_[slot].suit : kNoSuit;
    }
    [[nodiscard]] int cardValue(int slot) const {  // 0 for a blank or a slot outside 0..12
        return isSlot(slot) ? cards_[slot].value : 0;
    }
    [[nodiscard]] int cardIndex(int slot) const;  // -1 for a blank
    // The first slot holding (s, v); -1 when none.
    [[nodiscard]] int findCard(Suit s, int v) const {
        if (is_playing_card(Card{s, v})) return slotOfCard_[v - 2 + 13 * suit_index(s)];
        return findBlank(s, v);
    }
    [[nodiscard]] int getCardIndex(Card card) const { return findCard(card.suit, card.value); }  // a slot
    // The 13 slots in order, blanks included.
    [[nodiscard]] std::span<const Card, kSlotCount> slots() const { return cards_; }

    [[nodiscard]] bool hasSuit(Suit s) const { return s == kNoSuit ? blanks_ > 0 : valuesHeld(s) != 0; }
    [[nodiscard]] int countSuit(Suit s) const { return s == kNoSuit ? blanks_ : countValues(valuesHeld(s)); }
    [[nodiscard]] int highestCard(Suit s) const;                   // 0 when s is not held
    [[nodiscard]] int lowestCard(Suit s) const;                    // 0 when s is not held
    [[nodiscard]] int highCard(Suit s, int v) const;               // lowest above v; 0 when none
    [[nodiscard]] int lowCard(Suit s, int v) const;                // highest below v; 0 when none
    [[nodiscard]] int nearestCard(Suit s, int v) const;            // lowCard, else highCard; 0
    [[nodiscard]] int highCardExcept(Suit s, int v, int x) const;  // as highCard, never x; x when none
    [[nodiscard]] int lowCardExcept(Suit s, int v, int x) const;   // as lowCard, never x; 0 when none
    [[nodiscard]] int highestCardExcept(Suit s, int x) const;      // highest other than x; x when none
    [[nodiscard]] bool hasConsecutiveCard(Suit s, int v) const;    // holds (s, v-1) or (s, v+1)
    // Bit v set for every value v of suit s held (bits 2..14); 0 for anything but the four suits.
    [[nodiscard]] unsigned valuesHeld(Suit s) const {
        const int suit = suit_index(s);
        return suit < 4 ? values_[suit] : 0U;
    }

    [[nodiscard]] int countLow(int v) const;    // cards with value <= v
    [[nodiscard]] int countHigh(int v) const;   // cards with value >= v
    [[nodiscard]] int countEqual(int v) const;  // cards with value == v
    // The highest value in the hand, first in hand order on ties; false and nothing written when empty.
    bool highestCardOfAll(Suit* s, int* v) const;
    [[nodiscard]] bool empty() const { return blanks_ == kSlotCount; }

  private:
    static constexpr int kNoSlot = -1;

    static constexpr bool isSlot(int slot) { return slot >= 0 && slot < kSlotCount; }
    // The number of values in a set of bits 0..15 (without a call into the compiler's library).
    static constexpr int countValues(unsigned values) {
        values = values - ((values >> 1) & 0x5555U);
        values = (values & 0x3333U) + ((values >> 2) & 0x3333U);
        values = (values + (values >> 4)) & 0x0F0FU;
        return static_cast<int>((values + (values >> 8)) & 0x1FU);
    }

    // findCard of what is not a playing card: the first blank slot for a blank, else -1.
    [[nodiscard]] int findBlank(Suit s, int v) const;
    // Recomputes the value sets, the card-to-slot table and the blank count from the slots.
    void index();
    void blankSlot(int slot);
    // Cards held in any suit with a value in `values`, for the whole-hand counts.
    [[nodiscard]] int countHeld(unsigned values) const;

    Card cards_[kSlotCount];
    std::uint16_t values_[4] = {};     // by suit index: bit v for value v held
    std::int8_t slotOfCard_[52];       // by card index: its slot, or kNoSlot
    std::int8_t blanks_ = kSlotCount;  // number of blank slots
};
