/*
 * Charges the King of Hearts to whoever takes it, settles a doubling, and picks cards that either
 * protect the King or force it out. setDuplicate stores the doubler in kingDoubler, which
 * evaluateScore later uses for the payment and thinkCardFirst as a sign of where the King is.
 * topCard and highestCardExcept hold the King back while another card will do.
 */
#include "ai/king_level.h"

#include "engine/base/log.h"
#include "model/contract_scores.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"

namespace {
constexpr int kDoublingMinHearts = 5;
}  // namespace

KingLevel::~KingLevel() = default;

bool KingLevel::evaluateScore(int leader) {
    const std::optional<TrickCards> completed = completeTrick(leader);
    if (!completed) return false;
    const TrickCards& trick = *completed;
    if (!trick.contains(kHearts, kKing)) return false;
    const int w = trick.winner(leader);
    Player* taker = players[w];
    taker->score -= kKingOfHeartsPenalty;
    taker->eatenCards |= kKingOfHeartsBit;
    if (kingDoubler != -1) {
        Player* doubler = players[kingDoubler];
        doubler->duplicate &= ~kKingOfHeartsBit;
        // The second penalty is a transfer: with doubler 2 and taker 0, seat 0 loses 150 and seat
        // 2 gains 75. A doubler who takes his own King pays just the first 75.
        if (w != kingDoubler) {
            taker->score -= kKingOfHeartsPenalty;
            doubler->score += kKingOfHeartsPenalty;
        }
    }
    return true;
}

bool KingLevel::getDuplicateList(int seat, int& list) {
    list = 0;
    if (!seatsReady(seat, "KingLevel::getDuplicateList")) return false;
    if (players[seat]->hand->findCard(kHearts, kKing) >= 0) list = kKingOfHeartsBit;
    return list != 0;
}

bool KingLevel::thinkDuplicate(int seat, int& mask) {
    mask = 0;
    if (!seatsReady(seat, "KingLevel::thinkDuplicate")) return false;
    Hand& hand = *players[seat]->hand;
    // The count includes the King, so four more hearts are needed; King and three others is not
    // enough.
    if (hand.findCard(kHearts, kKing) >= 0 && hand.countSuit(kHearts) >= kDoublingMinHearts) {
        mask = kKingOfHeartsBit;
    }
    return mask != 0;
}

// The range check matters because evaluateScore uses kingDoubler as an index into players. A mask
// without the King's bit leaves an earlier doubler in place.
void KingLevel::setDuplicate(int seat, int mask) {
    if (seat < 0 || seat >= kSeatCount) {
        ENGINE_LOG_ERROR("KingLevel::setDuplicate: seat %d is not a seat", seat);
        return;
    }
    if ((mask & kKingOfHeartsBit) != 0) kingDoubler = seat;
}

int KingLevel::topCard(Hand* hand, Suit s) {
    return s == kHearts ? hand->highestCardExcept(kHearts, kKing) : hand->highestCard(s);
}

int KingLevel::nearestCard(Hand* hand, Suit s, int v) {
    // The King is not excluded here: with an Ace as v (14) it can be the card returned, and it
    // then falls under the Ace.
    const int under = hand->lowCard(s, v);
    if (under != 0) return under;
    if (table->isLastPlayerInTrick()) return topCard(hand, s);
    return s == kHearts ? hand->highCardExcept(kHearts, v, kKing) : hand->highCard(s, v);
}

Card KingLevel::thinkCardInSuit(Hand* hand, Suit s, int) {
    ENGINE_LOG_DEBUG("Call KingLevel::thinkCardInSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    // For the last seat a trick without the King costs nothing to win, so a high card can go;
    // topCard keeps a held King out of it while there is another heart.
    if (table->isLastPlayerInTrick() &&
        ((partnerMode && table->isTeamHighest(s)) || !table->findCardInTrick(kHearts, kKing))) {
        return Card{s, topCard(hand, s)};
    }
    return Card{s, nearestCard(hand, s, table->highestCardInTrick(s))};
}

Card KingLevel::highestCardExcept(Hand* hand, Suit) {
    Card best{kNoSuit, kBelowAnyValue};
    for (int i = 0; i < Hand::kSlotCount; ++i) {
        const Suit s = hand->cardSuit(i);
        const int v = hand->cardValue(i);
        if (s == kNoSuit || (s == kHearts && v == kKing)) continue;
        if (v > best.value) best = Card{s, v};
    }
    if (best.suit == kNoSuit) hand->highestCardOfAll(&best.suit, &best.value);
    return best;
}

Card KingLevel::thinkCardOutSuit(Hand* hand, Suit s, int) {
    ENGINE_LOG_DEBUG("Call KingLevel::thinkCardOutSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    if (partnerMode && table->isTeamHighest(s)) return highestCardExcept(hand, s);
    if (hand->findCard(kHearts, kKing) >= 0) return Card{kHearts, kKing};
    Card best{kNoSuit, kBelowAnyValue};
    hand->highestCardOfAll(&best.suit, &best.value);
    return best;
}

bool KingLevel::lowestCardOfAllExcept(Hand* hand, int mask, Card* out) {
    // A null argument or an empty mask skips the scan and leaves the checks to lowestCardOfAll,
    // which also takes over when no card passes the filters.
    if (mask != 0 && out != nullptr && hand != nullptr) {
        *out = Card{kNoSuit, kAboveAnyValue};
        bool taken = false;
        for (int i = 0; i < Hand::kSlotCount; ++i) {
            const Suit s = hand->cardSuit(i);
            if (s == kNoSuit || (s & mask) != 0) continue;
            if (table != nullptr && table->isFinishedSuit(hand, s)) continue;
            const int v = hand->cardValue(i);
            if (v < out->value) {
                *out = Card{s, v};
                taken = true;
            }
        }
        if (taken) return true;
    }
    return lowestCardOfAll(hand, out);
}

Card KingLevel::thinkCardFirst(Hand* hand, int seat) {
    ENGINE_LOG_DEBUG("Call KingLevel::thinkCardFirst");
    Card out{kNoSuit, 0};
    if (table == nullptr || !seatsReady(seat, "KingLevel::thinkCardFirst")) return out;
    const int partner = (seat + 2) % kSeatCount;
    // The deal ends when the King falls, so it is still out during a lead. If this seat lacks it
    // and both opponents are void in hearts, the partner must have it. For seat 3 the partner is
    // (3 + 2) % 4 = 1.
    const bool partnerHoldsKing =
        partnerMode && (kingDoubler == partner || (players[(seat + 1) % kSeatCount]->isEmptySuit(kHearts) &&
                                                   players[(seat + 3) % kSeatCount]->isEmptySuit(kHearts)));
    if (hand->findCard(kHearts, kKing) >= 0 || partnerHoldsKing) {
        // Get void in a short side suit, so that the King can be thrown away later.
        for (const Suit s : {kDiamonds, kClubs, kSpades}) {
            const int n = hand->countSuit(s);
            if (n == 1 || n == 2) return Card{s, hand->lowestCard(s)};
        }
        lowestCardOfAllExcept(hand, kHearts, &out);
        return out;
    }
    // Hunt the King: a heart just below it forces it out.
    const int heart = hand->lowCard(kHearts, kKing);
    if (heart != 0) return Card{kHearts, heart};
    lowestCardOfAll(hand, &out);
    return out;
}
