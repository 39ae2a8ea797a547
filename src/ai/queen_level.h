#pragma once
// Queens: every queen taken costs 25 (a doubled one 50, with 25 to its doubler unless he takes it
// himself); the deal ends when the fourth queen has fallen. The computer player drops a queen under a
// King or Ace of its suit, stays under the winning card otherwise, leads low in suits whose queen is
// still out and that it does not hold, throws its own doubled queens first when void, and never feeds
// a queen to a winning partner.

#include <array>

#include "ai/trick_level.h"

class QueenLevel : public TrickLevel {
  public:
    QueenLevel() : TrickLevel("QueenLevel") {}
    ~QueenLevel() override;

    bool evaluateScore(int leader) override;
    bool getDuplicateList(int seat, int& list) override;
    void setDuplicate(int seat, int mask) override;
    bool thinkDuplicate(int seat, int& mask) override;
    Card thinkCardInSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardOutSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardFirst(Hand* hand, int seat) override;

    // The highest card that is not a queen, thrown while the partner wins; the first card in hand
    // order when only queens are left; suit 32 with value 1 for an empty hand. The suit is not looked at.
    Card highestCardExcept(Hand* hand, Suit s);

    std::array<int, 4> queenDoubler{-1, -1, -1, -1};
    int takenQueens = 0;
};
