#pragma once
// How the game controller asks a strong computer seat for a decision. The controller asks on its
// tick with what the seat knows; a thinker that needs longer answers nothing yet, and the controller
// asks again on its next tick with the same knowledge, so the game waits without changing. The answer
// depends on the knowledge alone, so the game is the same whether it came at once or ticks later.

#include <optional>

#include "ai/strong/deal_knowledge.h"

class SeatThinker {
  public:
    virtual ~SeatThinker() = default;
    // Contract: a BidType; doubling: a doubling mask; card: a card index, -1 for a pass in Trix.
    virtual std::optional<int> think(const DealKnowledge& knowledge) = 0;
};
