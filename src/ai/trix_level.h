#pragma once
// Trix, the layout game: each suit grows from its Jack down to the 2 and up to the Ace; a seat that
// cannot lay a card passes, and the seats gain 200, 150, 100 and 50 in the order they empty their hands.
// This base holds what both modes share: the legal cards (for the user too), the scoring, the marks of
// who holds each 2, and the choice by suit length: open the longest suit the seat can play in, and on
// equal lengths the suit whose lowest card is lowest, so that the seat's own cards become playable.

#include <array>

#include "ai/level.h"

class TrixLevel : public Level {
  public:
    TrixLevel() = default;
    ~TrixLevel() override;

    // The card to lay, or suit 32 (a pass) when no card of the hand may be laid.
    Card thinkCard(Hand* hand, int seat) override;
    bool evaluateScore(int seat) override;
    void setDuplicate(int seat, int mask) override;
    bool thinkDuplicate(int seat, int& mask) override;
    void setTable(Table* t) override;
    Table* getTable() override;
    // The choice among n >= 2 enabled cards; this base takes the first.
    virtual Card thinkCardInAvailableCards(Card* cards, int n, Hand* hand, int seat);

    // At most 12 cards can be laid at once: a Jack, and a card at each end, of every suit.
    static constexpr int kMaxEnabledCards = 12;

    // The cards of hand that may be laid now (suits in the order Hearts, Diamonds, Clubs, Spades), at
    // most kMaxEnabledCards written to out (the rest blanked); count receives their number.
    void getEnabledCards(Hand* hand, Card* out, int& count);
    // The choice by suit length among the enabled cards, over the m suits listed (reordered in place).
    Card thinkPlayerBestCard(Card* cards, int n, Suit* suits, int m, Hand* hand);

    Table* table = nullptr;
    int finishedCount = 0;
    std::array<int, 4> twoHolder{-1, -1, -1, -1};
};
