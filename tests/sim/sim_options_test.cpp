/*
 * Checks how the simulator's command line becomes options, or a refusal with a reason. Each test
 * passes a list of arguments through parse() and reads two parts of the answer: the outcome (run,
 * help or usage error) with its text, and the options, which count for a run. The tests cover the
 * defaults, both ways of writing a value, the limits of numbers, combinations that contradict each
 * other, and the modes that take a list of files.
 */
#include "sim/sim_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the list by value so that a test can write the arguments as a braced list of literals. The
// program's name is not among them.
sim::SimCommandLine parse(std::vector<std::string> args) {
    return sim::parseSimOptions(args);
}

TEST(SimOptionsTest, DefaultsAreOneClassicSoloGameLikeAComputerSeat) {
    const auto line = parse({});
    ASSERT_EQ(line.result.outcome, cli::Outcome::Run);
    EXPECT_EQ(line.options.games, 1);
    // The seed is optional: without the option it is unset, which differs from a given seed of 0.
    EXPECT_FALSE(line.options.seed);
    EXPECT_FALSE(line.options.complex);
    EXPECT_FALSE(line.options.partner);
    EXPECT_EQ(line.options.training, 0);
    EXPECT_FALSE(line.options.randomUser);
    EXPECT_TRUE(line.options.logFile.empty());
}

TEST(SimOptionsTest, EveryOptionIsRead) {
    const auto line =
        parse({"--games", "12", "--seed", "7", "--variant", "complex", "--partner", "--user", "random",
               "--log", "-", "--stats", "--quiet", "--sheet", "--verbose", "--no-check"});
    ASSERT_EQ(line.result.outcome, cli::Outcome::Run) << line.result.text;
    EXPECT_EQ(line.options.games, 12);
    // -1 is not an accepted seed, so a seed that was not read cannot pass for the expected one.
    EXPECT_EQ(line.options.seed.value_or(-1), 7);
    EXPECT_TRUE(line.options.complex);
    EXPECT_TRUE(line.options.partner);
    EXPECT_TRUE(line.options.randomUser);
    EXPECT_EQ(line.options.logFile, "-");
    EXPECT_TRUE(line.options.stats);
    EXPECT_TRUE(line.options.quiet);
    EXPECT_TRUE(line.options.sheet);
    EXPECT_TRUE(line.options.verbose);
    EXPECT_TRUE(line.options.noCheck);
    EXPECT_FALSE(parse({}).options.noCheck) << "the rules are checked by default";
    // The other GNU form.
    const auto joined = parse({"--games=3", "--seed=9", "--variant=complex", "--user=ai", "--log=x.jsonl"});
    ASSERT_EQ(joined.result.outcome, cli::Outcome::Run) << joined.result.text;
    EXPECT_EQ(joined.options.games, 3);
    EXPECT_EQ(joined.options.seed.value_or(-1), 9);
    EXPECT_TRUE(joined.options.complex);
    EXPECT_FALSE(joined.options.randomUser);
    EXPECT_EQ(joined.options.logFile, "x.jsonl");
}

// The largest seed, 4294967295, is the highest unsigned 32-bit value. One more must be refused
// rather than wrap round to 0, and the 64-bit extremes must be refused with the same message as a
// value just outside the range.
TEST(SimOptionsTest, TheSeedRunsFromZeroToTheLargestShuffleSeed) {
    EXPECT_EQ(parse({"--seed", "0"}).options.seed, 0);
    EXPECT_EQ(parse({"--seed", "4294967295"}).options.seed, 4294967295);
    for (const char* seed : {"-1", "4294967296", "9223372036854775807", "-9223372036854775808"}) {
        const auto line = parse({"--seed", seed});
        EXPECT_EQ(line.result.outcome, cli::Outcome::UsageError) << seed;
        // rfind() with position 0 looks only at the start of the text, so this is a prefix test:
        // the message must come first, and more text may follow it.
        EXPECT_EQ(line.result.text.rfind(std::string("trix-sim: invalid argument '") + seed +
                                             "' for '--seed': expected a whole number from 0 to 4294967295\n",
                                         0),
                  0u)
            << line.result.text;
    }
    EXPECT_NE(sim::simUsage().find("--seed S"), std::string::npos);
    EXPECT_NE(sim::simUsage().find("from 0 to 4294967295"), std::string::npos);
}

