#pragma once
// The strong computer player: determinised Monte Carlo sampling. For each decision (contract,
// doubling, card, Trix move) it deals the cards it has not seen in many ways consistent with what it
// has seen (DealSampler), plays every choice out to the end of the deal in each of those deals with
// the standard computer players at all four seats (PlayoutWorld), and takes the choice with the best
// mean result for its seat, or its team in partner games. Ties and near-ties keep the standard choice.
// A contract is weighed against what it is worth on an average hand, since every contract of the
// kingdom is played once: choosing one now means playing it with this hand rather than a later one.
//
// It is deterministic: the samples are drawn from a generator seeded with the deal's seed and the
// decision's place in the deal, and all the work is counted in cards, not in time.
//
//   StrongPlayer strong;
//   const StrongChoice choice = strong.decide(knowledge);
//   if (knowledge.kind == DecisionKind::Card) play(cardOfIndex(choice.choice));

#include <vector>

#include "ai/strong/deal_knowledge.h"
#include "ai/strong/strong_settings.h"

struct ChoiceValue {
    int choice = 0;
    double mean = 0;  // mean result of the seat (or team) over the samples
};

struct StrongChoice {
    // Contract: a BidType; doubling: a doubling mask; card: a card index (cardOfIndex), or -1 for a
    // pass in Trix when no card may be laid.
    int choice = -1;
    int standard = -1;  // what the standard computer player would have chosen
    int samples = 0;
    std::vector<ChoiceValue> values;  // every choice weighed, in the order they were listed
};

class StrongPlayer {
  public:
    explicit StrongPlayer(StrongSettings settings = {}) : settings_(settings) {}

    [[nodiscard]] StrongChoice decide(const DealKnowledge& knowledge) const;

    [[nodiscard]] const StrongSettings& settings() const { return settings_; }

  private:
    [[nodiscard]] StrongChoice decideCard(const DealKnowledge& knowledge) const;
    [[nodiscard]] StrongChoice decideDoubling(const DealKnowledge& knowledge) const;
    [[nodiscard]] StrongChoice decideContract(const DealKnowledge& knowledge) const;
    [[nodiscard]] int sampleCount(int choices, int cardsLeft) const;
    void pick(StrongChoice& choice) const;

    StrongSettings settings_;
};
