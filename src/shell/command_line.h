#pragma once
// The desktop program's options, GNU style: --help, --version, --seed S (also --seed=S), which
// gives the shuffle's clock a fixed start so that a game can be replayed deal for deal, and
// --frames N (also --frames=N), which quits after N drawn frames (start-up timing, scripted runs).
//
//   const CommandLine line = CommandLine::parse({argv + 1, argv + argc});
//   if (!line.error.empty()) { std::fprintf(stderr, "%s", line.error.c_str()); return
//   CommandLine::kUsageStatus; }

#include <ctime>
#include <optional>
#include <string>
#include <vector>

class CommandLine {
  public:
    // The exit status for a bad command line.
    static constexpr int kUsageStatus = 2;

    bool help = false;
    bool version = false;
    std::optional<std::time_t> seed;
    // Quit after this many drawn frames (at least 1); unset: run until the player quits.
    std::optional<long> frames;
    // Empty when the line is good; otherwise the message for standard error, ending in a newline.
    std::string error;

    // The arguments after the program's name.
    [[nodiscard]] static CommandLine parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static std::string usage();
    [[nodiscard]] static std::string versionText(const std::string& version);

    // From now on the n-th shuffle (from 0) reads the clock as seed + n.
    static void installSeededClock(std::time_t seed);
};
