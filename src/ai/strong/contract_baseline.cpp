/*
 * Looks up the owner's mean result for a contract in a fixed table, and holds the simulation that
 * yields such figures. The measurement keeps one deck and one PlayoutWorld for the whole run,
 * reshuffles and redeals for each deal, and averages the scores once the deals are played out.
 */
#include "ai/strong/contract_baseline.h"

#include <array>

#include "ai/strong/card_set.h"
#include "ai/strong/playout_world.h"
#include "ai/strong/sample_random.h"

namespace {

struct Baseline {
    BidType contract;
    double solo;
    double partner;
};

// Measured with measureContractBaseline(contract, mode, 200000, 1).
constexpr std::array<Baseline, 6> kBaselines = {{
    {kBidKing, -19.05, -38.05},
    {kBidQueens, -27.75, -51.51},
    {kBidDiamonds, -33.54, -66.47},
    {kBidLotosh, -50.47, -100.43},
    {kBidTrix, 123.33, 247.44},
    {kBidComplex, -128.90, -257.89},
}};

}  // namespace

double contractBaseline(BidType contract, bool partner) {
    for (const Baseline& b : kBaselines) {
        if (b.contract == contract) return partner ? b.partner : b.solo;
    }
    return 0.0;
}

double measureContractBaseline(BidType contract, bool partner, int deals, std::uint64_t seed) {
    SampleRandom random(seed);
    PlayoutWorld world;
    double sum = 0;
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    for (int d = 0; d < deals; ++d) {
        // A Fisher-Yates shuffle. The deck starts from the order the last deal left, since a
        // uniform shuffle does not depend on its starting order.
        for (std::size_t i = deck.size(); i > 1; --i) {
            const std::size_t j = random.below(static_cast<std::uint32_t>(i));
            std::swap(deck[i - 1], deck[j]);
        }
        std::array<CardSet, 4> hands{};
        for (std::size_t i = 0; i < deck.size(); ++i) hands[i % 4] |= CardSet{1} << deck[i];
        world.deal(contract, partner, 0, hands);
        world.standardDoubling(0);
        world.playToEnd();
        // Seats 0 and 2 form one team, so partner mode adds both scores.
        sum += world.score(0) + (partner ? world.score(2) : 0);
    }
    return deals > 0 ? sum / deals : 0.0;
}
