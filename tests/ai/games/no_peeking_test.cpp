// The strong level decides only on what its seat has seen. A game is played up to a decision of a
// strong seat; then a second game is dealt in which the other seats' hands are exchanged in a way
// that fits everything the seat has seen (the counts, the voids shown, the Trix passes, the doubled
// cards and shown 2s), and every seat is made to play exactly what it played in the first game. At
// the same decision the seat must know the same and decide the same.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "ai/level.h"
#include "ai/strong/card_set.h"
#include "ai/strong/deal_sampler.h"
#include "ai/strong/sample_random.h"
#include "ai/strong/strong_player.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "flow/computer_user.h"
#include "flow/game_controller.h"
#include "flow/seat_thinker.h"
#include "model/card_deck.h"
#include "model/hand.h"
#include "model/player.h"
#include "sim/headless_table.h"
#include "sim/user_policy.h"

namespace {

// The fields in which two pieces of knowledge differ, for the failure message.
std::string differences(const DealKnowledge& a, const DealKnowledge& b) {
    std::string out;
    if (a.kind != b.kind || a.seat != b.seat) out += " kind/seat";
    if (a.contract != b.contract || a.bidsLeft != b.bidsLeft || a.leader != b.leader)
        out += " contract/bids/leader";
    if (a.hand != b.hand) out += " hand";
    if (a.events != b.events)
        out += " events(" + std::to_string(a.events.size()) + "/" + std::to_string(b.events.size()) + ")";
    if (a.doubled != b.doubled) out += " doubled";
    if (a.declared != b.declared || a.doublingList != b.doublingList) out += " declared/list";
    if (a.twosHiddenByOneTeam != b.twosHiddenByOneTeam) out += " twosHidden";
    if (a.voidMarks != b.voidMarks) out += " voidMarks";
    if (a.dealSeed != b.dealSeed) out += " dealSeed";
    return out;
}

// Cheap settings: the test is about what is decided on, not how well.
StrongSettings quick() {
    StrongSettings settings;
    settings.cardBudget = 3000;
    settings.minSamples = 4;
    settings.maxSamples = 8;
    return settings;
}

// What every seat did in the first deal of a game, in order.
class ActionLog final : public sim::GameObserver {
  public:
    void onDeal(int deal, std::int64_t, const sim::Hands& hands) override {
        inFirstDeal = deal == 0;
        if (!inFirstDeal) return;
        for (std::size_t s = 0; s < 4; ++s) {
            for (const Card& card : hands[s]) dealt[s] |= cardBit(card);
        }
    }
    void onDouble(int seat, int mask) override {
        // The first mark of a seat is its doubling; later ones are bits cleared as the cards fall.
        if (inFirstDeal && events.empty() && !doubled.contains(seat)) doubled[seat] = mask;
    }
    void onPlay(int seat, Card card) override {
        if (!inFirstDeal) return;
        moves[seat].push_back(get_card_index(card));
        events.push_back(SeenEvent{seat, card});
    }
    void onPass(int seat) override {
        if (!inFirstDeal) return;
        moves[seat].push_back(-1);
        events.push_back(SeenEvent{seat, kBlankCard});
    }

    bool inFirstDeal = false;
    std::array<CardSet, 4> dealt{};
    std::map<int, int> doubled;
    std::map<int, std::vector<int>> moves;
    std::vector<SeenEvent> events;  // every card and pass of the deal, in order
};

// What the table showed up to the decision, written down from the game's events alone (not from
// the knowledge the controller hands the strong seat): the deciding seat's own hand, the cards and
// passes, the doublings and the 2s shown. The second deal is drawn from this.
DealKnowledge shownToTheTable(const ActionLog& log, const DealKnowledge& decision, bool partner) {
    DealKnowledge k;
    k.kind = decision.kind;
    k.seat = decision.seat;
    k.contract = decision.contract;
    k.partnerMode = partner;
    k.leader = decision.leader;
    k.hand = decision.hand;
    k.events.assign(log.events.begin(),
                    log.events.begin() + static_cast<std::ptrdiff_t>(decision.events.size()));
    for (const auto& [seat, mask] : log.doubled) {
        if (k.kind != DecisionKind::Doubling || seat < k.seat)
            k.doubled[static_cast<std::size_t>(seat)] = mask;
    }
    // Partner Trix shows every seat's 2s, unless one team holds all four and nothing is shown.
    k.twosHiddenByOneTeam = partner && k.contract == kBidTrix && log.doubled.empty();
    return k;
}

struct Target {
    int seat;
    DecisionKind kind;
    int index;  // which of the seat's decisions of that kind, from 0
};

// Plays the strong seat and keeps what it knew at the target decision.
class Capture final : public SeatThinker {
  public:
    Capture(Target target, std::uint32_t firstDealSeed)
        : target_(target), firstDeal_(firstDealSeed), player_(quick()) {}

