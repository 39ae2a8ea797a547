#pragma once
// King of Hearts: whoever takes the King of Hearts loses 75 and the deal ends with that trick; a
// doubled King costs its taker 150 and pays the doubler 75, unless the doubler takes it himself.
// The holder keeps the King back, leads short side suits to get void and throws the King at the first
// trick it cannot follow (never onto a winning partner). Without the King a seat leads its highest
// heart below the King to force it out, and otherwise plays as high as it can while staying under.

#include "ai/trick_level.h"

class KingLevel : public TrickLevel {
  public:
    KingLevel() : TrickLevel("KingLevel") {}
    ~KingLevel() override;

    bool evaluateScore(int leader) override;
    bool getDuplicateList(int seat, int& list) override;
    void setDuplicate(int seat, int mask) override;
    bool thinkDuplicate(int seat, int& mask) override;
    Card thinkCardInSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardOutSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardFirst(Hand* hand, int seat) override;

    // Value of the card of s to play under v, or over it when nothing is under (keeping the King back).
    int nearestCard(Hand* hand, Suit s, int v);
    // The highest card other than the King, thrown while the partner wins the trick; the King only
    // when nothing else is left. The suit is not looked at.
    Card highestCardExcept(Hand* hand, Suit s);
    // The lowest card outside the suits of mask and of no finished suit; lowestCardOfAll otherwise.
    bool lowestCardOfAllExcept(Hand* hand, int mask, Card* out);

    int kingDoubler = -1;

  private:
    // The highest card of s, except that in Hearts the King is kept back while another heart is held.
    int topCard(Hand* hand, Suit s);
};
