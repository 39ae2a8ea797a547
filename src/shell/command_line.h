#pragma once
// The desktop program's options, GNU style: --help, --version, --seed S (also --seed=S), which
// gives the shuffle's clock a fixed start so that a game can be replayed deal for deal, and
// --frames N (also --frames=N), which quits after N drawn frames (start-up timing, scripted runs).
//
//   const CommandLine line = CommandLine::parse({argv + 1, argv + argc}, TRIX_VERSION);
//   if (line.result.outcome != cli::Outcome::Run) return line.result.respond();

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "cli/option_parser.h"

class CommandLine {
  public:
    // From 0 to CardDeck::kLargestSeed, so that the n-th deal's seed S + n stays far inside time_t.
    std::optional<std::time_t> seed;
    // Quit after this many drawn frames (at least 1); unset: run until the player quits.
    std::optional<long> frames;
    // Log at Debug instead of Info.
    bool verbose = false;
    // --resume: take the saved game up at launch without asking.
    bool resume = false;
    // --autoplay: the computer plays the user's seat too, and starts training games by itself.
    bool autoplay = false;
    // --fast-forward N: the game's time runs N times as fast.
    std::optional<int> fastForward;
    // --replay FILE: the record in FILE played back on the table instead of the menu.
    std::string replay;
    // Outcome::Run when the game is to start; else the help, the version or the usage error to answer.
    cli::ParseResult result;

    // The arguments after the program's name; `version` is what --version reports.
    [[nodiscard]] static CommandLine parse(const std::vector<std::string>& arguments,
                                           const std::string& version);

    // From now on the n-th shuffle (from 0) reads the clock as seed + n.
    static void installSeededClock(std::time_t seed);
};
