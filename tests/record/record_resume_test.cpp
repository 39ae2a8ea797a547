// A game cut at every kind of moment and taken up again goes on card for card as the game that
// was never cut: before the contract, during the doubling, in the middle of a trick and of a Trix
// layout, on the score sheet, and between two kingdoms.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "flow/game_controller.h"
#include "flow/game_services.h"
#include "record/record_player.h"
#include "record/sim_records.h"

namespace {

using Kind = RecordEvent::Kind;

class RecordResumeTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::setLogLevel(engine::LogLevel::Error); }
    void TearDown() override { engine::AutoreleasePool::drain(); }

    // Plays the first `cut` events on a fresh controller, then goes on from there to the end.
    void resumeAt(const GameRecord& record, std::size_t cut, ReplayWait expectedWait, const char* moment) {
        FixedGameServices services(record.setup.training);
        engine::RefPtr<GameController> game(GameController::create());
        game->setServices(&services);
        game->setPlayMode(record.setup.partner, record.setup.complex);
        const ReplayOutcome first = RecordPlayer::play(*game, record, cut);
        ASSERT_FALSE(first.divergence) << moment << ": " << first.divergence->message;
        EXPECT_EQ(first.consumed, cut) << moment;
        EXPECT_EQ(first.wait, expectedWait) << moment;
        const ReplayOutcome rest = RecordPlayer::playOn(*game, record, first);
        ASSERT_FALSE(rest.divergence)
            << moment << ": line " << rest.divergence->line << ": " << rest.divergence->message;
        EXPECT_EQ(rest.consumed, record.events.size()) << moment;
        EXPECT_EQ(rest.wait, ReplayWait::GameOver) << moment;
    }
};

// The index just after the first event at or after `from` that `match` accepts.
std::size_t after(const GameRecord& record, const std::function<bool(const RecordEvent&)>& match,
                  std::size_t from = 0) {
    for (std::size_t i = from; i < record.events.size(); ++i) {
        if (match(record.events[i])) return i + 1;
    }
    ADD_FAILURE() << "no such moment in the game";
    return record.events.size();
}

TEST_F(RecordResumeTest, EveryKindOfMomentGoesOnAsTheUncutGame) {
    // A classic game decided by the computer for the user, and one decided at random, with partners:
    // between them the user owns a kingdom, doubles and plays in every contract.
    for (const sim::GameSetup& setup : {simSetup(70, false, false), simSetup(71, false, true, 0, true)}) {
        const GameRecord record = simulatorRecord(setup);
        ASSERT_TRUE(record.finished());
        const auto& e = record.events;
        const std::size_t dealt = after(record, [](const RecordEvent& x) { return x.kind == Kind::Deal; });
        resumeAt(record, dealt, ReplayWait::Step, "just dealt");

        // The user asked for a contract: the cut just before the user's contract.
        const std::size_t userBid =
            after(record, [](const RecordEvent& x) { return x.kind == Kind::Bid && x.seat == 0; });
        resumeAt(record, userBid - 1, userBid - 1 == dealt + 1 ? ReplayWait::UserBid : ReplayWait::Step,
                 "before the user's contract");

        std::size_t userDouble = 0;
        for (std::size_t i = 1; i < e.size() && !userDouble; ++i) {
            // The user's answer to the doubling dialog comes right after the contract (marks in Trix do not).
            if (e[i].kind == Kind::Double && e[i].seat == 0 && e[i - 1].kind == Kind::Bid &&
                e[i - 1].bid != 16)
                userDouble = i;
        }
        // The dialog opens on the next tick: that step is the game's own.
        if (userDouble) resumeAt(record, userDouble, ReplayWait::Step, "before the doubling");

        const std::size_t trickStart = after(
            record, [](const RecordEvent& x) { return x.kind == Kind::Trick; }, 40);
        resumeAt(record, trickStart + 2,
                 e[trickStart + 2].isUserCard() ? ReplayWait::UserCard : ReplayWait::Step,
                 "in the middle of a trick");

        const std::size_t trix =
            after(record, [](const RecordEvent& x) { return x.kind == Kind::Bid && x.bid == 16; });
        const std::size_t layout = after(
            record, [](const RecordEvent& x) { return x.kind == Kind::Play; }, trix + 6);
        resumeAt(record, layout, e[layout].isUserCard() ? ReplayWait::UserCard : ReplayWait::Step,
                 "in the middle of a Trix layout");

        const std::size_t sheet = after(
            record, [](const RecordEvent& x) { return x.kind == Kind::Round; }, e.size() / 3);
        resumeAt(record, sheet, ReplayWait::NextRound, "on the score sheet");

        const std::size_t kingdom = after(
            record, [](const RecordEvent& x) { return x.kind == Kind::Kingdom; }, dealt + 1);
        resumeAt(record, kingdom, ReplayWait::NextRound, "between two kingdoms");
    }
}

}  // namespace
