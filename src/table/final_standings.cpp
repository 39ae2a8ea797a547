/*
 * Collects the totals, sorts them and only then gives out places, so that ties can share one.
 */
#include "table/final_standings.h"

#include <algorithm>

#include "flow/game_result.h"

std::vector<Standing> finalStandings(const GameResult& result, bool partners) {
    std::vector<Standing> rows;
    if (partners) {
        rows.push_back({0, result.getTotalScore(0) + result.getTotalScore(2), 0, true});
        rows.push_back({0, result.getTotalScore(1) + result.getTotalScore(3), 1, false});
    } else {
        for (int seat = 0; seat < 4; ++seat) rows.push_back({0, result.getTotalScore(seat), seat, seat == 0});
    }
    // Stable: among equal totals the seats keep their order, the user's first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Standing& a, const Standing& b) { return a.total > b.total; });
    // A place is one more than the number of higher totals, so sorting alone does not set it:
    // totals 40, 25, 25 and 10 get places 1, 2, 2 and 4.
    for (Standing& row : rows) {
        row.place =
            1 + static_cast<int>(std::count_if(rows.begin(), rows.end(), [&row](const Standing& other) {
                return other.total > row.total;
            }));
    }
    return rows;
}
