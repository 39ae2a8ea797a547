#pragma once
// The computer deciding for the user's seat, as it decides for its own seats: the contract by
// thinkBid, the doubling and the card by the contract's strategy. The simulator's "ai" user, the
// desktop game's --autoplay and the check of their records all decide through here, at the same
// moments (when the controller asks), because the strategy's thinking leaves marks that the other
// seats read later (a seat that cannot follow suit is remembered as void in it).
//
//   controller->setUserBid(ComputerUser::chooseBid(*controller, bids));

#include "model/card.h"

class GameController;

class ComputerUser {
  public:
    ComputerUser() = delete;

    // A contract of `bids`, or kNoBid when the computer's choice is not among them.
    [[nodiscard]] static BidType chooseBid(GameController& game, int bids);
    // The doubled cards: a subset of `list`.
    [[nodiscard]] static int chooseDoubling(GameController& game, int list);
    // The card the strategy plays from seat 0's hand now (its legality is the caller's to check).
    [[nodiscard]] static Card chooseCard(GameController& game);
};
