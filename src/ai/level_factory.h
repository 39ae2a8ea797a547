#pragma once
// The one place that maps a contract to the computer players' strategy for it, used by the game
// controller and by the tests that play deals.

#include <memory>

#include "model/card.h"

class Level;

// Which computer player decides the play. The strong player (ai/strong) decides over the contract's
// standard strategy, which still scores the contract and keeps what every seat declared, so both
// kinds play on the strategy made here; the game controller asks the strong seats' decisions of a
// SeatThinker (flow/seat_thinker.h).
enum class LevelKind { Standard, Strong };

// A fresh strategy for contract, in partner mode when partner is set (Trix has one strategy per
// mode); null for a value that names no contract. The caller still gives it the table and the seats.
std::unique_ptr<Level> makeLevel(BidType contract, bool partner, LevelKind kind = LevelKind::Standard);
