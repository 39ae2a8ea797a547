#pragma once
// Prints a game's score sheet as a table: one line per deal with its contract and the four
// seats' points, then the totals and the result.

#include <cstdio>

#include "sim/game_observer.h"

namespace sim {

class ScoreSheetPrinter final : public GameObserver {
  public:
    explicit ScoreSheetPrinter(std::FILE* out) : out_(out) {}

    void onGame(const GameSetup& setup) override;
    void onBid(int seat, BidType bid) override;
    void onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) override;
    void onEnd(const SeatScores& totals, bool win) override;

  private:
    std::FILE* out_;
    bool partner_ = false;
    int owner_ = -1;
};

}  // namespace sim
