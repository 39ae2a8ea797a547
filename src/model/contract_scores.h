#pragma once
// What the cards of each contract are worth, and what the four seats' scores of one deal add up to:
// doubling only moves points between the seats, so every finished deal of a contract sums to its total.

#include "model/card.h"

inline constexpr int kKingOfHeartsPenalty = 75;
inline constexpr int kQueenPenalty = 25;
inline constexpr int kDiamondPenalty = 10;
inline constexpr int kTrickPenalty = 15;
inline constexpr int kTricksInDeal = 13;
inline constexpr int kQueensInDeck = 4;

// Trix: what a seat gains when it lays its last card after `before` other seats did (200, 150, 100, 50).
constexpr int trix_points(int before) {
    return 200 - 50 * before;
}

inline constexpr int kKingTotal = -kKingOfHeartsPenalty;
inline constexpr int kQueensTotal = -kQueensInDeck * kQueenPenalty;
inline constexpr int kDiamondsTotal = -kCardsPerSuit * kDiamondPenalty;
inline constexpr int kLotoshTotal = -kTricksInDeal * kTrickPenalty;
inline constexpr int kTrixTotal = trix_points(0) + trix_points(1) + trix_points(2) + trix_points(3);
inline constexpr int kComplexTotal = kKingTotal + kQueensTotal + kDiamondsTotal + kLotoshTotal;

// The total of a finished deal of the contract; 0 for a value that names no contract.
constexpr int contract_total(BidType bid) {
    switch (bid) {
        case kBidKing:
            return kKingTotal;
        case kBidQueens:
            return kQueensTotal;
        case kBidDiamonds:
            return kDiamondsTotal;
        case kBidLotosh:
            return kLotoshTotal;
        case kBidTrix:
            return kTrixTotal;
        case kBidComplex:
            return kComplexTotal;
        default:
            return 0;
    }
}

static_assert(kQueensTotal == -100 && kDiamondsTotal == -130 && kLotoshTotal == -195);
static_assert(kTrixTotal == 500 && kComplexTotal == -500);
