#pragma once
// trix-sim --check FILE...: replays every game of the records in the files through the game
// controller. Prints one line per file that holds and, for the first divergence of each file that
// does not, its file, line and what parts; the simulator's logs, saved games and unfinished state
// files are read alike.

#include <cstdio>
#include <string>
#include <vector>

namespace sim {

// 0 when every record holds, 1 otherwise.
int runCheck(const std::vector<std::string>& files, bool quiet, std::FILE* out, std::FILE* err);

}  // namespace sim
