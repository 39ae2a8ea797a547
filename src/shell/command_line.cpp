/*
 * Turns the program's arguments into a CommandLine, and can replace the card deck's clock with one
 * that counts. parse() sets up an option parser that is tied to the fields of the line being
 * filled, so the values and the outcome travel back in one object. Installing the seeded clock is
 * a separate step: it reads nothing from a parsed line, and its caller hands the seed over.
 */
#include "shell/command_line.h"

#include <memory>

#include "model/card_deck.h"

namespace {

// Low enough to fit a long even on platforms where that has only 32 bits.
constexpr long kMostFrames = 100000000;

cli::OptionParser trixParser(CommandLine& line, const std::string& version) {
    cli::OptionParser parser(
        {.name = "trix",
         .summary = "Play Trix, the card game of four kingdoms, against three computer players.",
         .version = version,
         .footer = "Mouse buttons are touches; Escape or Backspace is the back key; F11 is fullscreen.\n"
                   "Settings are kept in $XDG_CONFIG_HOME/trix, the record and the kept games in\n"
                   "$XDG_DATA_HOME/trix, the game in progress and the log in $XDG_STATE_HOME/trix."});
    parser
        .number("seed", "S",
                "start the shuffle's clock at S, from 0 to " + std::to_string(CardDeck::kLargestSeed) +
                    ", so that every deal of a game can be replayed (the n-th deal reads S+n)",
                std::time_t{0}, std::time_t{CardDeck::kLargestSeed}, line.seed)
        .number("frames", "N", "quit after N drawn frames, from 1 to " + std::to_string(kMostFrames), 1L,
                kMostFrames, line.frames)
        .flag("verbose", "log the game's diagnostic (Debug) lines too", line.verbose)
        .flag("resume", "take the unfinished game up again at launch without asking", line.resume)
        .flag("autoplay",
              "let the computer play your seat too, and start training games by itself, game after game",
              line.autoplay)
        .number("fast-forward", "N", "run the game's time N times as fast, from 1 to 50", 1, 50,
                line.fastForward)
        .text("replay", "FILE",
              "play the game recorded in FILE (a kept game, a trix-sim log, the unfinished game) back on "
              "the table, all four hands face up: Space pauses, Right and Left step a card, Page Down "
              "and Page Up (or Shift with the arrows) a deal, Escape leaves",
              line.replay);
    return parser;
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments, const std::string& version) {
    CommandLine line;
    // The parser refers to the fields of this local line, so the line must outlive it; the
    // temporary parser is gone when this statement ends.
    line.result = trixParser(line, version).parse(arguments);
    return line;
}

void CommandLine::installSeededClock(std::time_t seed) {
    // The count is held by a shared pointer so that copies of the lambda go on with one count
    // instead of each keeping its own. With seed 500 the clock reads 500, 501, 502: the
    // post-increment makes the first read the seed itself.
    auto deals = std::make_shared<std::time_t>(0);
    CardDeck::setClock([seed, deals] { return seed + (*deals)++; });
}
