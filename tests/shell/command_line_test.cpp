// The desktop program's command line: good lines, bad lines with their messages, and the seeded
// shuffle clock that replays a game deal for deal.

#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "model/card_deck.h"

namespace {

TEST(CommandLineTest, ReadsTheGoodLines) {
    struct Case {
        std::vector<std::string> arguments;
        bool help;
        bool version;
        std::optional<std::time_t> seed;
    };
    const Case cases[] = {
        {{}, false, false, std::nullopt},
        {{"--help"}, true, false, std::nullopt},
        {{"--version"}, false, true, std::nullopt},
        {{"--seed", "42"}, false, false, 42},
        {{"--seed=1700000000"}, false, false, 1700000000},
        {{"--seed", "-5", "--help"}, true, false, -5},
        {{"--frames", "3", "--seed", "9"}, false, false, 9},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        EXPECT_TRUE(line.error.empty()) << line.error;
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
        EXPECT_EQ(line.seed, c.seed);
    }
    EXPECT_EQ(CommandLine::parse({}).frames, std::nullopt);
    EXPECT_EQ(CommandLine::parse({"--frames", "120"}).frames, 120);
    EXPECT_EQ(CommandLine::parse({"--frames=1"}).frames, 1);
}

TEST(CommandLineTest, BadLinesSayWhatIsWrongAndPointToTheHelp) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--speed"}, "trix: unrecognized option '--speed'\n"},
        {{"-x"}, "trix: unrecognized option '-x'\n"},
        {{"--seed"}, "trix: option '--seed' requires an argument\n"},
        {{"--seed", "abc"}, "trix: invalid seed 'abc': expected a whole number\n"},
        {{"--seed=12x"}, "trix: invalid seed '12x': expected a whole number\n"},
        {{"--seed="}, "trix: invalid seed '': expected a whole number\n"},
        {{"--seed", "99999999999999999999999"}, "trix: invalid seed '99999999999999999999999'"},
        {{"game"}, "trix: unexpected argument 'game'\n"},
        {{"--frames"}, "trix: option '--frames' requires an argument\n"},
        {{"--frames", "0"}, "trix: invalid frame count '0': expected a whole number from 1\n"},
        {{"--frames=-3"}, "trix: invalid frame count '-3'"},
        {{"--frames", "ten"}, "trix: invalid frame count 'ten'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        EXPECT_EQ(line.error.rfind(c.message, 0), 0u) << line.error;
        EXPECT_NE(line.error.find("Try 'trix --help' for more information.\n"), std::string::npos);
    }
    EXPECT_EQ(CommandLine::kUsageStatus, 2);
}

TEST(CommandLineTest, HelpAndVersionFollowTheGnuForm) {
    const std::string usage = CommandLine::usage();
    EXPECT_EQ(usage.rfind("Usage: trix [OPTION]...\n", 0), 0u);
    for (const char* option : {"--seed S", "--frames N", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos);
    EXPECT_EQ(CommandLine::versionText("1.0.0"), "trix 1.0.0\n");
}

TEST(CommandLineTest, SeededClockReplaysTheSameDealsInOrder) {
    auto dealOrder = [] {
        CommandLine::installSeededClock(1000);
        CardDeck deck;
        std::vector<unsigned> seeds;
        std::vector<int> firstCards;
        for (int deal = 0; deal < 3; ++deal) {
            deck.shuffle();
            seeds.push_back(CardDeck::lastSeed());
            firstCards.push_back(deck.cards[0].value * 100 + static_cast<int>(deck.cards[0].suit));
        }
        return std::pair(seeds, firstCards);
    };
    const auto first = dealOrder();
    const auto replay = dealOrder();
    CardDeck::setClock({});
    EXPECT_EQ(first.first, (std::vector<unsigned>{1000, 1001, 1002}));
    EXPECT_EQ(first, replay);
}

}  // namespace
