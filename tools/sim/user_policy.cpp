/*
 * Makes seat 0's choices of bids, doublings and cards in three ways: with the standard strategy,
 * from a seeded generator, or by asking StrongSeats. The strong policy falls back on AiPolicy when
 * its bid or card is not on offer, and AiPolicy in turn takes the first enabled slot when its own
 * card may not be played, so enabledSlots must not be empty.
 */
#include "sim/user_policy.h"

#include <algorithm>

#include "ai/level.h"
#include "engine/base/log.h"
#include "flow/computer_user.h"
#include "flow/game_controller.h"
#include "model/hand.h"
#include "model/player.h"
#include "sim/strong_seats.h"

namespace sim {

BidType AiPolicy::chooseBid(GameController& game, int bids) {
    return ComputerUser::chooseBid(game, bids);
}

int AiPolicy::chooseDoubling(GameController& game, int list) {
    return ComputerUser::chooseDoubling(game, list);
}

int AiPolicy::chooseCard(GameController& game, std::span<const int> enabledSlots) {
    const Card card = ComputerUser::chooseCard(game);
    const int slot = game.getPlayer(0)->hand->getCardIndex(card);
    if (std::find(enabledSlots.begin(), enabledSlots.end(), slot) == enabledSlots.end()) {
        ENGINE_LOG_WARN(
            "sim: the strategy chose card{%d, %d} for seat 0, which it may not play; taking slot %d",
            card.suit, card.value, enabledSlots.front());
        return enabledSlots.front();
    }
    return slot;
}

// The distribution includes both ends: count 6 gives 0 to 5. count must be at least 1, which is
// why chooseBid handles an empty offer itself.
int RandomPolicy::uniform(int count) {
    return static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(rng_));
}

BidType RandomPolicy::chooseBid(GameController& /*game*/, int bids) {
    int offered[6];
    int count = 0;
    // Bids 37 (1 + 4 + 32) leave 1, 4 and 32 in offered, each equally likely.
    for (int bit = 1; bit <= 32; bit <<= 1) {
        if (bids & bit) offered[count++] = bit;
    }
    return count == 0 ? 0 : offered[uniform(count)];
}

int RandomPolicy::chooseDoubling(GameController& /*game*/, int list) {
    int mask = 0;
    for (int bit = 1; bit <= 256; bit <<= 1) {
        // A number is drawn only for cards on the list; each is doubled with an even chance.
        if ((list & bit) && uniform(2) == 1) mask |= bit;
    }
    return mask;
}

int RandomPolicy::chooseCard(GameController& /*game*/, std::span<const int> enabledSlots) {
    return enabledSlots[static_cast<std::size_t>(uniform(static_cast<int>(enabledSlots.size())))];
}

BidType StrongPolicy::chooseBid(GameController& game, int bids) {
    const BidType bid = strong_.decide(game.knowledgeFor(0, DecisionKind::Contract)).choice;
    return (bid & bids) != 0 ? bid : AiPolicy().chooseBid(game, bids);
}

int StrongPolicy::chooseDoubling(GameController& game, int list) {
    return strong_.decide(game.knowledgeFor(0, DecisionKind::Doubling)).choice & list;
}

int StrongPolicy::chooseCard(GameController& game, std::span<const int> enabledSlots) {
    const DealKnowledge knowledge = game.knowledgeFor(0, DecisionKind::Card);
    Level* level = game.getLevel();
    Hand* hand = game.getPlayer(0)->hand.get();
    // As for seat 0 played like a computer seat: the standard choice runs, so that the seat's void is
    // recorded as the strategy records it; the led suit is the strong card's, set when it lands.
    const Suit led = level->ledSuit;
    // The rule and the standard choice work on scratch; the slot is looked up in the hand itself.
    Hand scratch;
    scratch.setHand(hand);
    // Bid 16, the fifth contract (Trix), goes without the led suit's rule.
    if (game.getCurrentBid() != 16) scratch.applyRule(led);
    (void)level->thinkCard(&scratch, 0);
    level->ledSuit = led;
    const int choice = strong_.decide(knowledge).choice;
    // Cards are numbered from 0 in runs of 13 per suit: 27 is suit index 2 with value 3. A
    // negative choice becomes slot -1, so the fallback below takes over.
    const int slot = choice >= 0 ? hand->getCardIndex(Card{get_suit(choice / 13), choice % 13 + 2}) : -1;
    if (std::find(enabledSlots.begin(), enabledSlots.end(), slot) == enabledSlots.end()) {
        ENGINE_LOG_WARN("sim: the strong level chose card %d for seat 0, which it may not play", choice);
        return AiPolicy().chooseCard(game, enabledSlots);
    }
    return slot;
}

std::unique_ptr<UserPolicy> makePolicy(bool random, std::uint64_t seed) {
    if (random) return std::make_unique<RandomPolicy>(seed);
    return std::make_unique<AiPolicy>();
}

}  // namespace sim
