#pragma once
// The cards of the current trick of a trick table, read the way every trick contract scores them.

#include "model/card.h"

class MainTable;

class TrickCards {
  public:
    explicit TrickCards(const MainTable& table);

    [[nodiscard]] int size() const { return count_; }
    [[nodiscard]] bool complete() const { return count_ == kSeatCount; }
    // The seat that takes the trick led by leader: the highest card of the led suit wins, no trumps.
    [[nodiscard]] int winner(int leader) const;
    [[nodiscard]] bool contains(Suit s, int v) const;
    [[nodiscard]] int countSuit(Suit s) const;
    // Suit bits of the queens in the trick.
    [[nodiscard]] int queens() const;

  private:
    const Card* cards_;
    int count_;
};
