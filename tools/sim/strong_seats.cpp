/*
 * Times each strong decision around the player's own call and keeps count, sum and longest, which
 * DecisionTimes::add joins across threads or summaries.
 */
#include "sim/strong_seats.h"

#include <algorithm>

namespace sim {

void DecisionTimes::add(const DecisionTimes& other) {
    decisions += other.decisions;
    totalSeconds += other.totalSeconds;
    worstSeconds = std::max(worstSeconds, other.worstSeconds);
}

StrongChoice StrongSeats::decide(const DealKnowledge& knowledge) {
    // steady_clock does not jump when the system time is set, so a duration cannot come out
    // negative.
    const auto start = std::chrono::steady_clock::now();
    StrongChoice choice = player_.decide(knowledge);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++times_.decisions;
    times_.totalSeconds += seconds;
    times_.worstSeconds = std::max(times_.worstSeconds, seconds);
    return choice;
}

}  // namespace sim
