#pragma once
// One line of the score sheet: the contract of a deal and each seat's points in it.

#include <array>

#include "engine/base/ref.h"
#include "model/card.h"

class RoundScore : public engine::Ref {
  public:
    static RoundScore* create() { return engine::createObject<RoundScore>(); }

    bool init() { return true; }
    // The contract's letter on the sheet: "K", "Q", "D", "L", "T", "C", or "" for anything else.
    [[nodiscard]] const char* getTypeName() const;

    BidType bidType = kNoBid;
    std::array<int, kSeatCount> scores{};
};
