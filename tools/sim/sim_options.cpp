#include "sim/sim_options.h"

#include <charconv>

namespace sim {
namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool isTrainingContract(int bid) {
    return bid == 0 || bid == 1 || bid == 2 || bid == 4 || bid == 8 || bid == 16 || bid == 32;
}

}  // namespace

const char* simUsage() {
    return "Usage: trix-sim [options]\n"
           "Plays whole games of Trix headless, seat 0 driven by a policy.\n"
           "\n"
           "  --games N            games to play (default 1)\n"
           "  --seed S             seed of game 0; game g uses S + g (default: the current time)\n"
           "  --variant V          classic (default) or complex\n"
           "  --partner            seats 0 and 2 play against 1 and 3\n"
           "  --training BIDTYPE   0 whole kingdoms (default); 1 King, 2 Queens, 4 Diamonds,\n"
           "                       8 Lotosh, 16 Trix, 32 Complex: that contract only\n"
           "  --user P             seat 0 plays like a computer seat (ai, default) or at random\n"
           "  --log FILE           write every event as JSON lines to FILE (- for standard output)\n"
           "  --stats              print a JSON summary at the end\n"
           "  --sheet              print each game's score sheet\n"
           "  --quiet              print nothing per game\n"
           "  --verbose            write the game's diagnostic log lines to standard error\n"
           "  --check FILE...      replay each game of the records in the files through the game\n"
           "                       and check every event; exit 1 at the first divergence\n"
           "  --help               show this help\n";
}

ParseResult parseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    std::string variant = "classic";
    bool variantGiven = false;
    bool checking = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--games") {
            if (!value(text) || !parseNumber(text, options.games) || options.games < 1)
                return {std::nullopt, "--games needs a whole number of at least 1"};
        } else if (arg == "--seed") {
            std::int64_t seed = 0;
            if (!value(text) || !parseNumber(text, seed) || seed < 0)
                return {std::nullopt, "--seed needs a whole number of at least 0"};
            options.seed = seed;
        } else if (arg == "--variant") {
            if (!value(variant) || (variant != "classic" && variant != "complex"))
                return {std::nullopt, "--variant is classic or complex"};
            variantGiven = true;
        } else if (arg == "--partner") {
            options.partner = true;
        } else if (arg == "--training") {
            if (!value(text) || !parseNumber(text, options.training) || !isTrainingContract(options.training))
                return {std::nullopt, "--training is 0, 1, 2, 4, 8, 16 or 32"};
        } else if (arg == "--user") {
            if (!value(text) || (text != "ai" && text != "random"))
                return {std::nullopt, "--user is ai or random"};
            options.randomUser = text == "random";
        } else if (arg == "--log") {
            if (!value(options.logFile) || options.logFile.empty())
                return {std::nullopt, "--log needs a file name"};
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--sheet") {
            options.sheet = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--check") {
            checking = true;
        } else if (checking && !arg.empty() && arg[0] != '-') {
            options.checkFiles.push_back(arg);
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    if (checking && options.checkFiles.empty()) return {std::nullopt, "--check needs at least one file"};
    // As in the training picker: Complex is played in the complex variant, any other contract in the classic
    // one.
    if (options.training != 0) {
        if (variantGiven && (variant == "complex") != (options.training == 32))
            return {std::nullopt, "--training " + std::to_string(options.training) + " is played in the " +
                                      (options.training == 32 ? "complex" : "classic") + " variant"};
        options.complex = options.training == 32;
    } else {
        options.complex = variant == "complex";
    }
    return {options, {}};
}

}  // namespace sim
