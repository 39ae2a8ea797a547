#pragma once
// trix-sim --merge-stats: the summaries (--stats) of the shards of one run, added up into the
// summary of the whole run. The counts and averages are those the whole run on one machine
// prints; "seconds" is the sum of the shards' times, so games_per_second is per machine.
//
//   trix-sim --games 1000000 --seed 1 --shard 0/2 --stats --quiet > a.json   # on one machine
//   trix-sim --games 1000000 --seed 1 --shard 1/2 --stats --quiet > b.json   # on another
//   trix-sim --merge-stats a.json b.json

#include <cstdio>
#include <string>
#include <vector>

namespace sim {

// Prints the merged summary to `out`; returns the exit status: 0, 1 when a shard had a stalled game
// or a broken rule (as the whole run would), 2 when a file cannot be read or is not a summary (told
// on `err`, and nothing printed).
int runMergeStats(const std::vector<std::string>& files, std::FILE* out, std::FILE* err);

}  // namespace sim
