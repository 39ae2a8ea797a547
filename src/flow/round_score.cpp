/*
 * Matches the contract by exact value, so kNoBid or a mask of several contracts, such as kBidKing
 * | kBidQueens, gives the empty text.
 */
#include "flow/round_score.h"

const char* RoundScore::getTypeName() const {
    switch (bidType) {
        case kBidKing:
            return "K";
        case kBidQueens:
            return "Q";
        case kBidDiamonds:
            return "D";
        case kBidLotosh:
            return "L";
        case kBidTrix:
            return "T";
        case kBidComplex:
            return "C";
        default:
            return "";
    }
}
