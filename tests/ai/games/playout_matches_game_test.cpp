// The strong player's playouts follow the standard computer players exactly: a playout of the real
// deal (the true hands) from the real position of a decision plays the same cards, passes and
// doublings as the game controller goes on to play, and ends with the same scores.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ai/strong/card_set.h"
#include "ai/strong/playout_world.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "flow/seat_thinker.h"
#include "model/player.h"
#include "sim/headless_table.h"
#include "sim/user_policy.h"
#include "support/cards.h"

namespace {

// A forecast of the rest of one deal, made at one decision. Event positions are absolute within
// the deal: with from at 10 and 42 forecast events, entry 0 is compared with real event 10 and the
// deal has to end at 52.
struct Prediction {
    std::size_t from = 0;  // events of the deal seen before the decision
    std::vector<SeenEvent> events;
    std::array<int, 4> scores{};
    BidType contract = kNoBid;
};

// Records the game as it is played, deal by deal.
class DealWatcher final : public sim::GameObserver {
  public:
    // Rebuilds the true hands as one card mask per seat. This has to happen before the first
    // decision of the deal, since each forecast starts from these masks, and leftovers of the deal
    // before would shift the event positions.
    void onDeal(int /*deal*/, std::int64_t /*srand*/, const sim::Hands& hands) override {
        for (std::size_t s = 0; s < 4; ++s) {
            dealt[s] = 0;
            for (const Card& card : hands[s]) dealt[s] |= cardBit(card);
        }
        events.clear();
        predictions.clear();
    }
    void onBid(int /*seat*/, BidType bid) override { contract = bid; }
    void onPlay(int seat, Card card) override { events.push_back(SeenEvent{seat, card}); }
    // A pass takes a slot of its own, marked by the blank card. Without it, later positions would
    // no longer line up with the forecasts in deals where seats pass.
    void onPass(int seat) override { events.push_back(SeenEvent{seat, kBlankCard}); }
    // Settles the forecasts of the finished deal, when its full event list and scores are known. A
    // failed ASSERT leaves this method at once, so the remaining forecasts of that deal are not
    // compared or counted.
    void onRound(int deal, BidType bid, const sim::SeatScores& scores, const sim::SeatScores&) override {
        for (const Prediction& p : predictions) {
            SCOPED_TRACE("deal " + std::to_string(deal) + " contract " + std::to_string(bid) +
                         " from event " + std::to_string(p.from));
            EXPECT_EQ(p.contract, bid);
            // Keeps the index below inside the real list. A forecast that is too long stops here,
            // while one that is too short is reported by the next check and still compared as far
            // as it goes.
            ASSERT_LE(p.from + p.events.size(), events.size());
            EXPECT_EQ(p.from + p.events.size(), events.size()) << "the playout ended at another point";
            for (std::size_t i = 0; i < p.events.size(); ++i) {
                const SeenEvent& real = events[p.from + i];
                ASSERT_EQ(p.events[i].seat, real.seat) << "event " << p.from + i;
                ASSERT_EQ(p.events[i].card, real.card) << "event " << p.from + i;
            }
            for (std::size_t s = 0; s < 4; ++s) EXPECT_EQ(p.scores[s], scores[s]) << "seat " << s;
            ++checked;
        }
        predictions.clear();
    }

    std::array<CardSet, 4> dealt{};
    std::vector<SeenEvent> events;
    std::vector<Prediction> predictions;
    BidType contract = kNoBid;
    int checked = 0;
};

// A seat that plays the standard way and, at each decision, plays the real deal out with the true
// hands first, so that the watcher can compare the prediction with what the game then does.
class Prophet final : public SeatThinker {
  public:
    explicit Prophet(DealWatcher& watcher) : watcher_(watcher) {}

