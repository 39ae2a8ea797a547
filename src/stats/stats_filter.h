/*
 * Sorts games by two independent flags, partner and complex; a filter tests at most one of them,
 * so a partner game with complex set counts under All, Partners and Complex.
 */
#pragma once
// Which games the statistics screen counts: all of them, or those of one side of the mode.

#include "stats/game_stats.h"

enum class StatsFilter { All, Solo, Partners, Classic, Complex };

inline constexpr StatsFilter kStatsFilters[] = {StatsFilter::All, StatsFilter::Solo, StatsFilter::Partners,
                                                StatsFilter::Classic, StatsFilter::Complex};

[[nodiscard]] constexpr bool matchesFilter(bool partner, bool complex, StatsFilter filter) {
    switch (filter) {
        case StatsFilter::All:
            return true;
        case StatsFilter::Solo:
            return !partner;
        case StatsFilter::Partners:
            return partner;
        case StatsFilter::Classic:
            return !complex;
        case StatsFilter::Complex:
            return complex;
    }
    // Reached only by a value outside the enumerators, which then lets the game through as All
    // does.
    return true;
}

[[nodiscard]] constexpr bool matchesFilter(const GameStats& game, StatsFilter filter) {
    return matchesFilter(game.partner, game.complex, filter);
}
