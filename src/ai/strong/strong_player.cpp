/*
 * Weighs the choices of one decision by playing each of them out in a series of sampled deals and
 * averaging the results. The three decide functions share one path: seed the generator from the
 * knowledge, list the choices and the standard one, size the run with sampleCount, sum a result
 * per choice, then let pick settle it. Within a sample the choices meet the same hands, so their
 * sums differ by the choice and not by the luck of the deal. No state is kept between decisions.
 */
#include "ai/strong/strong_player.h"

#include <algorithm>

#include "ai/strong/card_set.h"
#include "ai/strong/contract_baseline.h"
#include "ai/strong/deal_sampler.h"
#include "ai/strong/playout_world.h"
#include "ai/strong/sample_random.h"
#include "engine/base/log.h"
#include "model/player.h"

namespace {

// Packs the events seen, the kind and the seat into one number, with the seat in the lowest two
// bits: 5 events, a kind of value 2 and seat 3 give (5 * 3 + 2) * 4 + 3 = 71. Changing the formula
// changes the seeds, and so the deals sampled.
std::uint64_t decisionIndex(const DealKnowledge& k) {
    return ((static_cast<std::uint64_t>(k.events.size()) * 3 + static_cast<std::uint64_t>(k.kind)) * 4) +
           static_cast<std::uint64_t>(k.seat & 3);
}

int result(const PlayoutWorld& world, int seat, bool partner) {
    return world.score(seat) + (partner ? world.score((seat + 2) % 4) : 0);
}

// The hands as dealt: the cards each seat holds now and those it has played.
std::array<CardSet, 4> dealtHands(const SampledDeal& deal, const DealSampler& sampler) {
    std::array<CardSet, 4> dealt{};
    for (std::size_t s = 0; s < 4; ++s) dealt[s] = deal.hands[s] | sampler.played()[s];
    return dealt;
}

// Takes the lowest set bit as a card index, then clears it, so the indices come out in ascending
// order: bits 2 and 4 give 2, 4. An empty set gives an empty list.
std::vector<int> cardsOf(CardSet set) {
    std::vector<int> cards;
    while (set != 0) {
        cards.push_back(std::countr_zero(set));
        set &= set - 1;
    }
    return cards;
}

// Passes are events too but put no card down, so they must not shorten the count of cards left.
int cardsPlayed(const DealKnowledge& k) {
    int n = 0;
    for (const SeenEvent& event : k.events) n += event.isPass() ? 0 : 1;
    return n;
}

}  // namespace

StrongChoice StrongPlayer::decide(const DealKnowledge& knowledge) const {
    switch (knowledge.kind) {
        case DecisionKind::Contract:
            return decideContract(knowledge);
        case DecisionKind::Doubling:
            return decideDoubling(knowledge);
        case DecisionKind::Card:
        default:
            return decideCard(knowledge);
    }
}

// Divides the budget by the cards one sample costs, choices times cards left. With the default
// settings 13 choices and 52 cards give 40000 / 676 = 59 samples, while 5 choices and 40 cards
// give 200, cut to 160. Raising both factors to at least 1 keeps the division from meeting a zero.
int StrongPlayer::sampleCount(int choices, int cardsLeft) const {
    const long perSample = static_cast<long>(std::max(choices, 1)) * std::max(cardsLeft, 1);
    const long samples = settings_.cardBudget / perSample;
    return static_cast<int>(std::clamp<long>(samples, settings_.minSamples, settings_.maxSamples));
}

// Finds the highest mean, the earliest on a tie, and gives way to the standard choice when that
// lies within the margin. With a margin of 0, a standard mean of 40 holds against 40 but loses to
// 41. A standard choice that is not among the values cannot be kept, and an empty list falls back
// on it unweighed.
void StrongPlayer::pick(StrongChoice& choice) const {
    const ChoiceValue* best = nullptr;
    const ChoiceValue* standard = nullptr;
    for (const ChoiceValue& value : choice.values) {
        if (best == nullptr || value.mean > best->mean) best = &value;
        if (value.choice == choice.standard) standard = &value;
    }
    if (best == nullptr) {
        choice.choice = choice.standard;
        return;
    }
    const bool keepStandard = standard != nullptr && standard->mean >= best->mean - settings_.margin;
    choice.choice = keepStandard ? standard->choice : best->choice;
}

StrongChoice StrongPlayer::decideCard(const DealKnowledge& k) const {
    StrongChoice choice;
    const DealSampler sampler(k);
    SampleRandom random(SampleRandom::seedFor(k.dealSeed, decisionIndex(k)));
    PlayoutWorld world;

    // The choices and the standard one are the same in every sample: they rest on the seat's own
    // cards and on what was seen.
    SampledDeal first = sampler.sample(random);
    if (!world.rebuild(k, dealtHands(first, sampler))) {
        ENGINE_LOG_WARN("StrongPlayer: seat %d cannot rebuild the deal it saw; standard card", k.seat);
        // Without a world to weigh choices in, the seat plays the first card it may.
        return choice;
    }
    const CardSet legal = world.legalCards();
    const Card standardCard = world.standardCard();
    choice.standard = standardCard.suit == kNoSuit ? -1 : get_card_index(standardCard);
    const std::vector<int> cards = cardsOf(legal);
    // With one legal card or none there is nothing to compare, so the playouts are skipped and
    // values stays empty.
    if (cards.size() <= 1) {
        choice.choice = choice.standard;
        return choice;
    }

    const int samples = sampleCount(static_cast<int>(cards.size()), 52 - cardsPlayed(k));
    std::vector<double> sums(cards.size(), 0.0);
    int used = 0;
    for (int i = 0; i < samples; ++i) {
        // Sample 0 reuses the deal that supplied the choices, so that draw counts toward the
        // total.
        const SampledDeal deal = i == 0 ? first : sampler.sample(random);
        const std::array<CardSet, 4> dealt = dealtHands(deal, sampler);
        bool fits = true;
        for (std::size_t c = 0; c < cards.size() && fits; ++c) {
            // A playout runs the world to the end of the deal, so it has to be rebuilt before the
            // next card is tried.
            fits = world.rebuild(k, dealt) && world.play(cardOfIndex(cards[c]), true);
            if (!fits) break;
            world.playToEnd();
            sums[c] += result(world, k.seat, k.partnerMode);
        }
        if (!fits) continue;
        ++used;
    }
    choice.samples = used;
    // With no usable sample the means are all 0.0 instead of a division by zero; pick then sees a
    // tie.
    for (std::size_t c = 0; c < cards.size(); ++c)
        choice.values.push_back(ChoiceValue{cards[c], used > 0 ? sums[c] / used : 0.0});
    pick(choice);
    return choice;
}

