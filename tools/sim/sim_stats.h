#pragma once
// Sums over a run of games: deals, the user's wins and losses, each seat's totals, and each
// seat's score per contract type; printed as one JSON object.

#include <array>
#include <cstdio>
#include <string>

#include "sim/game_observer.h"
#include "sim/strong_seats.h"

namespace sim {

// What a summary tells of its run besides the counts: its time, stalls, violations and strong decisions.
struct RunFigures {
    double seconds = 0;
    int stalled = 0;
    std::size_t violations = 0;
    DecisionTimes times;

    void add(const RunFigures& other);
};

class SimStats final : public GameObserver {
  public:
    void onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) override;
    void onEnd(const SeatScores& totals, bool win) override;

    [[nodiscard]] int games() const { return games_; }
    [[nodiscard]] long deals() const { return deals_; }
    [[nodiscard]] int wins() const { return wins_; }
    [[nodiscard]] int losses() const { return games_ - wins_; }

    // Bit s: seat s played at the strong level; `times` (may be null) the strong decisions' durations.
    void setSeatLevels(int strongSeats, const DecisionTimes* times);
    [[nodiscard]] int seatLevels() const { return strongSeats_; }
    // Half the width of the 95% confidence interval of the seat's mean total per game.
    [[nodiscard]] double confidence95(int seat) const;
    [[nodiscard]] double meanTotal(int seat) const;

    // `seconds` is the wall time of the run; `stalled` counts games that did not reach their end.
    // Besides the averages the summary carries the exact sums they come from, so summaries of
    // shards of a run add up (addSummary) to the summary of the whole run.
    void print(std::FILE* out, double seconds, int stalled, std::size_t violations) const;

    // Adds the counts of other games (the seat levels stay these).
    void add(const SimStats& other);
    // Adds the counts of a summary that print() wrote, and its figures to `figures`; the first
    // summary added sets the seat levels, which every further one must share. False, with the reason
    // in `error` and nothing added, for a text that is not such a summary.
    bool addSummary(const std::string& json, RunFigures& figures, std::string& error);

  private:
    static constexpr int kContracts = 6;  // King, Queens, Diamonds, Lotosh, Trix, Complex
    int games_ = 0;
    long deals_ = 0;
    int wins_ = 0;
    std::array<long long, 4> totals_{};
    std::array<double, 4> squares_{};
    int strongSeats_ = 0;
    bool levelsRead_ = false;
    const DecisionTimes* times_ = nullptr;
    std::array<std::array<long long, 4>, kContracts> contractScores_{};
    std::array<long, kContracts> contractDeals_{};
};

}  // namespace sim
