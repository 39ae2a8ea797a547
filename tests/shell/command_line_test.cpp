// The desktop program's command line: good lines, bad lines with their messages, and the seeded
// shuffle clock that replays a game deal for deal.

#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "model/card_deck.h"

namespace {

// Feeds word lists to the command line parser and compares the outcome, the text and the option
// values it gives back. The lists hold only what follows the program's name, so an empty list is a
// plain run and a bare word is an extra operand. The version is fixed here because the version
// test expects it in the output. The last test carries a seed on into CardDeck to show that equal
// seeds give equal deals.
CommandLine parse(const std::vector<std::string>& arguments) {
    return CommandLine::parse(arguments, "1.0.0");
}

TEST(CommandLineTest, ReadsTheGoodLines) {
    // An empty optional means the option was not given, which keeps a seed of 0 apart from no seed
    // at all. Rows that leave out verbose get false.
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::time_t> seed;
        std::optional<long> frames;
        bool verbose = false;
    };
    // The rows cover both spellings, with a space and with an equals sign, in either order of
    // options, and the ends of both ranges: 0 and 4294967295 for the seed, 1 and 100000000 for the
    // frames.
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"--verbose"}, std::nullopt, std::nullopt, true},
        {{"--frames=2", "--verbose"}, std::nullopt, 2, true},
        {{"--seed", "42"}, 42, std::nullopt},
        {{"--seed=1700000000"}, 1700000000, std::nullopt},
        {{"--seed", "0"}, 0, std::nullopt},
        {{"--seed", "4294967295"}, 4294967295, std::nullopt},
        {{"--frames", "3", "--seed", "9"}, 9, 3},
        {{"--frames", "120"}, std::nullopt, 120},
        {{"--frames=1"}, std::nullopt, 1},
        {{"--frames=100000000"}, std::nullopt, 100000000},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.result.outcome, cli::Outcome::Run) << line.result.text;
        EXPECT_EQ(line.seed, c.seed);
        EXPECT_EQ(line.frames, c.frames);
        EXPECT_EQ(line.verbose, c.verbose);
    }
}

TEST(CommandLineTest, BadLinesSayWhatIsWrongAndPointToTheHelp) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Each message is only the beginning of the expected text, so some rows stop before the part
    // about the range. The 23-digit seed does not fit in 64 bits and must still be quoted back as
    // it was typed.
    const Case cases[] = {
        {{"--speed"}, "trix: unrecognized option '--speed'\n"},
        {{"-x"}, "trix: invalid option -- 'x'\n"},
        {{"--seed"}, "trix: option '--seed' requires an argument\n"},
        {{"--seed", "abc"},
         "trix: invalid argument 'abc' for '--seed': expected a whole number from 0 to 4294967295\n"},
        {{"--seed=12x"}, "trix: invalid argument '12x' for '--seed'"},
        {{"--seed="}, "trix: invalid argument '' for '--seed'"},
        // The seed's range is the shuffle's: the largest time_t and -1 are refused, not wrapped.
        {{"--seed", "-1"},
         "trix: invalid argument '-1' for '--seed': expected a whole number from 0 to 4294967295\n"},
        {{"--seed", "4294967296"}, "trix: invalid argument '4294967296' for '--seed'"},
        {{"--seed", "9223372036854775807"}, "trix: invalid argument '9223372036854775807' for '--seed'"},
        {{"--seed", "99999999999999999999999"}, "trix: invalid argument '99999999999999999999999'"},
        {{"game"}, "trix: extra operand 'game'\n"},
        {{"--frames"}, "trix: option '--frames' requires an argument\n"},
        {{"--frames", "0"},
         "trix: invalid argument '0' for '--frames': expected a whole number from 1 to 100000000\n"},
        {{"--frames=-3"}, "trix: invalid argument '-3' for '--frames'"},
        {{"--frames", "100000001"}, "trix: invalid argument '100000001' for '--frames'"},
        {{"--frames", "ten"}, "trix: invalid argument 'ten' for '--frames'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.result.outcome, cli::Outcome::UsageError) << c.message;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix: a message found further in would give npos, not 0.
        EXPECT_EQ(line.result.text.rfind(c.message, 0), 0u) << line.result.text;
        EXPECT_NE(line.result.text.find("Try 'trix --help' for more information.\n"), std::string::npos);
    }
}

TEST(CommandLineTest, HelpAndVersionFollowTheGnuForm) {
    const CommandLine help = parse({"--help"});
    EXPECT_EQ(help.result.outcome, cli::Outcome::Help);
    EXPECT_EQ(help.result.text.rfind("Usage: trix [OPTION]...\n", 0), 0u);
    for (const char* option : {"--seed S", "from 0 to 4294967295", "--frames N", "--help", "--version"})
        EXPECT_NE(help.result.text.find(option), std::string::npos) << option;
    // As before: the help answers though a later option is bad.
    EXPECT_EQ(parse({"--help", "--seed", "-5"}).result.outcome, cli::Outcome::Help);
    const CommandLine version = parse({"--version"});
    EXPECT_EQ(version.result.outcome, cli::Outcome::Version);
    // Compared whole, unlike the help, so nothing may follow the version line.
    EXPECT_EQ(version.result.text, "trix 1.0.0\n");
}

TEST(CommandLineTest, SeededClockReplaysTheSameDealsInOrder) {
    // Every call installs the clock anew and takes a new deck, so the second run starts from 1000
    // again and owes nothing to the first.
    auto dealOrder = [] {
        CommandLine::installSeededClock(1000);
        CardDeck deck;
        std::vector<unsigned> seeds;
        std::vector<int> firstCards;
        for (int deal = 0; deal < 3; ++deal) {
            deck.shuffle();
            seeds.push_back(CardDeck::lastSeed());
            // Packs value and suit into one number, so that a value of 12 with suit 3 becomes 1203
            // and two different cards do not compare equal.
            firstCards.push_back(deck.cards[0].value * 100 + static_cast<int>(deck.cards[0].suit));
        }
        return std::pair(seeds, firstCards);
    };
    const auto first = dealOrder();
    const auto replay = dealOrder();
    // The clock belongs to CardDeck as a whole and not to one deck, so it is cleared here;
    // otherwise later shuffles in the same process would go on from the seeded one.
    CardDeck::setClock({});
    // The clock moves on by one for each shuffle, so the deals of one run have different seeds
    // while a second run repeats all three.
    EXPECT_EQ(first.first, (std::vector<unsigned>{1000, 1001, 1002}));
    EXPECT_EQ(first, replay);
}

}  // namespace
