#pragma once
// What the game controller tells its screen. The table screen implements it on the desktop;
// the simulator and the tests implement it headless. Every visible event of a game goes through
// these calls; the screen answers through GameController::setUserBid, setUserDuplicate,
// setCardPlayed and newRound.

#include "model/card.h"

class Hand;

class GameView {
  public:
    virtual ~GameView() = default;

    // After each deal, for seats 0..3 in order, once all four hands are dealt and sorted.
    virtual void onSetHand(int seat, Hand* hand) = 0;
    // The user owns the kingdom and must choose one of the contracts in the mask `bids`.
    // The answer (setUserBid) may come from inside this call.
    virtual void onWantBid(int bids) = 0;
    // A contract has been chosen by the kingdom owner `seat`.
    virtual void onShowBid(int seat, BidType bid) = 0;
    // The user holds cards that may be doubled (doubling mask); answer with setUserDuplicate.
    virtual void onWantDuplicate(int list) = 0;
    // A seat's doubling mask has been set or has changed.
    virtual void onShowDuplicate(int seat, int mask) = 0;
    // The turn has moved to `seat` (-1: a trick is complete); `pass` when that seat passes in Trix.
    virtual void onPlayTurn(int seat, bool pass) = 0;
    // The user's card has been taken: disable the user's cards.
    virtual void onTouchEnable(bool enable) = 0;
    // The user is to play in a trick contract: any card whose suit is in `suitMask`.
    virtual void onTouchEnable(int suitMask, bool enable) = 0;
    // The user is to play in Trix: one of the `count` cards listed.
    virtual void onTouchEnable(Card* cards, int count) = 0;
    // A computer seat has chosen the card in `slot` of its hand; answer with setCardPlayed once it has
    // landed.
    virtual void onPlayCard(int seat, int slot) = 0;
    // A trick is complete, before it is scored.
    virtual void showLastCards() = 0;
    // The trick has been won by `winner`.
    virtual void removePlayedCards(int winner) = 0;
    // A seat's contract score has changed by `change` to `score`.
    virtual void onShowScore(int seat, int score, int change) = 0;
    // A deal is over and the game goes on; answer with newRound when the score sheet closes.
    virtual void onRoundFinished() = 0;
    // The game is over; `win` when the user (or the user's team) has won.
    virtual void onGameFinished(bool win) = 0;
};
