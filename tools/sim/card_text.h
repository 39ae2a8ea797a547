#pragma once
// Cards as two characters, rank then suit: "QS", "TD", "2H".

#include <array>

#include "model/card.h"

namespace sim {

// Writes the two characters of a card (no terminator); "--" for a blank.
std::array<char, 2> cardText(Card card);

}  // namespace sim
