#pragma once
// What happened in a game, event by event, as the controller commits it: the deal, the kingdoms,
// every decision (contract, doubling, card, pass) and every score. The controller reports each
// event here before it tells its screen, so a record written from these calls holds every decision
// before the table shows it. The game record, the simulator's log and the checks listen here.
//
//   controller->setEvents(&recordWriter);

#include <array>
#include <cstdint>

#include "model/card.h"

// Each seat's 13 cards by slot, in hand order.
using DealtHands = std::array<std::array<Card, 13>, 4>;
using SeatScores = std::array<int, 4>;

class GameEvents {
  public:
    virtual ~GameEvents() = default;
    // Deal `deal` (from 0 in the game) was shuffled after srand(srandValue).
    virtual void onDeal(int /*deal*/, std::int64_t /*srandValue*/, const DealtHands& /*hands*/) {}
    // A kingdom begins, owned by `seat`.
    virtual void onKingdom(int /*seat*/) {}
    virtual void onBid(int /*seat*/, BidType /*bid*/) {}
    virtual void onDouble(int /*seat*/, int /*mask*/) {}
    virtual void onPlay(int /*seat*/, Card /*card*/) {}
    virtual void onPass(int /*seat*/) {}
    virtual void onScore(int /*seat*/, int /*score*/, int /*change*/) {}
    virtual void onTrick(int /*leader*/, int /*winner*/) {}
    // The line added to the score sheet for deal `deal`, and the totals after it.
    virtual void onRound(int /*deal*/, BidType /*bid*/, const SeatScores& /*scores*/,
                         const SeatScores& /*totals*/) {}
    virtual void onEnd(const SeatScores& /*totals*/, bool /*win*/) {}
};
