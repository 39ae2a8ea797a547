#pragma once
// Diamonds: every diamond taken costs 10 and the deal ends once all 13 have fallen. The computer
// player stays under the winning card, takes a diamond-free trick with its highest card when it plays
// last, dumps its highest diamond when void, leads its lowest diamond when it cannot win the trick and
// otherwise a short side suit to get void, and keeps diamonds away from a winning partner.

#include "ai/trick_level.h"

class DiamondLevel : public TrickLevel {
  public:
    DiamondLevel() : TrickLevel("DiamondLevel") {}
    ~DiamondLevel() override;

    bool evaluateScore(int leader) override;
    Card thinkCardInSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardOutSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardFirst(Hand* hand, int seat) override;

    // Value of the card of s to play under v, or the highest when last, or the lowest over v.
    int nearestCard(Hand* hand, Suit s, int v);
    // The highest card that is not a diamond, thrown while the partner wins; the highest diamond when
    // nothing else is left (unless s is Diamonds); suit 32 with value 1 when there is neither.
    Card highestCardExcept(Hand* hand, Suit s);

    int takenDiamonds = 0;
};
