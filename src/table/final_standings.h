#pragma once
// The final standings of a game, as the end-of-game popup lists them: solo, the four seats by total,
// highest first; with partners, the two sides (seats 0 and 2, seats 1 and 3) by their summed
// totals. Equal totals share a place (1, 1, 3, 4), and among equals the user's side comes first.
//
//   for (const Standing& row : finalStandings(*controller->getGameResult(), partners)) ...

#include <vector>

class GameResult;

struct Standing {
    int place;  // 1 for the highest total
    int total;  // the seat's, or the side's sum
    int seat;   // solo: the seat; partners: 0 for the user's side, 1 for the other
    bool user;  // the user's seat, or the user's side
};

[[nodiscard]] std::vector<Standing> finalStandings(const GameResult& result, bool partners);
