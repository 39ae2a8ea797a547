/*
 * Charges the diamonds in a finished trick to its winner, and picks a card for a computer seat
 * that follows suit, is void or leads. Following falls back on nearestCard, and a void seat whose
 * partner is winning uses highestCardExcept. takenDiamonds is never reset here, so it adds up over
 * the life of the object and tells evaluateScore when the deal is over.
 */
#include "ai/diamond_level.h"

#include "engine/base/log.h"
#include "model/contract_scores.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"

DiamondLevel::~DiamondLevel() = default;

bool DiamondLevel::evaluateScore(int leader) {
    ENGINE_LOG_DEBUG("Call DiamondLevel::evaluateScore");
    const std::optional<TrickCards> completed = completeTrick(leader);
    if (!completed) return false;
    const TrickCards& trick = *completed;
    const int n = trick.countSuit(kDiamonds);
    if (n == 0) return false;
    Player* taker = players[trick.winner(leader)];
    taker->score -= kDiamondPenalty * n;
    taker->eatenDiamonds += n;
    takenDiamonds += n;
    // A trick with three diamonds costs its winner 30 and may move the count from 10 to 13, which
    // ends the deal.
    return takenDiamonds >= kCardsPerSuit;
}

int DiamondLevel::nearestCard(Hand* hand, Suit s, int v) {
    const int under = hand->lowCard(s, v);
    if (under != 0) return under;
    if (table->isLastPlayerInTrick()) return hand->highestCard(s);
    return hand->highCard(s, v);
}

Card DiamondLevel::thinkCardInSuit(Hand* hand, Suit s, int) {
    ENGINE_LOG_DEBUG("Call DiamondLevel::thinkCardInSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    // Nobody plays after the last seat, so no diamond can still be added and winning a trick
    // without one costs nothing. With the partner winning, the high card goes even if diamonds are
    // in the trick.
    if (table->isLastPlayerInTrick() && ((partnerMode && table->isTeamHighest(s)) ||
                                         (s != kDiamonds && !table->findSuitInTrick(kDiamonds)))) {
        return Card{s, hand->highestCard(s)};
    }
    return Card{s, nearestCard(hand, s, table->highestCardInTrick(s))};
}

Card DiamondLevel::highestCardExcept(Hand* hand, Suit s) {
    Card best{kNoSuit, kBelowAnyValue};
    for (int i = 0; i < Hand::kSlotCount; ++i) {
        const Suit cs = hand->cardSuit(i);
        if (cs == kNoSuit || cs == kDiamonds) continue;
        // Strictly greater, so among equal values the first card in hand order is kept.
        if (hand->cardValue(i) > best.value) best = Card{cs, hand->cardValue(i)};
    }
    if (best.suit == kNoSuit && s != kDiamonds && hand->hasSuit(kDiamonds)) {
        best = Card{kDiamonds, hand->highestCard(kDiamonds)};
    }
    return best;
}

Card DiamondLevel::thinkCardOutSuit(Hand* hand, Suit s, int) {
    ENGINE_LOG_DEBUG("Call DiamondLevel::thinkCardOutSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    if (partnerMode && table->isTeamHighest(s)) return highestCardExcept(hand, s);
    if (hand->hasSuit(kDiamonds)) return Card{kDiamonds, hand->highestCard(kDiamonds)};
    Card best{kNoSuit, kBelowAnyValue};
    hand->highestCardOfAll(&best.suit, &best.value);
    return best;
}

Card DiamondLevel::thinkCardFirst(Hand* hand, int) {
    ENGINE_LOG_DEBUG("Call DiamondLevel::thinkCardFirst");
    if (table == nullptr) return Card{kNoSuit, 0};
    // A diamond that cannot win the trick: every lower diamond is gone.
    if (hand->hasSuit(kDiamonds) && !table->isFinishedSuit(hand, kDiamonds)) {
        const int v = hand->lowestCard(kDiamonds);
        // A 2 or 3 is led without asking the table; a 5, say, only when the table reports it as
        // the lowest.
        if (v <= 3 || table->isLowestCard(kDiamonds, v)) return Card{kDiamonds, v};
    }
    // A short side suit, to get void and throw diamonds later.
    for (const Suit s : {kHearts, kClubs, kSpades}) {
        const int n = hand->countSuit(s);
        if ((n == 1 || n == 2) && !table->isFinishedSuit(hand, s) &&
            !table->isHighestCard(s, hand->lowestCard(s))) {
            return Card{s, hand->lowestCard(s)};
        }
    }
    Card out{kNoSuit, 0};
    // With only diamonds left the scan below would find nothing, so the shared search picks the
    // card.
    if (!hand->hasSuit(kHearts) && !hand->hasSuit(kClubs) && !hand->hasSuit(kSpades)) {
        lowestCardOfAll(hand, &out);
        return out;
    }
    // Starts above all card values so that the first side card is taken; the test above ensures
    // there is one.
    out.value = kAboveAnyValue;
    for (int i = 0; i < Hand::kSlotCount; ++i) {
        const Suit s = hand->cardSuit(i);
        if (s == kNoSuit || s == kDiamonds) continue;
        if (hand->cardValue(i) < out.value) out = Card{s, hand->cardValue(i)};
    }
    return out;
}
