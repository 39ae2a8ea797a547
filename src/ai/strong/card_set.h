#pragma once
// A set of cards as 52 bits, bit i for the card of card index i (2 of Hearts 0 .. Ace of Spades 51).
// Walking the bits upwards visits the cards in hand order, so a hand filled from a set is sorted.

#include <bit>
#include <cstdint>

#include "model/card.h"
#include "model/hand.h"

using CardSet = std::uint64_t;

inline constexpr CardSet kFullDeck = (CardSet{1} << 52) - 1;

constexpr CardSet cardBit(const Card& card) {
    const int index = get_card_index(card);
    return index >= 0 && index < 52 ? CardSet{1} << index : 0;
}

constexpr Card cardOfIndex(int index) {
    return Card{get_suit(index / 13), index % 13 + 2};
}

// The 13 bits of one suit.
constexpr CardSet suitCards(Suit s) {
    const int index = suit_index(s);
    return index < 4 ? CardSet{0x1fff} << (13 * index) : 0;
}

inline int cardCount(CardSet set) {
    return std::popcount(set);
}

// The cards of a hand: its value bits (2..14) of each suit, moved to that suit's 13 bits.
inline CardSet cardSetOf(const Hand& hand) {
    CardSet set = 0;
    for (int i = 0; i < 4; ++i) set |= static_cast<CardSet>(hand.valuesHeld(get_suit(i)) >> 2) << (13 * i);
    return set;
}
