#pragma once
// Which games the statistics screen counts: all of them, or those of one side of the mode.

#include "stats/game_stats.h"

enum class StatsFilter { All, Solo, Partners, Classic, Complex };

inline constexpr StatsFilter kStatsFilters[] = {StatsFilter::All, StatsFilter::Solo, StatsFilter::Partners,
                                                StatsFilter::Classic, StatsFilter::Complex};

[[nodiscard]] constexpr bool matchesFilter(const GameStats& game, StatsFilter filter) {
    switch (filter) {
        case StatsFilter::All:
            return true;
        case StatsFilter::Solo:
            return !game.partner;
        case StatsFilter::Partners:
            return game.partner;
        case StatsFilter::Classic:
            return !game.complex;
        case StatsFilter::Complex:
            return game.complex;
    }
    return true;
}
