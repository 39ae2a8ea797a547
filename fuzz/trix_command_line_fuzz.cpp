// The game's command line, from any words: NUL bytes split the input into arguments. Every line is
// answered (run, help, version or a usage error), and a seed or a frame count that is taken lies in
// its documented range.

#include <cstdint>
#include <string>
#include <vector>

#include "model/card_deck.h"
#include "shell/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size && arguments.size() <= 24; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back().push_back(static_cast<char>(data[i]));
        }
    }
    const CommandLine line = CommandLine::parse(arguments, "1.0");
    if (line.result.outcome != cli::Outcome::Run) {
        if (line.result.text.empty()) __builtin_trap();  // every other answer says something
        return 0;
    }
    if (line.seed && (*line.seed < 0 || *line.seed > CardDeck::kLargestSeed)) __builtin_trap();
    if (line.frames && *line.frames < 1) __builtin_trap();
    return 0;
}
