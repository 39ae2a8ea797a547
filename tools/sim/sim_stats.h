#pragma once
// Sums over a run of games: deals, the user's wins and losses, each seat's totals, and each
// seat's score per contract type; printed as one JSON object.

#include <array>
#include <cstdio>

#include "sim/game_observer.h"

namespace sim {

class SimStats final : public GameObserver {
  public:
    void onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) override;
    void onEnd(const SeatScores& totals, bool win) override;

    [[nodiscard]] int games() const { return games_; }
    [[nodiscard]] long deals() const { return deals_; }
    [[nodiscard]] int wins() const { return wins_; }
    [[nodiscard]] int losses() const { return games_ - wins_; }

    // `seconds` is the wall time of the run; `stalled` counts games that did not reach their end.
    void print(std::FILE* out, double seconds, int stalled, std::size_t violations) const;

  private:
    static constexpr int kContracts = 6;  // King, Queens, Diamonds, Lotosh, Trix, Complex
    int games_ = 0;
    long deals_ = 0;
    int wins_ = 0;
    std::array<long long, 4> totals_{};
    std::array<std::array<long long, 4>, kContracts> contractScores_{};
    std::array<long, kContracts> contractDeals_{};
};

}  // namespace sim
