// A seeded game with strong seats replays card for card: the strong player's samples come from the
// deal's seed and the decision's place in the deal, never from the clock or the C library's rand().

#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "sim/headless_table.h"
#include "sim/strong_seats.h"
#include "sim/user_policy.h"
#include "support/cards.h"

namespace {

// Writes a game down as one text in the order of its events, so that two games can be compared as
// strings. Passes get a line too, since in Trix they are turns that put no card down, and the
// final totals show up a difference in scoring alone.
class Transcript final : public sim::GameObserver {
  public:
    void onBid(int seat, BidType bid) override {
        text += "bid " + std::to_string(seat) + " " + std::to_string(bid) + "\n";
    }
    void onDouble(int seat, int mask) override {
        text += "double " + std::to_string(seat) + " " + std::to_string(mask) + "\n";
    }
    void onPlay(int seat, Card card) override { text += std::to_string(seat) + " " + toString(card) + "\n"; }
    void onPass(int seat) override { text += std::to_string(seat) + " pass\n"; }
    void onEnd(const sim::SeatScores& totals, bool) override {
        for (const int t : totals) text += std::to_string(t) + " ";
    }
    std::string text;
};

std::string playGame(std::int64_t seed, int training, bool partner) {
    StrongSettings settings;
    settings.cardBudget = 6000;
    settings.maxSamples = 20;
    sim::StrongSeats strong(settings);
    sim::StrongPolicy user(strong);
    sim::GameSetup setup;
    setup.seed = seed;
    setup.training = training;
    setup.complex = training == kBidComplex;
    setup.partner = partner;
    // One bit a seat, so all four play strong.
    setup.strongSeats = 0b1111;
    Transcript transcript;
    {
        // The inner block destroys the table before the pool is drained, and while the observer,
        // the policy and the strong seats it was given still exist.
        sim::HeadlessTable table(setup, user, &strong);
        table.addObserver(&transcript);
        EXPECT_TRUE(table.play().finished);
    }
    engine::AutoreleasePool::drain();
    return transcript.text;
}

TEST(StrongDeterminismTest, ASeededGameOfStrongSeatsReplaysCardForCard) {
    engine::setLogLevel(engine::LogLevel::Warn);
    for (const auto& [training, partner] : {std::pair{kBidQueens, false}, std::pair{kBidTrix, true}}) {
        const std::string first = playGame(41, training, partner);
        EXPECT_EQ(playGame(41, training, partner), first) << "contract " << training;
        // Another seed must give another text; without this, a transcript that stayed empty would
        // pass the check above.
        EXPECT_NE(playGame(42, training, partner), first) << "contract " << training;
    }
}

}  // namespace
