#pragma once
// Where the cards of a deal lie, for the debug checks that no card is ever lost or doubled: every card
// of the deck is in exactly one of the four hands or among the cards played to the contract's table.

#include <array>

#include "model/card.h"

class Hand;
class Table;

// The cards the hand holds (its slots that are not blank).
[[nodiscard]] int cardsHeld(const Hand& hand);
// The cards played to the table so far in its contract (a trick table's tricks, a layout's cards).
[[nodiscard]] int cardsOnTable(const Table& table);
// Every card of the deck lies exactly once in the hands and on the table (null before the contract's
// table exists), and nothing else lies there. Otherwise false, with the first card found missing,
// doubled or not a playing card written to problem.
[[nodiscard]] bool everyCardOnce(const std::array<const Hand*, kSeatCount>& hands, const Table* table,
                                 Card* problem);
