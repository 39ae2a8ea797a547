// The controller's debug checks stop a game whose cards or scores a bug has broken.

#include <gtest/gtest.h>

#include "engine/base/debug_check.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "flow/game_controller.h"
#include "model/card_deck.h"
#include "model/hand.h"
#include "model/player.h"
#include "sim/headless_table.h"
#include "sim/user_policy.h"

namespace {

// The seed fixes the cards and training fixes the contract, so each run reaches the same first
// trick.
sim::GameSetup lotoshTraining(std::int64_t seed) {
    sim::GameSetup setup;
    setup.seed = seed;
    setup.training = kBidLotosh;
    return setup;
}

// Breaks the game at the first closed trick: `breakIt` runs once, inside the controller's report.
class BreakAtFirstTrick final : public sim::GameObserver {
  public:
    BreakAtFirstTrick(sim::HeadlessTable& table, void (*breakIt)(GameController&))
        : table_(table), breakIt_(breakIt) {}
    void onTrick(int, int) override {
        // onTrick is called for later tricks too; done_ keeps the damage to one.
        if (!done_) breakIt_(table_.controller());
        done_ = true;
    }

  private:
    sim::HeadlessTable& table_;
    // A plain function pointer takes only lambdas without captures, so the damage has to be done
    // through the controller alone.
    void (*breakIt_)(GameController&);
    bool done_ = false;
};

// Runs inside EXPECT_DEATH, thus in a child process, and the log level set here does not leak into
// other tests. If play() returns, the death test fails because nothing died.
void playBroken(void (*breakIt)(GameController&)) {
    engine::setLogLevel(engine::LogLevel::Off);
    const sim::GameSetup setup = lotoshTraining(11);
    auto policy = sim::makePolicy(false, 11);
    sim::HeadlessTable table(setup, *policy);
    BreakAtFirstTrick breaker(table, breakIt);
    table.addObserver(&breaker);
    table.play();
}

class ControllerDebugCheckDeathTest : public testing::Test {
  protected:
    void SetUp() override {
        // Without the checks the broken games would play on and the death tests would fail, so
        // they are skipped.
        if (!TRIX_DEBUG_CHECKS_ON) GTEST_SKIP() << "the debug checks are compiled out of this build";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    void TearDown() override {
        CardDeck::setClock({});
        engine::AutoreleasePool::drain();
    }
};

// The control for the two tests below: same seed and policy but no breaker, so a stop there comes
// from the damage. This one runs in the test process itself and has to set the log level again.
TEST_F(ControllerDebugCheckDeathTest, TheSameGameUnbrokenPlaysToTheEnd) {
    engine::setLogLevel(engine::LogLevel::Off);
    const sim::GameSetup setup = lotoshTraining(11);
    auto policy = sim::makePolicy(false, 11);
    sim::HeadlessTable table(setup, *policy);
    EXPECT_TRUE(table.play().finished);
    engine::setLogLevel(engine::LogLevel::Debug);
}

TEST_F(ControllerDebugCheckDeathTest, ACardThatVanishesFromAHandStopsTheGameAtTheNextCard) {
    EXPECT_DEATH(playBroken([](GameController& game) {
                     Hand& hand = *game.getPlayer(2)->hand;
                     // Slots of cards already played are empty, so the loop looks for the first
                     // one in use and removes that single card.
                     for (int slot = 0; slot < Hand::kSlotCount; ++slot) {
                         if (hand.cardSuit(slot) != kNoSuit) {
                             hand.removeCard(hand.cardSuit(slot), hand.cardValue(slot));
                             return;
                         }
                     }
                 }),
                 "debug check failed: everyCardOnce.*is missing, doubled or not a card");
}

TEST_F(ControllerDebugCheckDeathTest, ADealWhoseScoresDoNotAddUpStopsTheGameAtItsEnd) {
    // A Lotosh deal has to add up to -195. Five extra points make it -190, which is noticed only
    // when the deal is totalled, not at the next card.
    EXPECT_DEATH(
        playBroken([](GameController& game) { game.getPlayer(1)->score += 5; }),
        "debug check failed: dealTotal\\(\\) == contract_total\\(currentBid\\).*contract 8: the deal "
        "adds up to -190, not -195");
}

}  // namespace
