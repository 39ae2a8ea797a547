#pragma once
// The vocabulary of the game: a card, the suit and contract flags, a seat's taken-card record and
// the small helpers that map a card to its sort key or deck index and back.
//
// Suits and contracts are plain int bit flags so that sets of them are masks (30 = all four suits,
// 31 = the five classic contracts). A card of suit kNoSuit is a blank: an empty slot, or a pass.

using Suit = int;
using BidType = int;

inline constexpr Suit kHearts = 2;
inline constexpr Suit kClubs = 4;
inline constexpr Suit kDiamonds = 8;
inline constexpr Suit kSpades = 16;
inline constexpr Suit kNoSuit = 32;
inline constexpr int kAllSuitsMask = kHearts | kClubs | kDiamonds | kSpades;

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

// One seat's result in the current contract (copied from its Player).
struct EatCard {
    int score;
    int eatenCards;  // 1 the King of Hearts, the suit's flag for a queen
    int eatenDiamonds;
    int eatenTricks;
};

void swap_card(Card& a, Card& b);
void swap(int& a, int& b);  // Suit is an int, so this also exchanges two suits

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
    constexpr Suit kByIndex[4] = {kHearts, kClubs, kDiamonds, kSpades};
    return index >= 0 && index < 4 ? kByIndex[index] : kNoSuit;
}

// Sort key of a sorted hand: value + 13 * suit index (Hearts 2..14 up to Spades 41..53); -1 for a blank.
constexpr int calc_card_value(const Card& card) {
    const int index = suit_index(card.suit);
    return index < 4 ? card.value + 13 * index : -1;
}

// Position in a fresh deck: value - 2 + 13 * suit index (0..51); -1 for a blank.
constexpr int get_card_index(const Card& card) {
    const int index = suit_index(card.suit);
    return index < 4 ? card.value - 2 + 13 * index : -1;
}

// A card of one of the four suits with a value 2..14 (not a blank, not a sentinel such as 1 or 15).
constexpr bool is_playing_card(const Card& card) {
    return suit_index(card.suit) < 4 && card.value >= 2 && card.value <= 14;
}
