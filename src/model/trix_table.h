#pragma once
// The table of a Trix deal: cards laid suit by suit, each suit opened with its Jack and growing
// down to the 2 and up to the Ace. It records the cards in the order laid and reports each suit's
// lowest and highest card; which cards may come next is the Trix strategy's business, not checked here.
// The bounds are kept up to date as cards are laid, so asking for them costs nothing.

#include "model/card.h"
#include "model/table.h"

class TrixTable : public Table {
  public:
    static constexpr int kCardCount = 52;

    TrixTable();

    // Ignored, with a log line, for a card that is not a playing card or when all 52 are laid.
    void addCardPlayed(Suit s, int v) override;
    [[nodiscard]] bool isAllPlayed() const override;

    [[nodiscard]] int minCard(Suit s) const;  // lowest value of s laid; -1 when none
    [[nodiscard]] int maxCard(Suit s) const;  // highest value of s laid; -1 when none

    Card tableCards[kCardCount];
    int cardCount = 0;

  private:
    // By suit index: the lowest and highest value laid; 0 while the suit has no card.
    int low_[4] = {};
    int high_[4] = {};
};
