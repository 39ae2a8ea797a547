// The simulator's summary: its layout stays what readers of it know (one member a line, small
// objects and arrays on one line, fixed decimals), and it is valid JSON.

#include "sim/sim_stats.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Feeds the simulator's statistics with hand-made scores and checks the figures, the exact printed
// text and the reading back of that text. Deals go in through onRound and finished games through
// onEnd; levels and decision times are set just before printing. printed() sends a summary through
// a temporary file and returns it as a string, which the later tests give to addSummary. Comparing
// printed text also serves as the comparison of two accumulators, in the merge test and in the
// refusal test.
std::string printed(const sim::SimStats& stats, double seconds, int stalled, std::size_t violations) {
    std::FILE* file = std::tmpfile();
    stats.print(file, seconds, stalled, violations);
    // After printing, the file position is the length of the text, so it has to be read before the
    // rewind. The string gets its full size first because fread writes straight into it.
    std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
    std::fclose(file);
    return text;
}

TEST(SimStatsTest, EachSeatHasItsLevelMeanTotalAndConfidenceInterval) {
    sim::SimStats stats;
    // Bit n of the mask makes seat n strong: 0b0010 is seat 1, so seat 0 prints as standard. The
    // null pointer means there are no decision times to give.
    stats.setSeatLevels(0b0010, nullptr);
    // Seat 0 totals 100, 200, 300: mean 200, sample deviation 100, interval 1.96 * 100 / sqrt(3).
    stats.onEnd({100, -50, 0, -50}, true);
    stats.onEnd({200, -100, 0, -100}, true);
    stats.onEnd({300, -150, 0, -150}, true);
    EXPECT_DOUBLE_EQ(stats.meanTotal(0), 200.0);
    EXPECT_NEAR(stats.confidence95(0), 1.96 * 100.0 / std::sqrt(3.0), 1e-9);
    // Seat 2 scored 0 in all three games, so its deviation and its interval are 0.
    EXPECT_DOUBLE_EQ(stats.confidence95(2), 0.0);

    char buffer[4096] = {};
    // The stream gets one byte less than the array, so the last zero stays and the text is
    // terminated however much is printed.
    std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
    ASSERT_NE(out, nullptr);
    stats.print(out, 1.0, 0, 0);
    std::fclose(out);
    const std::string text = buffer;
    EXPECT_NE(text.find("\"seats\": [{\"level\": \"standard\", \"mean_total\": 200.00, \"ci95\": 113.16}, "
                        "{\"level\": \"strong\", \"mean_total\": -100.00"),
              std::string::npos)
        << text;
}

TEST(SimStatsTest, TheSummaryKeepsItsLayoutAndFixedDecimals) {
    sim::SimStats stats;
    stats.onRound(0, 1, {-25, -50, 0, -25}, {-25, -50, 0, -25});     // King
    // The third argument holds the deal's own scores and the fourth the totals after it: seat 0
    // goes from -25 by 200 to 175.
    stats.onRound(1, 16, {200, 150, 100, 50}, {175, 100, 100, 25});  // Trix
    stats.onRound(2, 16, {50, 100, 150, 200}, {225, 200, 250, 225});
    stats.onEnd({225, 200, 250, 225}, false);
    stats.onRound(0, 2, {0, -25, -50, 0}, {0, -25, -50, 0});  // Queens
    stats.onEnd({0, -25, -50, 0}, true);
    sim::DecisionTimes times{.decisions = 4, .totalSeconds = 0.01, .worstSeconds = 0.004};
    stats.setSeatLevels(0b0100, &times);
    // Two games in 2.5 seconds make 0.8 a second. Seat 0 ends its games with 225 and 0: mean
    // 112.5, and with two games the interval is 1.96 times half their difference, 220.50. Its
    // squares add up to 225 * 225 = 50625, and its two Trix deals, 200 and 50, average 125. Four
    // decisions in 0.01 seconds give a mean of 2.5 ms.
    EXPECT_EQ(printed(stats, 2.5, 1, 3),
              "{\n"
              "  \"games\": 2,\n"
              "  \"deals\": 4,\n"
              "  \"seconds\": 2.500,\n"
              "  \"games_per_second\": 0.8,\n"
              "  \"user_wins\": 1,\n"
              "  \"user_losses\": 1,\n"
              "  \"stalled_games\": 1,\n"
              "  \"rule_violations\": 3,\n"
              "  \"average_total\": [112.5, 87.5, 100.0, 112.5],\n"
              "  \"seats\": [{\"level\": \"standard\", \"mean_total\": 112.50, \"ci95\": 220.50}, "
              "{\"level\": \"standard\", \"mean_total\": 87.50, \"ci95\": 220.50}, "
              "{\"level\": \"strong\", \"mean_total\": 100.00, \"ci95\": 294.00}, "
              "{\"level\": \"standard\", \"mean_total\": 112.50, \"ci95\": 220.50}],\n"
              "  \"strong_decisions\": {\"count\": 4, \"mean_ms\": 2.500, \"worst_ms\": 4.000},\n"
              "  \"average_score_per_contract\": {\n"
              "    \"K\": {\"deals\": 1, \"seats\": [-25.00, -50.00, 0.00, -25.00]},\n"
              "    \"Q\": {\"deals\": 1, \"seats\": [0.00, -25.00, -50.00, 0.00]},\n"
              "    \"T\": {\"deals\": 2, \"seats\": [125.00, 125.00, 125.00, 125.00]}\n"
              "  },\n"
              "  \"sums\": {\n"
              "    \"totals\": [225, 175, 200, 225],\n"
              "    \"squares\": [50625, 40625, 65000, 50625],\n"
              "    \"K\": [-25, -50, 0, -25],\n"
              "    \"Q\": [0, -25, -50, 0],\n"
              "    \"T\": [250, 250, 250, 250]\n"
              "  }\n"
              "}\n");
}

