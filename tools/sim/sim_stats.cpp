#include "sim/sim_stats.h"

#include <cmath>

namespace sim {
namespace {

constexpr const char* kContractNames[] = {"K", "Q", "D", "L", "T", "C"};

int contractIndex(BidType bid) {
    for (int i = 0; i < 6; ++i) {
        if (bid == (1 << i)) return i;
    }
    return -1;
}

}  // namespace

void SimStats::onRound(int /*deal*/, BidType bid, const SeatScores& scores, const SeatScores& /*totals*/) {
    ++deals_;
    const int index = contractIndex(bid);
    if (index < 0) return;
    auto& sums = contractScores_[static_cast<std::size_t>(index)];
    for (std::size_t s = 0; s < 4; ++s) sums[s] += scores[s];
    ++contractDeals_[static_cast<std::size_t>(index)];
}

void SimStats::onEnd(const SeatScores& totals, bool win) {
    ++games_;
    if (win) ++wins_;
    for (std::size_t s = 0; s < 4; ++s) {
        totals_[s] += totals[s];
        squares_[s] += static_cast<double>(totals[s]) * totals[s];
    }
}

void SimStats::setSeatLevels(int strongSeats, const DecisionTimes* times) {
    strongSeats_ = strongSeats;
    times_ = times;
}

double SimStats::meanTotal(int seat) const {
    return games_ > 0 ? static_cast<double>(totals_[static_cast<std::size_t>(seat)]) / games_ : 0.0;
}

double SimStats::confidence95(int seat) const {
    if (games_ < 2) return 0.0;
    const double n = games_;
    const double mean = meanTotal(seat);
    const double variance = (squares_[static_cast<std::size_t>(seat)] - n * mean * mean) / (n - 1);
    return 1.96 * std::sqrt(std::max(variance, 0.0) / n);
}

void SimStats::print(std::FILE* out, double seconds, int stalled, std::size_t violations) const {
    const double games = games_ > 0 ? games_ : 1;
    std::fprintf(
        out, "{\n  \"games\": %d,\n  \"deals\": %ld,\n  \"seconds\": %.3f,\n  \"games_per_second\": %.1f,\n",
        games_, deals_, seconds, seconds > 0 ? games_ / seconds : 0.0);
    std::fprintf(out,
                 "  \"user_wins\": %d,\n  \"user_losses\": %d,\n  \"stalled_games\": %d,\n  "
                 "\"rule_violations\": %zu,\n",
                 wins_, losses(), stalled, violations);
    std::fprintf(out, "  \"average_total\": [%.1f, %.1f, %.1f, %.1f],\n", totals_[0] / games,
                 totals_[1] / games, totals_[2] / games, totals_[3] / games);
    std::fprintf(out, "  \"seats\": [");
    for (int s = 0; s < 4; ++s) {
        std::fprintf(out, "%s{\"level\": \"%s\", \"mean_total\": %.2f, \"ci95\": %.2f}", s ? ", " : "",
                     (strongSeats_ >> s & 1) != 0 ? "strong" : "standard", meanTotal(s), confidence95(s));
    }
    std::fprintf(out, "],\n");
    if (times_ != nullptr && times_->decisions > 0) {
        std::fprintf(
            out, "  \"strong_decisions\": {\"count\": %ld, \"mean_ms\": %.3f, \"worst_ms\": %.3f},\n",
            times_->decisions, 1000.0 * times_->totalSeconds / static_cast<double>(times_->decisions),
            1000.0 * times_->worstSeconds);
    }
    std::fprintf(out, "  \"average_score_per_contract\": {");
    bool first = true;
    for (int i = 0; i < kContracts; ++i) {
        const long count = contractDeals_[static_cast<std::size_t>(i)];
        if (count == 0) continue;
        const auto& sums = contractScores_[static_cast<std::size_t>(i)];
        const double n = static_cast<double>(count);
        std::fprintf(out, "%s\n    \"%s\": {\"deals\": %ld, \"seats\": [%.2f, %.2f, %.2f, %.2f]}",
                     first ? "" : ",", kContractNames[i], count, sums[0] / n, sums[1] / n, sums[2] / n,
                     sums[3] / n);
        first = false;
    }
    std::fprintf(out, "%s}\n}\n", first ? "" : "\n  ");
}

}  // namespace sim
