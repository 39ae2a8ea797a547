#include "ai/diamond_level.h"

#include "ai/trick_cards.h"
#include "engine/base/log.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"

namespace {
constexpr int kDiamondPenalty = 10;
constexpr int kAllDiamonds = 13;
}  // namespace

DiamondLevel::~DiamondLevel() = default;

MainTable* DiamondLevel::mainTable() const {
    return static_cast<MainTable*>(table);
}

void DiamondLevel::setTable(Table* t) {
    storeTable<MainTable>(t, table, "DiamondLevel::setTable", "trick table");
}

Table* DiamondLevel::getTable() {
    return table;
}

bool DiamondLevel::evaluateScore(int leader) {
    ENGINE_LOG_DEBUG("Call DiamondLevel::evaluateScore");
    if (table == nullptr || !seatsReady(leader, "DiamondLevel::evaluateScore")) return false;
    const TrickCards trick(*mainTable());
    if (!trick.complete()) {
        ENGINE_LOG_ERROR("DiamondLevel::evaluateScore: the trick holds %d cards", trick.size());
        return false;
    }
    const int n = trick.countSuit(kDiamonds);
    if (n == 0) return false;
    Player* taker = players[trick.winner(leader)];
    taker->score -= kDiamondPenalty * n;
    taker->eatenDiamonds += n;
    takenDiamonds += n;
    return takenDiamonds >= kAllDiamonds;
}

int DiamondLevel::nearestCard(Hand* hand, Suit s, int v) {
    const int under = hand->lowCard(s, v);
    if (under != 0) return under;
    if (mainTable()->isLastPlayerInTrick()) return hand->highestCard(s);
    return hand->highCard(s, v);
}

Card DiamondLevel::thinkCardInSuit(Hand* hand, Suit s, int) {
    ENGINE_LOG_DEBUG("Call DiamondLevel::thinkCardInSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    MainTable* t = mainTable();
    if (t->isLastPlayerInTrick() &&
        ((partnerMode && t->isTeamHighest(s)) || (s != kDiamonds && !t->findSuitInTrick(kDiamonds)))) {
        return Card{s, hand->highestCard(s)};
    }
    return Card{s, nearestCard(hand, s, t->highestCardInTrick(s))};
}

Card DiamondLevel::highestCardExcept(Hand* hand, Suit s) {
    Card best{kNoSuit, 1};
    for (int i = 0; i < 13; ++i) {
        const Suit cs = hand->cardSuit(i);
        if (cs == kNoSuit || cs == kDiamonds) continue;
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
    if (partnerMode && mainTable()->isTeamHighest(s)) return highestCardExcept(hand, s);
    if (hand->hasSuit(kDiamonds)) return Card{kDiamonds, hand->highestCard(kDiamonds)};
    Card best{kNoSuit, 1};
    hand->highestCardOfAll(&best.suit, &best.value);
    return best;
}

Card DiamondLevel::thinkCardFirst(Hand* hand, int) {
    ENGINE_LOG_DEBUG("Call DiamondLevel::thinkCardFirst");
    if (table == nullptr) return Card{kNoSuit, 0};
    MainTable* t = mainTable();
    // A diamond that cannot win the trick: every lower diamond is gone.
    if (hand->hasSuit(kDiamonds) && !t->isFinishedSuit(hand, kDiamonds)) {
        const int v = hand->lowestCard(kDiamonds);
        if (v <= 3 || t->isLowestCard(kDiamonds, v)) return Card{kDiamonds, v};
    }
    // A short side suit, to get void and throw diamonds later.
    for (const Suit s : {kHearts, kClubs, kSpades}) {
        const int n = hand->countSuit(s);
        if ((n == 1 || n == 2) && !t->isFinishedSuit(hand, s) && !t->isHighestCard(s, hand->lowestCard(s))) {
            return Card{s, hand->lowestCard(s)};
        }
    }
    Card out{kNoSuit, 0};
    if (!hand->hasSuit(kHearts) && !hand->hasSuit(kClubs) && !hand->hasSuit(kSpades)) {
        lowestCardOfAll(hand, &out);
        return out;
    }
    out.value = 15;
    for (int i = 0; i < 13; ++i) {
        const Suit s = hand->cardSuit(i);
        if (s == kNoSuit || s == kDiamonds) continue;
        if (hand->cardValue(i) < out.value) out = Card{s, hand->cardValue(i)};
    }
    return out;
}