TEST(SimStatsTest, AnEmptyRunIsStillValidJson) {
    // No games and no seconds would make both the rate and the averages a division by zero. They
    // must print as 0.0, since JSON has no way to write NaN or infinity.
    const std::string text = printed(sim::SimStats(), 0.0, 0, 0);
    EXPECT_NE(text.find("\"games_per_second\": 0.0,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"average_total\": [0.0, 0.0, 0.0, 0.0],\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"average_score_per_contract\": {},\n"), std::string::npos) << text;
    rapidjson::Document document;
    ASSERT_FALSE(document.Parse(text.c_str()).HasParseError()) << text;
    EXPECT_EQ(document["games"].GetInt(), 0);
    EXPECT_TRUE(document["average_score_per_contract"].ObjectEmpty());
}

// The summaries of two halves of a run, added up, print what the whole run prints (the times are
// the sum of the halves'), and a strong seat's level and decisions come through.
TEST(SimStatsTest, SummariesOfShardsAddUpToTheSummaryOfTheWholeRun) {
    sim::SimStats whole;
    sim::SimStats halves[2];
    sim::DecisionTimes halfTimes[2] = {{.decisions = 3, .totalSeconds = 0.003, .worstSeconds = 0.002},
                                       {.decisions = 1, .totalSeconds = 0.001, .worstSeconds = 0.001}};
    for (int game = 0; game < 9; ++game) {
        // The seats get unlike scores, so mixed-up seats would show: game 2 gives {-6, -6, 9, 26}.
        const sim::SeatScores scores{game * 7 - 20, -game * 3, 11 - game, game % 4 * 13};
        // The bid runs through the six bits 1 to 32. Even games get 1, 4 and 16 and odd games 2, 8
        // and 32, so each half brings contracts that the other has never seen.
        const BidType bid = 1 << (game % 6);
        for (sim::SimStats* stats : {&whole, &halves[game % 2]}) {
            stats->onRound(0, bid, scores, scores);
            stats->onEnd(scores, game % 3 == 0);
        }
    }
    sim::SimStats merged;
    sim::RunFigures figures;
    for (int half = 0; half < 2; ++half) {
        // Both halves need the same mask, because a summary with other levels is refused.
        halves[half].setSeatLevels(0b0110, &halfTimes[half]);
        std::string error;
        // The halves report 0.25 and 1.25 seconds, 0 and 1 stalled games, 0 and 2 violations;
        // figures gathers the sums across both calls.
        ASSERT_TRUE(merged.addSummary(printed(halves[half], 0.25 + half, half, 2 * half), figures, error))
            << error;
    }
    EXPECT_DOUBLE_EQ(figures.seconds, 1.5);
    EXPECT_EQ(figures.stalled, 1);
    EXPECT_EQ(figures.violations, 2U);
    EXPECT_EQ(figures.times.decisions, 4);
    EXPECT_EQ(merged.seatLevels(), 0b0110);
    // Counts and total times add up, but the worst time is the larger of the two: 0.002, not
    // 0.003.
    sim::DecisionTimes wholeTimes{.decisions = 4, .totalSeconds = 0.004, .worstSeconds = 0.002};
    whole.setSeatLevels(0b0110, &wholeTimes);
    // The merged statistics got their levels from the summaries, while the times were gathered in
    // figures, so they are joined here before printing.
    merged.setSeatLevels(merged.seatLevels(), &figures.times);
    EXPECT_EQ(printed(merged, 1.5, 1, 2), printed(whole, 1.5, 1, 2));
}

TEST(SimStatsTest, ATextThatIsNotASummaryIsRefusedAndAddsNothing) {
    sim::SimStats one;
    one.onRound(0, 4, {-10, -20, -30, -70}, {-10, -20, -30, -70});
    one.onEnd({-10, -20, -30, -70}, false);
    const std::string good = printed(one, 1.0, 0, 0);
    sim::SimStats strong;
    strong.setSeatLevels(0b1000, nullptr);
    const std::string otherLevels = printed(strong, 1.0, 0, 0);
    // If the layout changes and the piece to cut is not found, erase throws on the bad position,
    // so a case cannot quietly become an uncut, good summary.
    auto without = [&](const std::string& from, const std::string& cut) {
        std::string text = from;
        text.erase(text.find(cut), cut.size());
        return text;
    };
    const std::string cases[] = {
        "",
        "[1, 2]",
        "{\"games\": 1}",
        without(good, ",\n    \"D\": [-10, -20, -30, -70]"),  // a contract without its sums
        without(good, "\"squares\": [100, 400, 900, 4900],\n    "),
        otherLevels,  // after a summary of other levels
    };
    for (const std::string& text : cases) {
        sim::SimStats stats;
        sim::RunFigures figures;
        std::string error;
        // A good summary goes in first, so that a refusal is checked against figures that are not
        // zero and against levels already fixed.
        ASSERT_TRUE(stats.addSummary(good, figures, error)) << error;
        const std::string before = printed(stats, 1.0, 0, 0);
        EXPECT_FALSE(stats.addSummary(text, figures, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(printed(stats, 1.0, 0, 0), before) << text;
        // The summary with other levels also says 1.0 seconds, so a refusal that came after the
        // adding would leave 2.0 here.
        EXPECT_DOUBLE_EQ(figures.seconds, 1.0) << text;
    }
}

}  // namespace