StrongChoice StrongPlayer::decideDoubling(const DealKnowledge& k) const {
    StrongChoice choice;
    const DealSampler sampler(k);
    SampleRandom random(SampleRandom::seedFor(k.dealSeed, decisionIndex(k)));
    PlayoutWorld world;
    const int seat = k.seat & 3;

    std::vector<int> masks;
    // Walks the subsets of the list downward: subtracting 1 and masking gives the next smaller
    // one, so a list of 5 yields 5, 4, 1, 0. Zero, doubling nothing, is a choice as well, and the
    // loop must stop right after it because the next step would start again at the full list.
    for (int mask = k.doublingList;; mask = (mask - 1) & k.doublingList) {
        masks.push_back(mask);
        if (mask == 0) break;
    }
    std::reverse(masks.begin(), masks.end());

    std::vector<double> sums(masks.size(), 0.0);
    const int samples = sampleCount(static_cast<int>(masks.size()), 52);
    for (int i = 0; i < samples; ++i) {
        const SampledDeal deal = sampler.sample(random);
        for (std::size_t m = 0; m < masks.size(); ++m) {
            world.deal(k.contract, k.partnerMode, k.leader, deal.hands);
            // Asked once, on a freshly dealt world before any doubling is declared in it, and cut
            // down to the marks this seat may use.
            if (i == 0 && m == 0) choice.standard = world.standardDoublingOf(seat) & k.doublingList;
            for (int s = 0; s < 4; ++s) {
                // Doublings already announced by other seats are facts, so they are repeated in
                // each playout; an announcement of nothing needs no call.
                if (s != seat && k.declared[static_cast<std::size_t>(s)] &&
                    k.doubled[static_cast<std::size_t>(s)] != 0)
                    world.declare(s, k.doubled[static_cast<std::size_t>(s)]);
            }
            world.declare(seat, masks[m]);
            if (seat < 3) world.standardDoubling(seat + 1);
            world.playToEnd();
            sums[m] += result(world, seat, k.partnerMode);
        }
    }
    choice.samples = samples;
    for (std::size_t m = 0; m < masks.size(); ++m)
        choice.values.push_back(ChoiceValue{masks[m], sums[m] / samples});
    pick(choice);
    return choice;
}

StrongChoice StrongPlayer::decideContract(const DealKnowledge& k) const {
    StrongChoice choice;
    const DealSampler sampler(k);
    SampleRandom random(SampleRandom::seedFor(k.dealSeed, decisionIndex(k)));
    PlayoutWorld world;
    const int seat = k.seat & 3;

    // A throwaway player holding the same mode, remaining bids and cards supplies the standard
    // bid; all three are set before it is asked.
    Player own;
    own.setMode(k.complexMode);
    own.bids = k.bidsLeft;
    own.hand->setCards(k.hand);
    choice.standard = own.thinkBid();

    std::vector<int> contracts;
    // Each contract is a single bit, so doubling bid steps through them up to kBidComplex.
    for (int bid = 1; bid <= kBidComplex; bid <<= 1) {
        if ((k.bidsLeft & bid) != 0) contracts.push_back(bid);
    }
    if (contracts.size() <= 1) {
        choice.choice = contracts.empty() ? choice.standard : contracts.front();
        return choice;
    }
    std::vector<double> sums(contracts.size(), 0.0);
    const int samples = sampleCount(static_cast<int>(contracts.size()), 52);
    for (int i = 0; i < samples; ++i) {
        const SampledDeal deal = sampler.sample(random);
        for (std::size_t c = 0; c < contracts.size(); ++c) {
            // The seat that chooses the contract is also passed as the leader.
            world.deal(contracts[c], k.partnerMode, seat, deal.hands);
            world.standardDoubling(0);
            world.playToEnd();
            sums[c] += result(world, seat, k.partnerMode);
        }
    }
    choice.samples = samples;
    for (std::size_t c = 0; c < contracts.size(); ++c) {
        // Raw means of different contracts are not comparable, so the baseline is taken off first:
        // a mean of -60 against a baseline of -100 is worth 40 and beats a mean of 10 against a
        // baseline of 0.
        const double worth = sums[c] / samples - contractBaseline(contracts[c], k.partnerMode);
        choice.values.push_back(ChoiceValue{contracts[c], worth});
    }
    pick(choice);
    return choice;
}
