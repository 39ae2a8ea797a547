#include "shell/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "model/card_deck.h"

namespace {

std::string tryHelp() {
    return "Try 'trix --help' for more information.\n";
}

// A whole decimal number that fits a time value, or nothing.
std::optional<std::time_t> parseSeed(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0') return std::nullopt;
    return static_cast<std::time_t>(value);
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (argument == "--seed" || argument.rfind("--seed=", 0) == 0) {
            std::string value;
            if (argument == "--seed") {
                if (i + 1 >= arguments.size()) {
                    line.error = "trix: option '--seed' requires an argument\n" + tryHelp();
                    return line;
                }
                value = arguments[++i];
            } else {
                value = argument.substr(7);
            }
            line.seed = parseSeed(value);
            if (!line.seed) {
                line.error = "trix: invalid seed '" + value + "': expected a whole number\n" + tryHelp();
                return line;
            }
        } else if (argument == "--frames" || argument.rfind("--frames=", 0) == 0) {
            std::string value;
            if (argument == "--frames") {
                if (i + 1 >= arguments.size()) {
                    line.error = "trix: option '--frames' requires an argument\n" + tryHelp();
                    return line;
                }
                value = arguments[++i];
            } else {
                value = argument.substr(9);
            }
            const std::optional<std::time_t> count = parseSeed(value);
            if (!count || *count < 1 || *count > 100000000) {
                line.error =
                    "trix: invalid frame count '" + value + "': expected a whole number from 1\n" + tryHelp();
                return line;
            }
            line.frames = static_cast<long>(*count);
        } else if (argument.rfind("-", 0) == 0) {
            line.error = "trix: unrecognized option '" + argument + "'\n" + tryHelp();
            return line;
        } else {
            line.error = "trix: unexpected argument '" + argument + "'\n" + tryHelp();
            return line;
        }
    }
    return line;
}

std::string CommandLine::usage() {
    return "Usage: trix [OPTION]...\n"
           "Play Trix, the card game of four kingdoms, against three computer players.\n"
           "\n"
           "      --seed S    start the shuffle's clock at S, so that every deal of a game\n"
           "                  can be replayed (the n-th deal reads S + n)\n"
           "      --frames N  quit after N drawn frames\n"
           "      --help      display this help and exit\n"
           "      --version   output version information and exit\n"
           "\n"
           "Mouse buttons are touches; Escape or Backspace is the back key.\n"
           "Settings are kept in $XDG_CONFIG_HOME/trix, the record in $XDG_DATA_HOME/trix.\n";
}

std::string CommandLine::versionText(const std::string& version) {
    return "trix " + version + "\n";
}

void CommandLine::installSeededClock(std::time_t seed) {
    auto deals = std::make_shared<std::time_t>(0);
    CardDeck::setClock([seed, deals] { return seed + (*deals)++; });
}
