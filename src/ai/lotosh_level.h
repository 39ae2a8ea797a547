#pragma once
// Lotosh: every trick taken costs 15 and all 13 tricks are played. The computer player ducks under the
// winning card whenever it can, gets rid of its highest cards when it loses a trick anyway (playing last
// above the winner, or void in the led suit), and leads its lowest card of a suit it has not finished.

#include "ai/trick_level.h"

class LotoshLevel : public TrickLevel {
  public:
    LotoshLevel() : TrickLevel("LotoshLevel") {}
    ~LotoshLevel() override;

    bool evaluateScore(int leader) override;
    Card thinkCardInSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardOutSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardFirst(Hand* hand, int seat) override;

    // Value of the card of s to play under v, or the highest when last, or the lowest over v.
    int nearestCard(Hand* hand, Suit s, int v);

    int trickCount = 0;
};
