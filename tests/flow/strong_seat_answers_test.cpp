// A strong computer seat whose answer is no card it may play gets the standard card instead, so a
// thinker that answers nothing playable leaves the game exactly as the standard players play it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "flow/seat_thinker.h"
#include "model/card_deck.h"
#include "sim/headless_table.h"
#include "sim/rules_checker.h"
#include "sim/user_policy.h"

namespace {

// Answers every card decision with an index that names no card (-2) and no pass.
class NoCardThinker final : public SeatThinker {
  public:
    std::optional<int> think(const DealKnowledge&) override { return -2; }
};

class PlayLog final : public sim::GameObserver {
  public:
    void onPlay(int seat, Card card) override {
        plays.push_back(std::to_string(seat) + ":" + std::to_string(get_card_index(card)));
    }
    void onPass(int seat) override { plays.push_back(std::to_string(seat) + ":pass"); }
    std::vector<std::string> plays;
};

struct Mode {
    const char* name;
    BidType training;
    bool partner;
};

class StrongSeatAnswerTest : public testing::TestWithParam<Mode> {
  protected:
    void TearDown() override {
        CardDeck::setClock({});
        engine::AutoreleasePool::drain();
    }

    // Every card and pass of a whole training game; the rules checker must find nothing.
    std::vector<std::string> play(bool strongSeats) {
        engine::setLogLevel(engine::LogLevel::Error);
        sim::GameSetup setup;
        setup.seed = 4711;
        setup.training = GetParam().training;
        setup.partner = GetParam().partner;
        setup.strongSeats = strongSeats ? 0b1110 : 0;
        sim::AiPolicy user;
        NoCardThinker thinker;
        PlayLog log;
        sim::RulesChecker checker;
        {
            sim::HeadlessTable table(setup, user, strongSeats ? &thinker : nullptr);
            table.addObserver(&log);
            table.addObserver(&checker);
            EXPECT_TRUE(table.play().finished);
        }
        EXPECT_TRUE(checker.ok()) << checker.violations().front();
        engine::setLogLevel(engine::LogLevel::Warn);
        return log.plays;
    }
};

TEST_P(StrongSeatAnswerTest, NoCardForAnAnswerPlaysTheStandardCard) {
    const std::vector<std::string> standard = play(false);
    ASSERT_FALSE(standard.empty());
    EXPECT_EQ(play(true), standard);
}

INSTANTIATE_TEST_SUITE_P(Contracts, StrongSeatAnswerTest,
                         testing::Values(Mode{"Lotosh", kBidLotosh, false},
                                         Mode{"DiamondsPartners", kBidDiamonds, true},
                                         Mode{"Trix", kBidTrix, false}, Mode{"TrixPartners", kBidTrix, true}),
                         [](const testing::TestParamInfo<Mode>& p) { return std::string(p.param.name); });

}  // namespace
