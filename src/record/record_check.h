#pragma once
// Checks a record against the real game: every deal must be the shuffle of its srand, every
// computer seat's event the one the controller produces, every decision of the user legal, every
// score and score-sheet line the one that follows. A record that stops short (an unfinished game)
// passes when all it holds is right.
//
//   if (auto fault = checkRecord(record)) std::printf("line %d: %s\n", fault->line, fault->message.c_str());

#include <optional>

#include "record/game_record.h"
#include "record/record_player.h"

// The first divergence of the record from the game; nothing when the record holds.
[[nodiscard]] std::optional<ReplayDivergence> checkRecord(const GameRecord& record);
