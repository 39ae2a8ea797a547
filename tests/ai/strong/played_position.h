#pragma once
// A position reached by real play: a deal shuffled by a seeded generator, doubled and played by the
// standard computer players at every seat for a number of cards, and what one seat knows of it then
// (its hand, the cards and passes seen, the doublings declared, the void marks). The true hands are
// kept beside, for checks that the knowledge admits the real deal.

#include <array>

#include "ai/strong/card_set.h"
#include "ai/strong/deal_knowledge.h"
#include "ai/strong/playout_world.h"
#include "ai/strong/sample_random.h"
#include "model/player.h"

struct PlayedPosition {
    DealKnowledge knowledge;
    std::array<CardSet, 4> dealt{};  // the hands as dealt
    std::array<CardSet, 4> now{};    // the hands at the decision
};

inline std::array<CardSet, 4> randomDeal(std::uint64_t seed) {
    SampleRandom random(seed);
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    for (std::size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[random.below(static_cast<std::uint32_t>(i))]);
    std::array<CardSet, 4> hands{};
    for (std::size_t i = 0; i < deck.size(); ++i) hands[i % 4] |= CardSet{1} << deck[i];
    return hands;
}

inline CardSet handSet(const Player& player) {
    CardSet set = 0;
    for (const Card& card : player.hand->slots()) set |= cardBit(card);
    return set;
}

// Plays `events` cards and passes of a random deal; the knowledge is that of the seat to play then.
// False when the deal ended before.
inline bool playPosition(std::uint64_t seed, BidType contract, bool partner, int leader, int events,
                         PlayedPosition& out) {
    PlayoutWorld world;
    out.dealt = randomDeal(seed);
    world.deal(contract, partner, leader, out.dealt);
    world.standardDoubling(0);
    DealKnowledge& k = out.knowledge;
    k = DealKnowledge{};
    for (int s = 0; s < 4; ++s) k.doubled[static_cast<std::size_t>(s)] = world.player(s).duplicate;
    std::vector<SeenEvent> trace;
    world.setTrace(&trace);
    for (int i = 0; i < events; ++i) {
        if (world.over()) return false;
        world.play(world.standardCard(), false);
    }
    if (world.over()) return false;
    k.kind = DecisionKind::Card;
    k.seat = world.turn();
    k.contract = contract;
    k.partnerMode = partner;
    k.leader = leader;
    k.events = trace;
    k.dealSeed = static_cast<std::uint32_t>(seed);
    for (int s = 0; s < 4; ++s) {
        out.now[static_cast<std::size_t>(s)] = handSet(world.player(s));
        for (int i = 0; i < 4; ++i)
            k.voidMarks[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] =
                world.player(s).emptySuits[i];
    }
    const Player& own = world.player(k.seat);
    std::copy(own.hand->slots().begin(), own.hand->slots().end(), k.hand.begin());
    if (contract == kBidTrix) {
        // The 2s are the table's knowledge in partner games (the marks shown); solo, only one's own.
        for (int s = 0; s < 4; ++s) {
            if (!partner && s != k.seat) k.doubled[static_cast<std::size_t>(s)] = 0;
        }
        if (partner) {
            const int team02 = k.doubled[0] | k.doubled[2];
            const int team13 = k.doubled[1] | k.doubled[3];
            if (team02 == 480 || team13 == 480) {
                k.twosHiddenByOneTeam = true;
                for (int s = 0; s < 4; ++s) {
                    if (s != k.seat) k.doubled[static_cast<std::size_t>(s)] = 0;
                }
            }
        }
    }
    return true;
}
