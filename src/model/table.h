#pragma once
// The cards played in the current contract, as the controller and the strategies see them.
// MainTable records the tricks of the trick contracts, TrixTable the Trix layout. A new table is
// made for every contract, so a table always starts empty.

#include "model/card.h"

class Hand;

class Table {
  public:
    virtual ~Table() = default;

    virtual void addCardPlayed(Suit s, int v) = 0;
    // Closes the current trick.
    virtual void nextTrick() {}
    [[nodiscard]] virtual bool isAllPlayed() const = 0;
    // The seat that wins the current trick led by `leader`.
    [[nodiscard]] virtual int evaluateTrickWin(int /*leader*/) const { return 0; }
    // The seat about to play is the fourth of the trick.
    [[nodiscard]] virtual bool isLastPlayerInTrick() const { return false; }
    // The hand holds every card of s that has not been played.
    [[nodiscard]] virtual bool isFinishedSuit(const Hand* /*hand*/, Suit /*s*/) const { return false; }
};
