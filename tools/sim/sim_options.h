#pragma once
// The command line of trix-sim.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/option_parser.h"

namespace sim {

struct SimOptions {
    int games = 1;
    std::optional<std::int64_t> seed;  // 0 to CardDeck::kLargestSeed; default: the current time
    bool complex = false;
    bool partner = false;
    int training = 0;  // 0: whole kingdoms; else the one contract (a BidType)
    bool randomUser = false;
    int strongSeats = 0;  // bit s: seat s plays at the strong level
    std::string logFile;  // empty: no log; "-": standard output
    bool stats = false;
    bool quiet = false;
    bool sheet = false;
    bool verbose = false;
    bool noCheck = false;  // the events are not checked against the rules (throughput runs)
    int jobs = 1;          // threads playing the games; 0: one per core
    int shardIndex = 0;    // --shard K/N: only the games g with g mod N = K
    int shardCount = 1;
    // --check FILE...: check the records in these files instead of playing.
    std::vector<std::string> checkFiles;
    // --merge-stats FILE...: add up these summaries instead of playing.
    std::vector<std::string> mergeFiles;
};

struct SimCommandLine {
    SimOptions options;
    cli::ParseResult result;  // Outcome::Run when `options` are to be played
};

SimCommandLine parseSimOptions(const std::vector<std::string>& args);
std::string simUsage();

}  // namespace sim
