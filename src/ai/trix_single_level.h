#pragma once
// Trix, every seat for itself: a seat that holds a suit's 2 opens that suit downward at once (it will
// be the last to need it), otherwise lays a card next to one it holds so that its next card becomes
// playable, otherwise a high card that blocks nobody of its own, and otherwise chooses by suit length.

#include "ai/trix_level.h"

class TrixSingleLevel : public TrixLevel {
  public:
    TrixSingleLevel() = default;
    ~TrixSingleLevel() override;

    Card thinkCardInAvailableCards(Card* cards, int n, Hand* hand, int seat) override;
};
