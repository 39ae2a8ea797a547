// trix-sim's command line, from any words: NUL bytes split the input into arguments. Every line is
// answered, and options that are taken lie in their documented ranges.

#include <cstdint>
#include <string>
#include <vector>

#include "model/card_deck.h"
#include "sim/sim_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size && arguments.size() <= 24; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back().push_back(static_cast<char>(data[i]));
        }
    }
    const sim::SimCommandLine line = sim::parseSimOptions(arguments);
    if (line.result.outcome != cli::Outcome::Run) {
        if (line.result.text.empty()) __builtin_trap();
        return 0;
    }
    const sim::SimOptions& o = line.options;
    if (o.games < 1) __builtin_trap();
    if (o.training != 0 && o.training != 1 && o.training != 2 && o.training != 4 && o.training != 8 &&
        o.training != 16 && o.training != 32) {
        __builtin_trap();
    }
    if (o.strongSeats < 0 || o.strongSeats > 15) __builtin_trap();
    if (o.seed && (*o.seed < 0 || *o.seed > CardDeck::kLargestSeed)) __builtin_trap();
    return 0;
}
