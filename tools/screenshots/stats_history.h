#pragma once
// A player's past for the statistics screen's pictures and tests: whole games played through the
// real controller (the simulator's table, seat 0 deciding like a computer seat or now and then at
// random), of every kind and mode, counted as the table screen counts them and saved in the
// statistics of the player now playing, a few days apart; the newest are kept as records too.
//
//   StatsHistory::play({.games = 300, .seed = 11, .keptRecords = 8});

#include <cstdint>

class StatsHistory {
  public:
    struct Options {
        int games = 300;
        std::uint32_t seed = 1;
        int keptRecords = 8;  // the newest games also written to the kept games' folder
        int startPoints = 6000;
    };

    StatsHistory() = delete;

    // The number of games saved; fewer when the database fails (logged).
    static int play(const Options& options);
};