// The contract chooses the variant when none is given: 32 turns complex on, and the five smaller
// powers of two leave it off.
TEST(SimOptionsTest, TrainingPlaysComplexInTheComplexVariantAndAnyOtherContractInTheClassicOne) {
    const struct {
        int contract;
        bool complex;
    } cases[] = {{1, false}, {2, false}, {4, false}, {8, false}, {16, false}, {32, true}};
    for (const auto& c : cases) {
        const auto line = parse({"--training", std::to_string(c.contract)});
        ASSERT_EQ(line.result.outcome, cli::Outcome::Run) << line.result.text;
        EXPECT_EQ(line.options.training, c.contract);
        EXPECT_EQ(line.options.complex, c.complex) << c.contract;
    }
    // Naming the variant that the contract would choose anyway is accepted. Training 0 fixes no
    // variant, so complex may be combined with it.
    EXPECT_EQ(parse({"--training", "32", "--variant", "complex"}).result.outcome, cli::Outcome::Run);
    EXPECT_EQ(parse({"--training", "0", "--variant", "complex"}).options.complex, true);
}

// Each row holds a command line and the start of the message it must give, without the program's
// name. Numbers are read strictly: "3x" is not taken as 3, and "016" is refused although 16 is a
// valid contract. 2147483648 is one above the largest signed 32-bit number. A seat list needs
// exactly four names, and an empty entry between commas is an error, not a default. Some rows fail
// only as a pair, such as training 32 with the classic variant.
TEST(SimOptionsTest, BadOptionsAndValuesAreRefusedWithAReason) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } bad[] = {
        {{"--games"}, "option '--games' requires an argument"},
        {{"--games", "0"},
         "invalid argument '0' for '--games': expected a whole number from 1 to 2147483647"},
        {{"--games", "ten"}, "invalid argument 'ten' for '--games'"},
        {{"--games", "3x"}, "invalid argument '3x' for '--games'"},
        {{"--games", "2147483648"}, "invalid argument '2147483648' for '--games'"},
        {{"--variant", "modern"}, "invalid argument 'modern' for '--variant': expected classic or complex"},
        {{"--training", "3"}, "invalid argument '3' for '--training': expected 0, 1, 2, 4, 8, 16 or 32"},
        {{"--training", "64"}, "invalid argument '64' for '--training'"},
        {{"--training", "016"}, "invalid argument '016' for '--training'"},
        {{"--training", "-1"}, "invalid argument '-1' for '--training'"},
        {{"--training", "32", "--variant", "classic"}, "--training 32 is played in the complex variant"},
        {{"--training", "8", "--variant", "complex"}, "--training 8 is played in the classic variant"},
        {{"--user", "human"}, "invalid argument 'human' for '--user': expected ai or random"},
        {{"--seats", "strong,standard,standard"},
         "invalid argument 'strong,standard,standard' for '--seats': expected four of standard or strong"},
        {{"--seats", "strong,standard,standard,standard,standard"}, "invalid argument"},
        {{"--seats", "strong,standard,,standard"}, "invalid argument 'strong,standard,,standard'"},
        {{"--seats", "strong,weak,standard,standard"}, "invalid argument 'strong,weak,standard,standard'"},
        {{"--seats", "strong,standard,standard,standard", "--user", "random"},
         "a strong seat 0 plays like a computer seat: use --user ai"},
        {{"--log"}, "option '--log' requires an argument"},
        {{"--log="}, "invalid argument '' for '--log'"},
        {{"--fast"}, "unrecognized option '--fast'"},
        {{"--stats=1"}, "option '--stats' doesn't allow an argument"},
        {{"games"}, "extra operand 'games'"},
        {{"--check"}, "--check needs at least one file"},
        {{"--quiet", "a.jsonl"}, "extra operand 'a.jsonl'"},
    };
    for (const auto& c : bad) {
        const auto line = parse(c.args);
        EXPECT_EQ(line.result.outcome, cli::Outcome::UsageError) << c.message;
        // The whole text is printed on a failure, since it shows which other message was given
        // instead.
        EXPECT_EQ(line.result.text.rfind(std::string("trix-sim: ") + c.message, 0), 0u) << line.result.text;
    }
}

