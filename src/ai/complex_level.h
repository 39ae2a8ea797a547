#pragma once
// Complex: the four trick contracts in one deal: 15 a trick, 10 a diamond, 25 a queen, 75 the King of
// Hearts (500 in all), with the King and the queens doubled as in their own contracts; all 13 tricks
// are played. The computer player stays under the winning card, drops the King or a queen under a
// higher card of its suit, throws penalty cards (King first, then its own doubled queens) when void,
// leads low in safe suits away from its side's doubled cards, and spares a winning partner.

#include <array>

#include "ai/trick_level.h"

class ComplexLevel : public TrickLevel {
  public:
    ComplexLevel() : TrickLevel("ComplexLevel") {}
    ~ComplexLevel() override;

    bool evaluateScore(int leader) override;
    bool getDuplicateList(int seat, int& list) override;
    void setDuplicate(int seat, int mask) override;
    bool thinkDuplicate(int seat, int& mask) override;
    Card thinkCardInSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardOutSuit(Hand* hand, Suit led, int seat) override;
    Card thinkCardFirst(Hand* hand, int seat) override;

    // Values of the card of s to play (0 when the hand holds none that fits); the penalty cards of s
    // are its Queen and, in Hearts, the King.
    // Last: the highest non-penalty card of s; else the lowest non-penalty card above v; else the
    // Queen, else the King of s.
    int highCard(Hand* hand, Suit s, int v);
    // The highest non-penalty card of s; else the Queen, else the King of s.
    int highestCardInSuit(Hand* hand, Suit s);
    // The highest non-penalty card of s below v; else highCard.
    int nearestCardWithTeam(Hand* hand, Suit s, int v);
    // The highest card of s below v; else highCard.
    int nearestCard(Hand* hand, Suit s, int v);
    // The card thrown while the partner wins: the highest that is no penalty and no diamond, else a
    // diamond other than the Queen, else the first card in hand order.
    Card highestCardOutSuit(Hand* hand, Suit s);
    // The safe lead outside the suits of mask; suit 32 when there is none. n is not looked at.
    Card lowestCardExcept(Hand* hand, int n, int mask);

    std::array<int, 4> queenDoubler{-1, -1, -1, -1};
    int kingDoubler = -1;
    int trickCount = 0;
    bool kingTaken = false;
    int takenQueens = 0;

  private:
    // Moves the doubling's amount between the seats once a doubled card has been taken.
    void settleDoubling(int taker, int doubler, int amount);
};
