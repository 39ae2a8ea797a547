/*
 * Turns the command line into SimOptions in two steps. simParser declares the options and ties
 * each to the variable it fills; parseSimOptions runs that parser, then applies the rules that
 * involve several options at once and derives the variant and the user policy. simUsage builds the
 * same parser just for its help text, so help and parsing cannot drift apart.
 */
#include "sim/sim_options.h"

#include <limits>

#include "model/card_deck.h"

namespace sim {
namespace {

// "standard,strong,strong,standard" -> bit s set for each strong seat s.
bool parseSeats(const std::string& text, int& strongSeats) {
    // Starts with one empty entry for the text before the first comma. Empty entries are kept, so
    // "strong,,strong,strong" has four and is refused below for its empty second one.
    std::vector<std::string> levels(1);
    for (const char c : text) {
        if (c == ',') {
            levels.emplace_back();
        } else {
            levels.back() += c;
        }
    }
    if (levels.size() != 4) return false;
    // Collected apart so that strongSeats stays unchanged when a later entry is bad. Strong seats
    // 1 and 2 give 2 + 4 = 6.
    int mask = 0;
    for (std::size_t seat = 0; seat < levels.size(); ++seat) {
        if (levels[seat] == "strong") {
            mask |= 1 << seat;
        } else if (levels[seat] != "standard") {
            return false;
        }
    }
    strongSeats = mask;
    return true;
}

// "K/N" with 0 <= K < N.
bool parseShard(const std::string& text, int& index, int& count) {
    const std::size_t slash = text.find('/');
    // Requires exactly one slash with 1 to 9 digits on each side. Nine digits are at most
    // 999999999, which fits an int, so std::stoi below cannot throw.
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size() || slash > 9 ||
        text.size() - slash - 1 > 9 || text.find_first_not_of("0123456789/") != std::string::npos ||
        text.find('/', slash + 1) != std::string::npos)
        return false;
    const int k = std::stoi(text.substr(0, slash));
    const int n = std::stoi(text.substr(slash + 1));
    // K cannot be negative, as a minus sign was refused above. "0/1" is the smallest valid shard
    // and "1/1" is refused.
    if (n < 1 || k >= n) return false;
    index = k;
    count = n;
    return true;
}

// Accepts 0 for whole kingdoms or a single contract bit; combined bits such as 3 are refused.
bool isTrainingContract(int bid) {
    return bid == 0 || bid == 1 || bid == 2 || bid == 4 || bid == 8 || bid == 16 || bid == 32;
}

// Declares every option into `options`; `variant`, `userPolicy` and `checking` are read apart and turned
// into the options once the whole line is read.
cli::OptionParser simParser(SimOptions& options, std::string& variant, std::string& userPolicy,
                            bool& checking, bool& merging) {
    cli::OptionParser parser({.name = "trix-sim",
                              .synopsis = "[OPTION]...  or  trix-sim --check FILE...  or  trix-sim "
                                          "--merge-stats FILE...",
                              .summary = "Plays whole games of Trix headless, seat 0 driven by a policy.",
                              .helpShortName = 'h'});
    // The parser fills these variables only when it parses, after this function has returned, so
    // the caller must keep them alive as long as the parser. The value handlers return an empty
    // text to accept, or else a description of what was expected.
    parser
        .number("games", "N", "games to play (default 1)", 1, std::numeric_limits<int>::max(), options.games)
        .number("seed", "S",
                "seed of game 0, from 0 to " + std::to_string(CardDeck::kLargestSeed) +
                    " (default: the current time); game g uses S+g, and its deal d is shuffled with "
                    "srand(S+g+d)",
                std::int64_t{0}, CardDeck::kLargestSeed, options.seed)
        .choice("variant", "V", "classic (default) or complex", {"classic", "complex"}, variant)
        .flag("partner", "seats 0 and 2 play against 1 and 3", options.partner)
        .value("training", "BIDTYPE",
               "0 whole kingdoms (default); 1 King, 2 Queens, 4 Diamonds, 8 Lotosh, 16 Trix, 32 Complex: "
               "that contract only",
               [&options](const std::string& text) {
                   const std::string expected = "0, 1, 2, 4, 8, 16 or 32";
                   // Two digits are enough for the largest contract, 32, and keep std::stoi in
                   // range. A leading zero passes, so "08" means 8.
                   if (text.empty() || text.size() > 2 ||
                       text.find_first_not_of("0123456789") != std::string::npos)
                       return expected;
                   const int bid = std::stoi(text);
                   if (!isTrainingContract(bid)) return expected;
                   options.training = bid;
                   return std::string();
               })
        .choice("user", "P", "seat 0 plays like a computer seat (ai, default) or at random", {"ai", "random"},
                userPolicy)
        .value("seats", "L0,L1,L2,L3",
               "each seat's level, standard (default) or strong; a strong seat 0 needs --user ai",
               [&options](const std::string& text) {
                   return parseSeats(text, options.strongSeats) ? std::string()
                                                                : std::string(
                                                                      "four of standard or strong, "
                                                                      "separated by commas");
               })
        .text("log", "FILE", "write every event as JSON lines to FILE (- for standard output)",
              options.logFile)
        .flag("stats", "print a JSON summary at the end", options.stats)
        .flag("sheet", "print each game's score sheet", options.sheet)
        .flag("quiet", "print nothing per game", options.quiet)
        .flag("verbose", "write the game's diagnostic log lines to standard error", options.verbose)
        .flag("no-check", "do not check every event against the rules (faster; checked by default)",
              options.noCheck)
        .number("jobs", "N",
                "play the games on N threads, 0 for one per core (default 1); the output is the same", 0,
                1024, options.jobs)
        .value("shard", "K/N",
               "play only the games g with g mod N = K (of --games), for runs spread over machines",
               [&options](const std::string& text) {
                   return parseShard(text, options.shardIndex, options.shardCount)
                              ? std::string()
                              : std::string("K/N with N at least 1 and K from 0 to N-1");
               })
        .flag(
            "merge-stats",
            "add up the --stats summaries in the files FILE... (of the shards of a run) into the summary of "
            "the whole run",
            merging)
        .flag("check",
              "replay each game of the records in the files FILE... through the game and check every event; "
              "exit 1 at the first divergence",
              checking)
        .operands(options.checkFiles);
    return parser;
}

}  // namespace