    std::optional<int> think(const DealKnowledge& k) override {
        const int index = seen_[static_cast<int>(k.kind)]++;
        if (k.dealSeed == firstDeal_ && k.seat == target_.seat && k.kind == target_.kind &&
            index == target_.index && !captured) {
            captured = k;
        }
        return player_.decide(k).choice;
    }
    std::optional<DealKnowledge> captured;

  private:
    Target target_;
    std::uint32_t firstDeal_;
    StrongPlayer player_;
    std::map<int, int> seen_;
};

// Every computer seat of the second game: plays what the first game's log says, and keeps the
// target seat's knowledge at the target decision. After it, answers nothing playable, so that the
// controller falls back on the standard choices.
class Script final : public SeatThinker {
  public:
    Script(const ActionLog& log, Target target, std::uint32_t firstDealSeed)
        : log_(log), target_(target), firstDeal_(firstDealSeed) {}

    std::optional<int> think(const DealKnowledge& k) override {
        if (captured || k.dealSeed != firstDeal_) return k.kind == DecisionKind::Doubling ? 0 : -2;
        if (k.kind == DecisionKind::Doubling) {
            if (k.seat == target_.seat && target_.kind == DecisionKind::Doubling && !captured) captured = k;
            const auto it = log_.doubled.find(k.seat);
            return it == log_.doubled.end() ? 0 : it->second;
        }
        if (k.kind != DecisionKind::Card) return kNoBid;
        const int index = cards_[k.seat]++;
        if (k.seat == target_.seat && target_.kind == DecisionKind::Card && index == target_.index &&
            !captured)
            captured = k;
        const auto it = log_.moves.find(k.seat);
        if (captured || it == log_.moves.end() || static_cast<std::size_t>(index) >= it->second.size())
            return -2;
        return it->second[static_cast<std::size_t>(index)];
    }
    std::optional<DealKnowledge> captured;

  private:
    const ActionLog& log_;
    Target target_;
    std::uint32_t firstDeal_;
    std::map<int, int> cards_;
};

// Seat 0 of the second game, played from the first game's log.
class ScriptedUser final : public sim::UserPolicy {
  public:
    explicit ScriptedUser(const ActionLog& log) : log_(log) {}
    BidType chooseBid(GameController& game, int bids) override {
        return sim::AiPolicy().chooseBid(game, bids);
    }
    int chooseDoubling(GameController& /*game*/, int list) override {
        const auto it = log_.doubled.find(0);
        return it == log_.doubled.end() ? 0 : it->second & list;
    }
    int chooseCard(GameController& game, std::span<const int> enabledSlots) override {
        // As the first game's seat 0 did: the standard choice runs and leaves its marks (a void), the
        // scripted card is played and leads its own suit.
        Level* level = game.getLevel();
        const Suit led = level->ledSuit;
        (void)ComputerUser::chooseCard(game);
        level->ledSuit = led;
        const auto it = log_.moves.find(0);
        const std::size_t index = next_++;
        if (it != log_.moves.end() && index < it->second.size()) {
            const int card = it->second[index];
            const int slot = game.getPlayer(0)->hand->getCardIndex(cardOfIndex(card));
            for (const int enabled : enabledSlots) {
                if (enabled == slot) return slot;
            }
        }
        return enabledSlots.front();
    }

  private:
    const ActionLog& log_;
    std::size_t next_ = 0;
};

// The deck order before the first shuffle of a game seeded with `seed` that deals `hands`.
void arrangeDeck(CardDeck& deck, std::int64_t seed, const std::array<CardSet, 4>& hands) {
    std::array<Card, 52> dealtOrder{};
    for (std::size_t s = 0; s < 4; ++s) {
        CardSet cards = hands[s];
        for (std::size_t k = 0; k < 13; ++k) {
            dealtOrder[s + 4 * k] = cardOfIndex(std::countr_zero(cards));
            cards &= cards - 1;
        }
    }
    // The shuffle is 100 transpositions drawn after srand(seed); undo them in reverse order.
    std::srand(static_cast<unsigned>(seed));
    std::array<std::pair<int, int>, 100> swaps{};
    for (auto& swap : swaps) {
        const int r1 = std::rand();
        const int r2 = std::rand();
        swap = {r1 % 52, r2 % 52};
    }
    for (auto it = swaps.rbegin(); it != swaps.rend(); ++it)
        std::swap(dealtOrder[it->first], dealtOrder[it->second]);
    for (int i = 0; i < 52; ++i) deck.cards[i] = dealtOrder[static_cast<std::size_t>(i)];
}

struct Case {
    BidType contract;
    bool partner;
    Target target;
};

std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    const Case& c = param.param;
    const char* kind = c.target.kind == DecisionKind::Doubling ? "Doubling" : "Card";
    return "Contract" + std::to_string(c.contract) + (c.partner ? "Partners" : "Solo") + "Seat" +
           std::to_string(c.target.seat) + kind + std::to_string(c.target.index);
}

