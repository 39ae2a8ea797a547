#pragma once
// The games kept as records in the kept games' folder, newest first, as the statistics screen lists
// them: when each was played, how it was set up and how it ended. A file that does not read is
// logged and left out.
//
//   for (const KeptGame& game : KeptGames::newest(8, StatsFilter::All)) addRow(game);

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "stats/stats_filter.h"

struct KeptGame {
    std::string file;          // its name in the kept games' folder
    std::time_t playedAt = 0;  // from the name: when the record was kept (UTC)
    RecordSetup setup;
    bool finished = false;  // the game reached its end (else it was given up)
    bool win = false;
    SeatScores totals{};  // after the last deal played
};

class KeptGames {
  public:
    KeptGames() = delete;

    // How many files at most are read to find `limit` games of the filter.
    static constexpr std::size_t kMostFilesRead = 60;

    [[nodiscard]] static std::vector<KeptGame> newest(std::size_t limit, StatsFilter filter);
    // One kept game read from its file; false (logged) when it does not read as a record.
    [[nodiscard]] static bool read(const std::string& path, KeptGame& out);
    // The time in a kept game's name ("20240501-121130-7.jsonl"); 0 when it has none.
    [[nodiscard]] static std::time_t timeOfName(const std::string& name);
};