// The levels are packed into a mask in which seat 0 is the lowest bit and a set bit means strong.
// "standard,strong,standard,strong" sets bits 1 and 3, which gives 0b1010, or 10.
TEST(SimOptionsTest, SeatsNameEachSeatsLevel) {
    EXPECT_EQ(parse({}).options.strongSeats, 0);
    EXPECT_EQ(parse({"--seats", "standard,strong,standard,strong"}).options.strongSeats, 0b1010);
    EXPECT_EQ(parse({"--seats=strong,strong,strong,strong", "--user", "ai"}).options.strongSeats, 0b1111);
    // A random seat 0 and strong computer seats go together.
    const auto random = parse({"--seats", "standard,strong,strong,strong", "--user", "random"});
    // Only seat 0 is played by the random user, so this is refused only when seat 0 itself is
    // named strong.
    EXPECT_EQ(random.result.outcome, cli::Outcome::Run);
    EXPECT_EQ(random.options.strongSeats, 0b1110);
}

// File names may stand before and after other options, and they keep their order. After "--"
// everything is a file name, which is how "-c.jsonl" gets through despite its leading dash.
// Without --check the same plain names are refused as extra operands.
TEST(SimOptionsTest, CheckTakesEveryFileOfTheLine) {
    const auto line = parse({"--check", "a.jsonl", "--quiet", "b.jsonl", "--", "-c.jsonl"});
    ASSERT_EQ(line.result.outcome, cli::Outcome::Run) << line.result.text;
    EXPECT_EQ(line.options.checkFiles, (std::vector<std::string>{"a.jsonl", "b.jsonl", "-c.jsonl"}));
    EXPECT_TRUE(line.options.quiet);
    EXPECT_TRUE(parse({}).options.checkFiles.empty());
}

// Help has its own outcome, so a caller can tell it from a usage error, and its text is exactly
// the usage text.
TEST(SimOptionsTest, HelpListsEveryOption) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}}) {
        const auto line = parse(args);
        EXPECT_EQ(line.result.outcome, cli::Outcome::Help);
        EXPECT_EQ(line.result.text, sim::simUsage());
    }
    // The list is kept by hand: a new option has to be added here as well, or its absence from the
    // usage text goes unnoticed.
    for (const char* option :
         {"--games N", "--seed S", "--variant V", "--partner", "--training BIDTYPE", "--user P", "--log FILE",
          "--seats L0,L1,L2,L3", "--stats", "--sheet", "--quiet", "--verbose", "--no-check", "--jobs N",
          "--shard K/N", "--merge-stats", "-h, --help"})
        EXPECT_NE(sim::simUsage().find(option), std::string::npos) << option;
}

// Shards are written K/N and counted from 0, so K runs from 0 to N - 1: 2/5 is the third of five,
// and 3/3 is refused. By default there is a single shard, 0 of 1, which is the whole run.
TEST(SimOptionsTest, JobsShardsAndMergingAreRead) {
    const auto defaults = parse({});
    EXPECT_EQ(defaults.options.jobs, 1);
    EXPECT_EQ(defaults.options.shardIndex, 0);
    EXPECT_EQ(defaults.options.shardCount, 1);
    const auto line = parse({"--jobs", "0", "--shard", "2/5"});
    ASSERT_EQ(line.result.outcome, cli::Outcome::Run) << line.result.text;
    // 0 is a valid number of jobs and is passed on as it stands; -1 is refused below.
    EXPECT_EQ(line.options.jobs, 0);
    EXPECT_EQ(line.options.shardIndex, 2);
    EXPECT_EQ(line.options.shardCount, 5);
    const auto merge = parse({"--merge-stats", "a.json", "b.json"});
    ASSERT_EQ(merge.result.outcome, cli::Outcome::Run) << merge.result.text;
    EXPECT_EQ(merge.options.mergeFiles, (std::vector<std::string>{"a.json", "b.json"}));
    // Files after --merge-stats go into their own list, so they are not also taken as logs to
    // check.
    EXPECT_TRUE(merge.options.checkFiles.empty());
    // The refused shards cover a missing half, a count of zero, a third part, a negative index and
    // a count too large for 32 bits. Merging needs at least one file and cannot be combined with
    // --check.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--jobs", "-1"},
                                                {"--jobs", "many"},
                                                {"--shard", "3/3"},
                                                {"--shard", "1"},
                                                {"--shard", "/2"},
                                                {"--shard", "1/0"},
                                                {"--shard", "1/2/3"},
                                                {"--shard", "-1/2"},
                                                {"--shard", "1/99999999999"},
                                                {"--merge-stats"},
                                                {"--merge-stats", "--check", "a.json"}}) {
        EXPECT_EQ(parse(bad).result.outcome, cli::Outcome::UsageError) << bad.back();
    }
}

}  // namespace
