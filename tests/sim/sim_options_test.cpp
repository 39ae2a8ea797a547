#include "sim/sim_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

sim::ParseResult parse(std::vector<std::string> args) {
    return sim::parseSimOptions(args);
}

TEST(SimOptionsTest, DefaultsAreOneClassicSoloGameLikeAComputerSeat) {
    const auto result = parse({});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->games, 1);
    EXPECT_FALSE(result.options->seed);
    EXPECT_FALSE(result.options->complex);
    EXPECT_FALSE(result.options->partner);
    EXPECT_EQ(result.options->training, 0);
    EXPECT_FALSE(result.options->randomUser);
    EXPECT_TRUE(result.options->logFile.empty());
}

TEST(SimOptionsTest, EveryOptionIsRead) {
    const auto result = parse({"--games", "12", "--seed", "7", "--variant", "complex", "--partner", "--user",
                               "random", "--log", "-", "--stats", "--quiet"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->games, 12);
    EXPECT_EQ(result.options->seed.value_or(-1), 7);
    EXPECT_TRUE(result.options->complex);
    EXPECT_TRUE(result.options->partner);
    EXPECT_TRUE(result.options->randomUser);
    EXPECT_EQ(result.options->logFile, "-");
    EXPECT_TRUE(result.options->stats);
    EXPECT_TRUE(result.options->quiet);
}

TEST(SimOptionsTest, TrainingPlaysComplexInTheComplexVariantAndAnyOtherContractInTheClassicOne) {
    const struct {
        int contract;
        bool complex;
    } cases[] = {{1, false}, {2, false}, {4, false}, {8, false}, {16, false}, {32, true}};
    for (const auto& c : cases) {
        const auto result = parse({"--training", std::to_string(c.contract)});
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->training, c.contract);
        EXPECT_EQ(result.options->complex, c.complex) << c.contract;
    }
}

TEST(SimOptionsTest, BadOptionsAndValuesAreRefusedWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--games"},
        {"--games", "0"},
        {"--games", "ten"},
        {"--games", "3x"},
        {"--seed", "-4"},
        {"--variant", "modern"},
        {"--training", "3"},
        {"--training", "64"},
        {"--training", "32", "--variant", "classic"},
        {"--training", "8", "--variant", "complex"},
        {"--user", "human"},
        {"--log"},
        {"--fast"},
        {"games"},
    };
    for (const auto& args : bad) {
        const auto result = parse(args);
        EXPECT_FALSE(result.options) << args.front();
        EXPECT_FALSE(result.error.empty()) << args.front();
    }
}

}  // namespace
