#pragma once
// The table of the trick contracts (King, Queens, Diamonds, Lotosh, Complex).
//
// Every card of the deal is kept in playing order: trick t occupies positions 4t..4t+3, the
// leader's card first, so the card at trick position p was played by seat (leader + p) % 4. The
// current trick lies at trickBase .. trickBase + trickLength - 1. isHighestCard / isLowestCard count
// only closed tricks; isFinishedSuit counts the current trick too.

#include "model/card.h"
#include "model/table.h"

class MainTable : public Table {
  public:
    static constexpr int kCardCount = 52;
    static constexpr int kTrickSize = 4;

    MainTable();

    // Ignored, with a log line, for a card that is not a playing card or when the trick is full.
    void addCardPlayed(Suit s, int v) override;
    // Ignored, with a log line, unless the current trick holds its four cards.
    void nextTrick() override;
    [[nodiscard]] bool isAllPlayed() const override;
    [[nodiscard]] int evaluateTrickWin(int leader) const override;
    [[nodiscard]] bool isLastPlayerInTrick() const override;
    [[nodiscard]] bool isFinishedSuit(const Hand* hand, Suit s) const override;

    // Highest value of s in the current trick and its trick position; 0 and pos = -1 when none.
    int highestCardInTrick(Suit s, int& pos) const;
    [[nodiscard]] int highestCardInTrick(Suit s) const;
    [[nodiscard]] bool findCardInTrick(Suit s, int v) const;
    [[nodiscard]] bool findCardInTrick(int v) const;
    [[nodiscard]] bool findSuitInTrick(Suit s) const;
    // The highest card of s in the trick so far was played by the partner of the seat about to play.
    [[nodiscard]] bool isTeamHighest(Suit s) const;
    // No card of s above v is still out, counting closed tricks only.
    [[nodiscard]] bool isHighestCard(Suit s, int v) const;
    // No card of s below v is still out, counting closed tricks only.
    [[nodiscard]] bool isLowestCard(Suit s, int v) const;

    Card tableCards[kCardCount];
    int trickBase = 0;
    int trickLength = 0;
    int suitPlayed[4] = {0, 0, 0, 0};

  private:
    // Bit (value) set for every value of s lying in a closed trick.
    [[nodiscard]] unsigned closedValues(Suit s) const;

    // By suit index, the values of the closed tricks, brought up to date as each trick closes.
    unsigned closed_[4] = {};
};
