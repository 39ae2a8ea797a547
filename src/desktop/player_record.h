#pragma once
// One player's stored record in the desktop game's record database.

#include <string>

struct PlayerRecord {
    std::string id;
    std::string name;
    int win = 0;
    int lose = 0;
    int streak = 0;
    int points = 0;
    std::string lastSeen;  // the date of the last save, "YYYY-MM-DD"

    bool operator==(const PlayerRecord&) const = default;
};
