#pragma once
// The computer players' common base: one subclass per contract decides the computer seats' cards and
// doublings and scores the contract as it is played. The controller creates one strategy per contract,
// hands it the contract's table and the four seats (both borrowed), and keeps ledSuit up to date.

#include <array>

#include "model/card.h"

class Hand;
class Player;
class Table;

class Level {
  public:
    Level() = default;
    virtual ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // The card the seat plays now; hand is the controller's scratch copy, already reduced to the led
    // suit when the seat holds it. Dispatches to the three choices below and records a seat's void.
    virtual Card thinkCard(Hand* hand, int seat);
    // Scores what has just happened on the table; true when the contract is over at once.
    virtual bool evaluateScore(int seat);
    // The doubling mask of the cards the seat may double; true when there is at least one.
    virtual bool getDuplicateList(int seat, int& list);
    // Records that the seat doubled the cards of mask.
    virtual void setDuplicate(int seat, int mask);
    // A computer seat's doubling decision; true when it doubles at least one card.
    virtual bool thinkDuplicate(int seat, int& mask);
    virtual void setTable(Table* t);
    // The seat follows the led suit; hand holds only cards of led.
    virtual Card thinkCardInSuit(Hand* hand, Suit led, int seat);
    // The seat cannot follow the led suit; hand is the full hand.
    virtual Card thinkCardOutSuit(Hand* hand, Suit led, int seat);
    // The seat leads the trick; hand is the full hand.
    virtual Card thinkCardFirst(Hand* hand, int seat);
    virtual Table* getTable();

    // Copies the four seat pointers (indexed by seat); the seats stay the controller's.
    void setPlayers(Player** seats);
    // The lowest card of a suit the hand has not finished (leading a finished suit wins the trick),
    // first in hand order on equal values; when every suit is finished, the first card in hand order.
    // False, with out left at suit kNoSuit and value kAboveAnyValue, only for an empty hand.
    bool lowestCardOfAll(Hand* hand, Card* out);

    std::array<Player*, kSeatCount> players{};
    Suit ledSuit = kNoSuit;
    bool partnerMode = false;

  protected:
    // True when seat is 0..3 and all four seats are set; otherwise logs where the call came from.
    bool seatsReady(int seat, const char* where) const;
    // The same check without a word: true when `seat` is a seat and every seat is set.
    [[nodiscard]] bool seatsSet(int seat) const;
    // What every contract's setTable does: keeps t in slot when it is a table of kind TableKind (or
    // null); otherwise logs "<owner>::setTable: not a <kindName>" and keeps the old one.
    template <class TableKind, class Slot>
    static void storeTable(Table* t, Slot*& slot, const char* owner, const char* kindName) {
        if (t != nullptr && dynamic_cast<TableKind*>(t) == nullptr) {
            logWrongTable(owner, kindName);
            return;
        }
        slot = static_cast<TableKind*>(t);
    }

  private:
    static void logWrongTable(const char* owner, const char* kindName);
};
