#pragma once
// The command line of trix-sim.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct SimOptions {
    int games = 1;
    std::optional<std::int64_t> seed;  // default: the current time
    bool complex = false;
    bool partner = false;
    int training = 0;  // 0: whole kingdoms; else the one contract (a BidType)
    bool randomUser = false;
    std::string logFile;  // empty: no log; "-": standard output
    bool stats = false;
    bool quiet = false;
    bool sheet = false;
    bool verbose = false;
    bool help = false;
    // --check FILE...: check the records in these files instead of playing.
    std::vector<std::string> checkFiles;
};

struct ParseResult {
    std::optional<SimOptions> options;  // empty when the command line is wrong
    std::string error;                  // what was wrong
};

ParseResult parseSimOptions(const std::vector<std::string>& args);
const char* simUsage();

}  // namespace sim
