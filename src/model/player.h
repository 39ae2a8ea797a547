#pragma once
// One seat at the table: its hand and everything that belongs to the seat during a game. The
// strategies and the controller read and write the fields directly. thinkBid() is the computer's
// choice of contract when the seat owns the kingdom.

#include <memory>

#include "model/card.h"
#include "model/hand.h"

class Player {
  public:
    Player();
    virtual ~Player() = default;

    // Resets the per-contract fields before a deal; keeps hand, bids and complexMode.
    void clear();
    // Complex variant: Trix and Complex to choose; classic: the five contracts.
    void setMode(bool complex);
    [[nodiscard]] bool noHaveBid() const;
    void setEmptySuit(Suit s);
    [[nodiscard]] bool isEmptySuit(Suit s) const;
    // Picks a contract from bids for this hand and removes it from bids; kNoBid when none is left.
    BidType thinkBid();

    std::unique_ptr<Hand> hand;
    bool played = false;
    int score = 0;
    int bids = kClassicBidsMask;
    int duplicate = 0;
    int eatenCards = 0;
    int eatenDiamonds = 0;
    int eatenTricks = 0;
    bool complexMode = false;
    bool emptySuits[4] = {false, false, false, false};

  private:
    [[nodiscard]] BidType chooseClassic() const;
    [[nodiscard]] BidType chooseComplex() const;
};