class NoPeekingTest : public ::testing::TestWithParam<Case> {
  protected:
    void TearDown() override {
        CardDeck::setClock({});
        engine::setLogLevel(engine::LogLevel::Warn);
    }
};

TEST_P(NoPeekingTest, OtherHandsExchangedAsSeenGiveTheSameKnowledgeAndChoice) {
    const Case c = GetParam();
    int compared = 0;
    for (std::int64_t seed = 1; seed <= 40 && compared < 3; ++seed) {
        engine::setLogLevel(engine::LogLevel::Error);
        sim::GameSetup setup;
        setup.seed = seed * 7919 + c.contract;
        setup.training = c.contract;
        setup.complex = c.contract == kBidComplex;
        setup.partner = c.partner;
        setup.strongSeats = 1 << c.target.seat;

        ActionLog first;
        Capture capture(c.target, static_cast<std::uint32_t>(setup.seed));
        {
            sim::AiPolicy user;
            sim::HeadlessTable table(setup, user, &capture);
            table.addObserver(&first);
            table.play();
        }
        engine::AutoreleasePool::drain();
        if (!capture.captured) continue;  // the seat had no such decision in this deal
        const DealKnowledge& seen = *capture.captured;

        // Another deal that fits what the seat saw, with the 7 of Hearts (the kingdom) where it was.
        const DealSampler sampler(shownToTheTable(first, seen, c.partner));
        ASSERT_TRUE(sampler.consistent());
        SampleRandom random(static_cast<std::uint64_t>(seed) + 17);
        const CardSet seven = cardBit(Card{kHearts, 7});
        std::array<CardSet, 4> other{};
        bool found = false;
        for (int attempt = 0; attempt < 200 && !found; ++attempt) {
            const SampledDeal deal = sampler.sample(random);
            for (std::size_t s = 0; s < 4; ++s) other[s] = deal.hands[s] | sampler.played()[s];
            found = other != first.dealt;
            for (std::size_t s = 0; s < 4; ++s)
                found = found && (other[s] & seven) == (first.dealt[s] & seven);
        }
        if (!found) continue;

        Script script(first, c.target, static_cast<std::uint32_t>(setup.seed));
        ScriptedUser user(first);
        sim::GameSetup again = setup;
        again.strongSeats = 0b1110;
        {
            sim::HeadlessTable table(again, user, &script);
            arrangeDeck(*table.controller().getDeck(), again.seed, other);
            table.play();
        }
        engine::AutoreleasePool::drain();
        ASSERT_TRUE(script.captured) << "the second game did not reach the decision, seed " << seed;
        EXPECT_TRUE(*script.captured == seen)
            << "seed " << seed << ":" << differences(*script.captured, seen);
        const StrongPlayer player(quick());
        EXPECT_EQ(player.decide(*script.captured).choice, player.decide(seen).choice) << "seed " << seed;
        ++compared;
    }
    EXPECT_GE(compared, 2);
}

INSTANTIATE_TEST_SUITE_P(Decisions, NoPeekingTest,
                         ::testing::Values(Case{kBidKing, false, {2, DecisionKind::Card, 3}},
                                           Case{kBidKing, true, {1, DecisionKind::Doubling, 0}},
                                           Case{kBidQueens, false, {3, DecisionKind::Card, 6}},
                                           Case{kBidQueens, true, {2, DecisionKind::Doubling, 0}},
                                           Case{kBidDiamonds, true, {1, DecisionKind::Card, 5}},
                                           Case{kBidLotosh, false, {3, DecisionKind::Card, 9}},
                                           Case{kBidTrix, false, {1, DecisionKind::Card, 6}},
                                           Case{kBidTrix, true, {2, DecisionKind::Card, 8}},
                                           Case{kBidComplex, false, {2, DecisionKind::Card, 7}},
                                           Case{kBidComplex, true, {3, DecisionKind::Card, 2}}),
                         caseName);

}  // namespace
