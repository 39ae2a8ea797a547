#pragma once
// The vocabulary of the game: a card, the suit and contract flags, a seat's taken-card record and
// the small helpers that map a card to its sort key or deck index and back.
//
// Suits and contracts are plain int bit flags so that sets of them are masks (30 = all four suits,
// 31 = the five classic contracts). A card of suit kNoSuit is a blank: an empty slot, or a pass.

#include <array>

using Suit = int;
using BidType = int;

inline constexpr Suit kHearts = 2;
inline constexpr Suit kClubs = 4;
inline constexpr Suit kDiamonds = 8;
inline constexpr Suit kSpades = 16;
inline constexpr Suit kNoSuit = 32;
inline constexpr int kAllSuitsMask = kHearts | kClubs | kDiamonds | kSpades;
// The four suits in the order of suit_index: Hearts, Clubs, Diamonds, Spades.
inline constexpr std::array<Suit, 4> kSuitsByIndex = {kHearts, kClubs, kDiamonds, kSpades};

inline constexpr BidType kNoBid = 0;
inline constexpr BidType kBidKing = 1;
inline constexpr BidType kBidQueens = 2;
inline constexpr BidType kBidDiamonds = 4;
inline constexpr BidType kBidLotosh = 8;
inline constexpr BidType kBidTrix = 16;
inline constexpr BidType kBidComplex = 32;
inline constexpr int kClassicBidsMask = kBidKing | kBidQueens | kBidDiamonds | kBidLotosh | kBidTrix;
inline constexpr int kComplexBidsMask = kBidTrix | kBidComplex;

struct Card {
    Suit suit;
    int value;  // 2..10, 11 Jack, 12 Queen, 13 King, 14 Ace; 0 for a blank

    friend constexpr bool operator==(const Card&, const Card&) = default;
};

inline constexpr Card kBlankCard{kNoSuit, 0};

// Card values with a name; 3..10 are their own numbers.
inline constexpr int kTwo = 2;
inline constexpr int kSeven = 7;  // the 7 of Hearts decides who owns the first kingdom
inline constexpr int kJack = 11;  // every Trix layout row starts from its Jack
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;
// Starting points of a search for the lowest or the highest value: below and above every card.
inline constexpr int kBelowAnyValue = 1;
inline constexpr int kAboveAnyValue = 15;

inline constexpr int kSeatCount = 4;
inline constexpr int kCardsPerSuit = 13;
inline constexpr int kDeckSize = 52;

// Bits of a doubling mask and of a seat's taken honours: the King of Hearts, and each queen by the
// flag of its suit. In Trix the marks of the 2s: the 2 of Hearts, shifted left by the suit index for
// the others (see trix_two_bit).
inline constexpr int kKingOfHeartsBit = 1;
inline constexpr int kTwoOfHeartsBit = 32;
// The Trix mark of the 2 of the suit with index 0..3.
constexpr int trix_two_bit(int suitIndex) {
    return kTwoOfHeartsBit << suitIndex;
}
inline constexpr int kAllTwosMask = trix_two_bit(0) | trix_two_bit(1) | trix_two_bit(2) | trix_two_bit(3);

// One seat's result in the current contract (copied from its Player).
struct EatCard {
    int score;
    int eatenCards;  // 1 the King of Hearts, the suit's flag for a queen
    int eatenDiamonds;
    int eatenTricks;
};

// Inline: the shuffle makes 100 exchanges a deal.
constexpr void swap_card(Card& a, Card& b) {
    const Card t = a;
    a = b;
    b = t;
}
// Suit is an int, so this also exchanges two suits.
constexpr void swap(int& a, int& b) {
    const int t = a;
    a = b;
    b = t;
}

// 0..3 for Hearts, Clubs, Diamonds, Spades; 4 for any other value.
constexpr int suit_index(Suit s) {
    switch (s) {
        case kHearts:
            return 0;
        case kClubs:
            return 1;
        case kDiamonds:
            return 2;
        case kSpades:
            return 3;
        default:
            return 4;
    }
}

// kHearts..kSpades for the indexes 0..3; kNoSuit for any other index.
constexpr Suit get_suit(int index) {
    return index >= 0 && index < 4 ? kSuitsByIndex[static_cast<std::size_t>(index)] : kNoSuit;
}

// Sort key of a sorted hand: value + 13 * suit index (Hearts 2..14 up to Spades 41..53); -1 for a blank.
constexpr int calc_card_value(const Card& card) {
    const int index = suit_index(card.suit);
    return index < 4 ? card.value + kCardsPerSuit * index : -1;
}

// Position in a fresh deck: value - 2 + 13 * suit index (0..51); -1 for a blank.
constexpr int get_card_index(const Card& card) {
    const int index = suit_index(card.suit);
    return index < 4 ? card.value - kTwo + kCardsPerSuit * index : -1;
}

// The card at a position 0..51 of a fresh deck (the inverse of get_card_index); a blank otherwise.
constexpr Card card_at_index(int index) {
    return index >= 0 && index < kDeckSize
               ? Card{get_suit(index / kCardsPerSuit), index % kCardsPerSuit + kTwo}
               : kBlankCard;
}

// A card of one of the four suits with a value 2..14 (not a blank, not a sentinel such as 1 or 15).
constexpr bool is_playing_card(const Card& card) {
    return suit_index(card.suit) < 4 && card.value >= kTwo && card.value <= kAce;
}
