/*
 * Builds the strategy for a contract in two steps: makeStandardLevel picks the class, then
 * makeLevel sets partnerMode on the new object, where the play choices read it later.
 */
#include "ai/level_factory.h"

#include "ai/complex_level.h"
#include "ai/diamond_level.h"
#include "ai/king_level.h"
#include "ai/lotosh_level.h"
#include "ai/queen_level.h"
#include "ai/trix_partner_level.h"
#include "ai/trix_single_level.h"

namespace {

std::unique_ptr<Level> makeStandardLevel(BidType contract, bool partner) {
    switch (contract) {
        case kBidKing:
            return std::make_unique<KingLevel>();
        case kBidQueens:
            return std::make_unique<QueenLevel>();
        case kBidDiamonds:
            return std::make_unique<DiamondLevel>();
        case kBidLotosh:
            return std::make_unique<LotoshLevel>();
        case kBidTrix:
            if (partner) return std::make_unique<TrixPartnerLevel>();
            return std::make_unique<TrixSingleLevel>();
        case kBidComplex:
            return std::make_unique<ComplexLevel>();
        default:
            return nullptr;
    }
}

}  // namespace

std::unique_ptr<Level> makeLevel(BidType contract, bool partner, LevelKind kind) {
    std::unique_ptr<Level> level;
    switch (kind) {
        case LevelKind::Standard:
        case LevelKind::Strong:
            level = makeStandardLevel(contract, partner);
            break;
    }
    // A value that names no contract comes back null from makeStandardLevel, so the flag is set
    // only on a real object and the null is passed on to the caller.
    if (level) level->partnerMode = partner;
    return level;
}
