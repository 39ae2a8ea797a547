#pragma once
// What happened in a simulated game, event by event, for the log writer, the statistics, the
// score-sheet printer and the rules checker.

#include <array>
#include <cstdint>

#include "model/card.h"

namespace sim {

using Hands = std::array<std::array<Card, 13>, 4>;
using SeatScores = std::array<int, 4>;

struct GameSetup {
    int game = 0;             // index from 0 in the run
    std::int64_t seed = 0;    // fixes every deal of the game
    bool complex = false;     // the complex variant (Trix and Complex per kingdom)
    bool partner = false;     // seats 0 and 2 against 1 and 3
    int training = 0;         // 0 for whole kingdoms, else the one contract played
    bool randomUser = false;  // seat 0 plays at random instead of like a computer seat
    int strongSeats = 0;      // bit s: seat s plays at the strong level (seat 0 only with the ai user)
};

class GameObserver {
  public:
    virtual ~GameObserver() = default;
    virtual void onGame(const GameSetup& /*setup*/) {}
    virtual void onDeal(int /*deal*/, std::int64_t /*srandValue*/, const Hands& /*hands*/) {}
    virtual void onKingdom(int /*seat*/) {}
    virtual void onBid(int /*seat*/, BidType /*bid*/) {}
    virtual void onDouble(int /*seat*/, int /*mask*/) {}
    virtual void onPlay(int /*seat*/, Card /*card*/) {}
    virtual void onPass(int /*seat*/) {}
    virtual void onScore(int /*seat*/, int /*score*/, int /*change*/) {}
    virtual void onTrick(int /*leader*/, int /*winner*/) {}
    virtual void onRound(int /*deal*/, BidType /*bid*/, const SeatScores& /*scores*/,
                         const SeatScores& /*totals*/) {}
    virtual void onEnd(const SeatScores& /*totals*/, bool /*win*/) {}
};

}  // namespace sim
