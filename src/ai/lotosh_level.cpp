#include "ai/lotosh_level.h"

#include "ai/trick_cards.h"
#include "engine/base/log.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"

namespace {
constexpr int kTrickPenalty = 15;
constexpr int kTricksInDeal = 13;
}  // namespace

LotoshLevel::~LotoshLevel() = default;

MainTable* LotoshLevel::mainTable() const {
    return static_cast<MainTable*>(table);
}

void LotoshLevel::setTable(Table* t) {
    storeTable<MainTable>(t, table, "LotoshLevel::setTable", "trick table");
}

Table* LotoshLevel::getTable() {
    return table;
}

bool LotoshLevel::evaluateScore(int leader) {
    ENGINE_LOG_DEBUG("Call LotoshLevel::evaluateScore");
    if (table == nullptr || !seatsReady(leader, "LotoshLevel::evaluateScore")) return false;
    const TrickCards trick(*mainTable());
    if (!trick.complete()) {
        ENGINE_LOG_ERROR("LotoshLevel::evaluateScore: the trick holds %d cards", trick.size());
        return false;
    }
    Player* taker = players[trick.winner(leader)];
    taker->score -= kTrickPenalty;
    taker->eatenTricks += 1;
    trickCount += 1;
    return trickCount >= kTricksInDeal;
}

int LotoshLevel::nearestCard(Hand* hand, Suit s, int v) {
    const int under = hand->lowCard(s, v);
    if (under != 0) return under;
    // The trick is lost anyway when playing last above the winner: spend the highest card.
    if (mainTable()->isLastPlayerInTrick()) return hand->highestCard(s);
    return hand->highCard(s, v);
}

Card LotoshLevel::thinkCardInSuit(Hand* hand, Suit s, int) {
    ENGINE_LOG_DEBUG("Call LotoshLevel::thinkCardInSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    MainTable* t = mainTable();
    if (partnerMode && t->isLastPlayerInTrick() && t->isTeamHighest(s)) return Card{s, hand->highestCard(s)};
    return Card{s, nearestCard(hand, s, t->highestCardInTrick(s))};
}

Card LotoshLevel::thinkCardOutSuit(Hand* hand, Suit, int) {
    ENGINE_LOG_DEBUG("Call LotoshLevel::thinkCardOutSuit");
    Card best{kNoSuit, 1};
    hand->highestCardOfAll(&best.suit, &best.value);
    return best;
}

Card LotoshLevel::thinkCardFirst(Hand* hand, int) {
    ENGINE_LOG_DEBUG("Call LotoshLevel::thinkCardFirst");
    Card out{kNoSuit, 0};
    lowestCardOfAll(hand, &out);
    return out;
}
