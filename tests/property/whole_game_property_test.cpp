// Whole games through the real controller, seeded, in every variant and mode, with both seat-0
// policies; the rules checker watches every event and the outcome is checked against the sheet.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "flow/game_result.h"
#include "sim/headless_table.h"
#include "sim/rules_checker.h"
#include "sim/user_policy.h"

namespace {

// Training is 0 for a full game, or the bit of the single contract that is practised.
struct Mode {
    bool complex;
    bool partner;
    int training;
    bool randomUser;
};

std::string describe(const Mode& m) {
    std::string name =
        m.training ? "Training" + std::to_string(m.training) : (m.complex ? "Complex" : "Classic");
    name += m.partner ? "Partners" : "Solo";
    name += m.randomUser ? "RandomUser" : "AiUser";
    return name;
}

std::string modeName(const ::testing::TestParamInfo<Mode>& info) {
    return describe(info.param);
}

// Shown by the test runner in place of the mode's raw bytes.
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << describe(mode);
}

// The environment can set the number of games. Text that is not a number reads as 0, so it falls
// back to 250 just as zero and negative counts do.
int gamesPerMode() {
    if (const char* text = std::getenv("TRIX_PROPERTY_GAMES")) {
        const int games = std::atoi(text);
        if (games > 0) return games;
    }
    return 250;
}

class WholeGameProperty : public ::testing::TestWithParam<Mode> {
  protected:
    void SetUp() override { engine::setLogLevel(engine::LogLevel::Error); }
    // A failed assertion leaves the test before the drain inside its loop, so the pool is emptied
    // here as well.
    void TearDown() override { engine::AutoreleasePool::drain(); }
};

TEST_P(WholeGameProperty, EveryGameFollowsTheRules) {
    const Mode mode = GetParam();
    const int games = gamesPerMode();
    // There are four kingdoms: one deal in each when training, two in the complex variant (4 x 2 =
    // 8), five in the classic one (4 x 5 = 20).
    const int expectedDeals = mode.training ? 4 : (mode.complex ? 8 : 20);
    // Different seeds per mode, so the modes do not all replay the same deals.
    const std::int64_t base = 1000 * (mode.training + 1) + (mode.complex ? 500 : 0) +
                              (mode.partner ? 250 : 0) + (mode.randomUser ? 125 : 0);
    for (int g = 0; g < games; ++g) {
        sim::GameSetup setup;
        setup.game = g;
        // Bases differ by at least 125, so the seed ranges of two modes lie at least 125000 apart
        // and stay separate up to that many games per mode. Training 16 with partners and a random
        // user has base 17375, and its game 3 gets seed 17375003.
        setup.seed = base * 1000 + g;
        setup.complex = mode.complex;
        setup.partner = mode.partner;
        setup.training = mode.training;
        setup.randomUser = mode.randomUser;
        auto policy = sim::makePolicy(mode.randomUser, static_cast<std::uint64_t>(setup.seed));
        // The checker and the policy are declared before the table that is given them, so they are
        // destroyed after it.
        sim::RulesChecker checker;
        sim::HeadlessTable table(setup, *policy);
        table.addObserver(&checker);
        const sim::GameOutcome outcome = table.play();

        // Checked first, since a stalled game has no complete sheet to compare. The seed in each
        // message is what replays the failing game.
        ASSERT_TRUE(outcome.finished)
            << "seed " << setup.seed << " stalled after " << outcome.ticks << " ticks";
        // The message is built only on failure, when there is at least one violation to take from
        // the front.
        ASSERT_TRUE(checker.ok()) << "seed " << setup.seed << ": " << checker.violations().front();
        const GameResult* sheet = table.controller().getGameResult();
        ASSERT_EQ(sheet->getRoundCount(), expectedDeals) << "seed " << setup.seed;
        ASSERT_EQ(outcome.win, sheet->userWins(mode.partner)) << "seed " << setup.seed;
        if (!mode.training && !mode.complex) {
            // A classic kingdom's five contracts add up to nothing: -75 -100 -130 -195 +500.
            for (int kingdom = 0; kingdom < 4; ++kingdom) {
                int sum = 0;
                // Kingdom 2, for example, covers deals 10 to 14, summed over all four seats.
                for (int deal = 5 * kingdom; deal < 5 * kingdom + 5; ++deal) {
                    for (int score : sheet->getRoundScore(deal)->scores) sum += score;
                }
                ASSERT_EQ(sum, 0) << "seed " << setup.seed << " kingdom " << kingdom;
            }
        }
        engine::AutoreleasePool::drain();
    }
}

// Two users, two partnerships and eight games (two full variants, six trainings) make 32 modes.
// Training contract 32 goes with the complex flag.
std::vector<Mode> allModes() {
    std::vector<Mode> modes;
    for (bool randomUser : {false, true}) {
        for (bool partner : {false, true}) {
            for (bool complex : {false, true}) modes.push_back({complex, partner, 0, randomUser});
            for (int contract : {1, 2, 4, 8, 16, 32})
                modes.push_back({contract == 32, partner, contract, randomUser});
        }
    }
    return modes;
}

INSTANTIATE_TEST_SUITE_P(AllModes, WholeGameProperty, ::testing::ValuesIn(allModes()), modeName);

// The same seed gives the same game, deal for deal and card for card.
class EventHash : public sim::GameObserver {
  public:
    // Every instance starts from the same value, so two hashes can be compared directly.
    std::uint64_t hash = 1469598103934665603ull;
    // Value stays below 20 and suit times 20 plus value below 1000, so no two plays share a
    // number: seat 3 with the Ace of Spades gives 3334. Bids start at 100000, clear of the plays.
    void onPlay(int seat, Card card) override { mix(seat * 1000 + card.suit * 20 + card.value); }
    void onBid(int seat, BidType bid) override { mix(100000 + seat * 100 + bid); }
    void onRound(int, BidType, const sim::SeatScores& scores, const sim::SeatScores&) override {
        // The offset keeps negative scores positive before the conversion: -75 becomes 99925.
        for (int s : scores) mix(static_cast<std::uint64_t>(s + 100000));
    }

  private:
    // Multiplying after each XOR makes the result depend on the order of events, not just on which
    // ones occurred. Unsigned overflow simply wraps.
    void mix(std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; }
};

// Policy, table and hash are built anew for each run, so the seed is the only thing carried over.
// The first run stores its hash and the second must reach the same one.
TEST(SeededGames, ASeedFixesTheWholeGame) {
    engine::setLogLevel(engine::LogLevel::Error);
    std::uint64_t first = 0;
    for (int run = 0; run < 2; ++run) {
        sim::GameSetup setup;
        setup.seed = 4242;
        setup.randomUser = true;
        auto policy = sim::makePolicy(true, 4242);
        EventHash hash;
        sim::HeadlessTable table(setup, *policy);
        table.addObserver(&hash);
        ASSERT_TRUE(table.play().finished);
        if (run == 0)
            first = hash.hash;
        else
            EXPECT_EQ(hash.hash, first);
        engine::AutoreleasePool::drain();
    }
}

}  // namespace
