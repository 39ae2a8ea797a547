#pragma once
// The one place that maps a contract to the computer players' strategy for it, used by the game
// controller and by the tests that play deals.

#include <memory>

#include "model/card.h"

class Level;

// Which computer player decides the play; a caller that gives seats different players asks once
// per kind. Only the standard player exists so far.
enum class LevelKind { Standard };

// A fresh strategy for contract, in partner mode when partner is set (Trix has one strategy per
// mode); null for a value that names no contract. The caller still gives it the table and the seats.
std::unique_ptr<Level> makeLevel(BidType contract, bool partner, LevelKind kind = LevelKind::Standard);