    // Brings a world to the position of the decision, plays it to the end with the standard
    // choices and stores the result. The answer returned to the game is the one used in the
    // playout, so forecast and game start with the same move.
    std::optional<int> think(const DealKnowledge& k) override {
        Prediction p;
        p.from = k.events.size();
        PlayoutWorld world;
        int answer = -1;
        if (k.kind == DecisionKind::Contract) {
            // The bid comes from a temporary player filled with what the seat knows, because the
            // world can only be dealt once the contract is chosen.
            Player own;
            own.setMode(k.complexMode);
            own.bids = k.bidsLeft;
            own.hand->setCards(k.hand);
            answer = own.thinkBid();
            world.deal(answer, k.partnerMode, k.seat, watcher_.dealt);
            world.setTrace(&p.events);
            world.standardDoubling(0);
            p.contract = answer;
        } else if (k.kind == DecisionKind::Doubling) {
            world.deal(k.contract, k.partnerMode, k.leader, watcher_.dealt);
            world.setTrace(&p.events);
            // Seats before this one have already declared, so their real answers are repeated and
            // only the later seats are left to the standard choice. For seat 2, seats 0 and 1 are
            // copied, seat 2 decides and seat 3 follows; after seat 3 nobody is left.
            for (int s = 0; s < k.seat; ++s) world.declare(s, k.doubled[static_cast<std::size_t>(s)]);
            answer = world.standardDoublingOf(k.seat);
            world.declare(k.seat, answer);
            if (k.seat < 3) world.standardDoubling(k.seat + 1);
            p.contract = k.contract;
        } else {
            // EXPECT is needed here because ASSERT works only in functions that return nothing.
            EXPECT_TRUE(world.rebuild(k, watcher_.dealt)) << "the real deal does not fit what the seat saw";
            // The trace starts after the rebuild, as the events replayed there are already counted
            // in from. It starts before the card is played, so the decision itself is the first
            // forecast event.
            world.setTrace(&p.events);
            const Card card = world.standardCard();
            // A blank card means the seat passes, which the game is told as -1. The blank card is
            // still played in the world so that the turn moves on there too.
            answer = card.suit == kNoSuit ? -1 : get_card_index(card);
            world.play(card, true);
            p.contract = k.contract;
        }
        world.playToEnd();
        for (int s = 0; s < 4; ++s) p.scores[static_cast<std::size_t>(s)] = world.score(s);
        // The trace writes into p through a pointer, so p is copied only after the playout has
        // ended.
        watcher_.predictions.push_back(p);
        return answer;
    }

  private:
    DealWatcher& watcher_;
};

struct Mode {
    bool complex;
    bool partner;
    int seat;
};

class PlayoutMatchesGameTest : public ::testing::TestWithParam<Mode> {};

TEST_P(PlayoutMatchesGameTest, EveryDecisionPredictsTheRestOfTheDeal) {
    engine::setLogLevel(engine::LogLevel::Warn);
    const Mode mode = GetParam();
    int checked = 0;
    for (std::int64_t seed = 1; seed <= 3; ++seed) {
        DealWatcher watcher;
        Prophet prophet(watcher);
        sim::AiPolicy policy;
        sim::GameSetup setup;
        setup.seed = seed * 1000 + mode.seat;
        setup.complex = mode.complex;
        setup.partner = mode.partner;
        // The strong seats are a bit mask: seat 3 gives 8, so just this one seat asks the Prophet.
        setup.strongSeats = 1 << mode.seat;
        {
            // The inner block destroys the table before the pool is drained, while the watcher and
            // the Prophet outlive it.
            sim::HeadlessTable table(setup, policy, &prophet);
            table.addObserver(&watcher);
            ASSERT_TRUE(table.play().finished);
        }
        engine::AutoreleasePool::drain();
        checked += watcher.checked;
    }
    // Guards against an empty success: if the Prophet were never asked, no forecast would be
    // compared and nothing else would fail.
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayoutMatchesGameTest,
                         ::testing::Values(Mode{false, false, 1}, Mode{false, true, 2}, Mode{true, false, 3},
                                           Mode{true, true, 1}),
                         [](const ::testing::TestParamInfo<Mode>& param) {
                             return std::string(param.param.complex ? "Complex" : "Classic") +
                                    (param.param.partner ? "Partners" : "Solo") + "Seat" +
                                    std::to_string(param.param.seat);
                         });

}  // namespace
