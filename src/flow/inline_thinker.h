#pragma once
// A strong seat that thinks at once, on the caller's thread: for playing a record back, where every
// decision must be there before the next event is compared.

#include "ai/strong/strong_player.h"
#include "flow/seat_thinker.h"

class InlineThinker final : public SeatThinker {
  public:
    std::optional<int> think(const DealKnowledge& knowledge) override {
        return player_.decide(knowledge).choice;
    }

  private:
    StrongPlayer player_;
};
