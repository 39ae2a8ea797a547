#pragma once
// The record's lines as text: one JSON object per line, keys in a fixed order, no spaces, ending
// in a newline. The simulator's log and the desktop game's saved games are written this way.
//
//   formatEvent(event) == "{\"event\":\"play\",\"seat\":1,\"card\":\"QS\"}\n"

#include <string>

#include "record/game_record.h"

[[nodiscard]] std::string formatSetup(const RecordSetup& setup);
[[nodiscard]] std::string formatEvent(const RecordEvent& event);
// The same line added to the end of `line`.
void appendEvent(std::string& line, const RecordEvent& event);
// The whole record: its game line and every event.
[[nodiscard]] std::string formatRecord(const GameRecord& record);
// "public" for a stake of 10, "expert" for 20, "training" otherwise.
[[nodiscard]] const char* modeName(int stake);
