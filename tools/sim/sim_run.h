#pragma once
// A run of trix-sim: the games of the command line, or of its shard, played on one thread or on
// several. Each game writes its log, its score sheet and its result line into memory on the thread
// that plays it; the calling thread writes them out in game order and adds up the statistics in
// game order, so the log, the sheets and the statistics are byte for byte those of one thread
// (apart from the measured times).

#include <vector>

#include "sim/sim_options.h"

namespace sim {

// The games of the run: 0..games-1, or of those the ones g with g mod N = K for the shard K/N.
std::vector<int> gamesOfRun(const SimOptions& options);
// The number of threads: --jobs, with 0 for one per core.
int threadsOfRun(const SimOptions& options);

// Plays the run and writes what the options ask for; returns the exit status (0, or 1 when a game
// stalled, a rule was broken or a write failed).
int runGames(const SimOptions& options);

}  // namespace sim
