#pragma once
// The strong level for the simulator's seats: the computer seats ask it through the controller (it
// is their SeatThinker), and a strong seat 0 through its policy. It thinks on the caller's thread and
// keeps the count and the durations of its decisions for the statistics.

#include <chrono>

#include "ai/strong/strong_player.h"
#include "flow/seat_thinker.h"

namespace sim {

struct DecisionTimes {
    long decisions = 0;
    double totalSeconds = 0;
    double worstSeconds = 0;

    void add(const DecisionTimes& other);
};

class StrongSeats final : public SeatThinker {
  public:
    explicit StrongSeats(StrongSettings settings = {}) : player_(settings) {}

    std::optional<int> think(const DealKnowledge& knowledge) override { return decide(knowledge).choice; }
    StrongChoice decide(const DealKnowledge& knowledge);

    [[nodiscard]] const DecisionTimes& times() const { return times_; }

  private:
    StrongPlayer player_;
    DecisionTimes times_;
};

}  // namespace sim
