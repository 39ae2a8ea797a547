#include "shell/command_line.h"

#include <memory>

#include "model/card_deck.h"

namespace {

constexpr long kMostFrames = 100000000;

cli::OptionParser trixParser(CommandLine& line, const std::string& version) {
    cli::OptionParser parser(
        {.name = "trix",
         .summary = "Play Trix, the card game of four kingdoms, against three computer players.",
         .version = version,
         .footer = "Mouse buttons are touches; Escape or Backspace is the back key; F11 is fullscreen.\n"
                   "Settings are kept in $XDG_CONFIG_HOME/trix, the record in $XDG_DATA_HOME/trix,\n"
                   "the log in $XDG_STATE_HOME/trix/trix.log."});
    parser
        .number("seed", "S",
                "start the shuffle's clock at S, from 0 to " + std::to_string(CardDeck::kLargestSeed) +
                    ", so that every deal of a game can be replayed (the n-th deal reads S+n)",
                std::time_t{0}, std::time_t{CardDeck::kLargestSeed}, line.seed)
        .number("frames", "N", "quit after N drawn frames, from 1 to " + std::to_string(kMostFrames), 1L,
                kMostFrames, line.frames)
        .flag("verbose", "log the game's diagnostic (Debug) lines too", line.verbose);
    return parser;
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments, const std::string& version) {
    CommandLine line;
    line.result = trixParser(line, version).parse(arguments);
    return line;
}

void CommandLine::installSeededClock(std::time_t seed) {
    auto deals = std::make_shared<std::time_t>(0);
    CardDeck::setClock([seed, deals] { return seed + (*deals)++; });
}
