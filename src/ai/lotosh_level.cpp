/*
 * Charges each finished trick to its winner and plays a computer seat so as to avoid winning
 * tricks. trickCount rises only for a trick that completeTrick hands back, and evaluateScore ends
 * the deal once it reaches kTricksInDeal. Following suit needs the table, while the void choice
 * works from the hand alone.
 */
#include "ai/lotosh_level.h"

#include "engine/base/log.h"
#include "model/contract_scores.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"

LotoshLevel::~LotoshLevel() = default;

bool LotoshLevel::evaluateScore(int leader) {
    ENGINE_LOG_DEBUG("Call LotoshLevel::evaluateScore");
    const std::optional<TrickCards> completed = completeTrick(leader);
    if (!completed) return false;
    const TrickCards& trick = *completed;
    Player* taker = players[trick.winner(leader)];
    taker->score -= kTrickPenalty;
    taker->eatenTricks += 1;
    trickCount += 1;
    return trickCount >= kTricksInDeal;
}

// With 9 as v, a hand of 5 and Jack plays the 5. Jack and King have nothing under 9: the King goes
// when last, the Jack otherwise.
int LotoshLevel::nearestCard(Hand* hand, Suit s, int v) {
    const int under = hand->lowCard(s, v);
    if (under != 0) return under;
    // The trick is lost anyway when playing last above the winner: spend the highest card.
    if (table->isLastPlayerInTrick()) return hand->highestCard(s);
    return hand->highCard(s, v);
}

Card LotoshLevel::thinkCardInSuit(Hand* hand, Suit s, int) {
    ENGINE_LOG_DEBUG("Call LotoshLevel::thinkCardInSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    if (partnerMode && table->isLastPlayerInTrick() && table->isTeamHighest(s))
        return Card{s, hand->highestCard(s)};
    return Card{s, nearestCard(hand, s, table->highestCardInTrick(s))};
}

Card LotoshLevel::thinkCardOutSuit(Hand* hand, Suit, int) {
    ENGINE_LOG_DEBUG("Call LotoshLevel::thinkCardOutSuit");
    Card best{kNoSuit, kBelowAnyValue};
    hand->highestCardOfAll(&best.suit, &best.value);
    return best;
}

Card LotoshLevel::thinkCardFirst(Hand* hand, int) {
    ENGINE_LOG_DEBUG("Call LotoshLevel::thinkCardFirst");
    Card out{kNoSuit, 0};
    // On an empty hand this leaves out with suit kNoSuit, so the failure shows in the returned
    // card.
    lowestCardOfAll(hand, &out);
    return out;
}
