#pragma once
// Deals the cards a seat has not seen to the three other seats, consistently with everything the
// seat has seen: how many cards each seat has left, the suits a seat showed it lacks (it did not
// follow), the cards a seat cannot hold because it passed in Trix while they were playable, the
// cards it doubled or whose 2 it showed, and, in partner Trix without marks, that one team holds
// all four 2s.
//
// Each sample places the constrained cards first, one at a time in random order, on a seat that may
// hold them, with chances in proportion to the room left and never in a way that leaves the rest
// impossible to place (Hall's condition over the three seats); the free cards then fill the room left
// uniformly. Without constraints this is an ordinary uniform deal.
//
//   DealSampler sampler(knowledge);
//   SampleRandom random(seed);
//   const SampledDeal deal = sampler.sample(random);  // deal.hands[s]: seat s's cards now

#include <array>
#include <vector>

#include "ai/strong/card_set.h"
#include "ai/strong/deal_knowledge.h"

class SampleRandom;

struct SampledDeal {
    std::array<CardSet, 4> hands{};  // each seat's cards now
};

class DealSampler {
  public:
    explicit DealSampler(const DealKnowledge& knowledge);

    // False when what was seen admits no deal at all (the knowledge contradicts itself); sample()
    // then ignores the voids and passes and only keeps the counts.
    [[nodiscard]] bool consistent() const { return consistent_; }
    [[nodiscard]] SampledDeal sample(SampleRandom& random) const;

    // The cards each seat has played so far in the deal.
    [[nodiscard]] const std::array<CardSet, 4>& played() const { return played_; }
    // The cards the deciding seat has not seen.
    [[nodiscard]] CardSet unseen() const { return unseen_; }
    // The cards seat s cannot hold now, as far as the deciding seat knows.
    [[nodiscard]] CardSet excluded(int s) const { return excluded_[static_cast<std::size_t>(s)]; }
    // The unseen cards seat s surely holds.
    [[nodiscard]] CardSet required(int s) const { return required_[static_cast<std::size_t>(s)]; }

  private:
    struct Placement {
        int card;     // card index
        int allowed;  // bit j: other seat j (0..2) may hold it
    };

    void readEvents(const DealKnowledge& knowledge);
    void readMarks(const DealKnowledge& knowledge);
    void prepare();

    int seat_ = 0;
    std::array<int, 3> others_{};
    CardSet own_ = 0;
    CardSet unseen_ = 0;
    std::array<CardSet, 4> played_{};
    std::array<CardSet, 4> excluded_{};
    std::array<CardSet, 4> required_{};
    std::array<int, 4> room_{};  // cards each seat holds now
    // Partner Trix without marks, when it is open which team holds the 2s: the unseen 2s.
    CardSet hiddenTwos_ = 0;
    int partner_ = 0;
    bool consistent_ = true;
};