std::string simUsage() {
    // These are only targets for the declarations; nothing is parsed into them.
    SimOptions options;
    std::string variant;
    std::string userPolicy;
    bool checking = false;
    bool merging = false;
    return simParser(options, variant, userPolicy, checking, merging).helpText();
}

SimCommandLine parseSimOptions(const std::vector<std::string>& args) {
    SimCommandLine line;
    // A reference into line, so what the parser writes is already in the value returned.
    SimOptions& options = line.options;
    std::string variant;
    std::string userPolicy;
    bool checking = false;
    bool merging = false;
    const cli::OptionParser parser = simParser(options, variant, userPolicy, checking, merging);
    line.result = parser.parse(args);
    // An outcome other than Run goes back as it is; the options may then be only partly filled, so
    // the checks below would mean nothing.
    if (line.result.outcome != cli::Outcome::Run) return line;
    // Operands land in checkFiles whichever mode was asked for, so the modes are sorted out first:
    // both together are refused, each needs a file, and files without a mode are extra operands.
    if (checking && merging)
        return {options, parser.usageError("--check and --merge-stats do not go together")};
    if (checking && options.checkFiles.empty())
        return {options, parser.usageError("--check needs at least one file")};
    if (merging && options.checkFiles.empty())
        return {options, parser.usageError("--merge-stats needs at least one file")};
    if (!checking && !merging && !options.checkFiles.empty())
        return {options, parser.usageError("extra operand '" + options.checkFiles.front() + "'")};
    // Has to follow the checks above, which look for the files in checkFiles. Afterwards at most
    // one of the two lists holds files, which tells the modes apart.
    if (merging) options.mergeFiles.swap(options.checkFiles);

    // An omitted --user leaves the text empty and so counts as ai.
    options.randomUser = userPolicy == "random";
    // Bit 0 of strongSeats is seat 0; a random user does not conflict with strong seats 1 to 3.
    if (options.randomUser && (options.strongSeats & 1) != 0)
        return {options, parser.usageError("a strong seat 0 plays like a computer seat: use --user ai")};
    // As in the training picker: Complex is played in the complex variant, any other contract in the classic
    // one.
    if (options.training != 0) {
        // Only a variant that was actually given can conflict. "--training 4" alone selects
        // classic, while "--training 4 --variant complex" and "--training 32 --variant classic"
        // are usage errors.
        if (!variant.empty() && (variant == "complex") != (options.training == 32))
            line.result =
                parser.usageError("--training " + std::to_string(options.training) + " is played in the " +
                                  (options.training == 32 ? "complex" : "classic") + " variant");
        options.complex = options.training == 32;
    } else {
        // An empty variant means classic.
        options.complex = variant == "complex";
    }
    return line;
}

}  // namespace sim
