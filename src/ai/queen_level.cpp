/*
 * Scores queens as they are taken, settles doublings, and picks cards for computer seats. Entry i
 * of queenDoubler belongs to kSuitsByIndex[i], while takenQueens and the doubling masks hold one
 * bit per suit. evaluateScore fills takenQueens, and thinkCardFirst reads it to tell which queens
 * are still worth drawing, so a trick has to be scored before the next lead.
 */
#include "ai/queen_level.h"

#include "engine/base/log.h"
#include "model/contract_scores.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"

namespace {
constexpr int kDoublingMinLength = 5;
}  // namespace

QueenLevel::~QueenLevel() = default;

bool QueenLevel::evaluateScore(int leader) {
    const std::optional<TrickCards> completed = completeTrick(leader);
    if (!completed) return false;
    const TrickCards& trick = *completed;
    const int queens = trick.queens();
    takenQueens |= queens;
    if (queens == 0) return false;
    const int w = trick.winner(leader);
    Player* taker = players[w];
    // Each queen is settled by itself. Two queens, one of them doubled by another seat, cost the
    // taker 25 + 25 + 25 = 75, and that doubler gains 25.
    for (int i = 0; i < 4; ++i) {
        const Suit s = kSuitsByIndex[i];
        if ((queens & s) == 0) continue;
        taker->score -= kQueenPenalty;
        taker->eatenCards |= s;
        const int d = queenDoubler[i];
        if (d == -1) continue;
        players[d]->duplicate &= ~s;
        if (w != d) {
            taker->score -= kQueenPenalty;
            players[d]->score += kQueenPenalty;
        }
    }
    return takenQueens == kAllSuitsMask;
}

bool QueenLevel::getDuplicateList(int seat, int& list) {
    list = 0;
    if (!seatsReady(seat, "QueenLevel::getDuplicateList")) return false;
    const Hand& hand = *players[seat]->hand;
    for (const Suit s : kSuitsByIndex) {
        if (hand.findCard(s, kQueen) >= 0) list |= s;
    }
    return list != 0;
}

bool QueenLevel::thinkDuplicate(int seat, int& mask) {
    ENGINE_LOG_DEBUG("Call QueenLevel::thinkDuplicate");
    mask = 0;
    if (!seatsReady(seat, "QueenLevel::thinkDuplicate")) return false;
    const Hand& hand = *players[seat]->hand;
    for (const Suit s : kSuitsByIndex) {
        // The length includes the queen, so four other cards of the suit must stand beside it.
        if (hand.findCard(s, kQueen) >= 0 && hand.countSuit(s) >= kDoublingMinLength) mask |= s;
    }
    return mask != 0;
}

void QueenLevel::setDuplicate(int seat, int mask) {
    if (seat < 0 || seat >= kSeatCount) {
        ENGINE_LOG_ERROR("QueenLevel::setDuplicate: seat %d is not a seat", seat);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if ((mask & kSuitsByIndex[i]) != 0) queenDoubler[i] = seat;
    }
}

Card QueenLevel::thinkCardInSuit(Hand* hand, Suit s, int) {
    ENGINE_LOG_DEBUG("Call QueenLevel::thinkCardInSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    const int h = table->highestCardInTrick(s);
    const bool open = !(partnerMode && table->isTeamHighest(s));
    // A King or Ace of the suit takes the trick anyway: drop the Queen under it.
    if (h >= kKing && open && hand->findCard(s, kQueen) >= 0) return Card{s, kQueen};
    if (table->isLastPlayerInTrick()) {
        if (open && table->findCardInTrick(kQueen)) {
            // The queen cannot turn up here: under a King or Ace she was already played above, and
            // otherwise h is at most 12, so a lower card is below her.
            const int under = hand->lowCard(s, h);
            return Card{s, under != 0 ? under : hand->highCardExcept(s, h, kQueen)};
        }
        return Card{s, hand->highestCardExcept(s, kQueen)};
    }
    // A winning partner's King or Ace could have the queen right under it, and the early return
    // above does not apply then; hence the variant that leaves her out.
    const int under = open ? hand->lowCard(s, h) : hand->lowCardExcept(s, h, kQueen);
    return Card{s, under != 0 ? under : hand->highCardExcept(s, h, kQueen)};
}

Card QueenLevel::highestCardExcept(Hand* hand, Suit) {
    Card best{kNoSuit, kBelowAnyValue};
    Card first{kNoSuit, kBelowAnyValue};
    for (int i = 0; i < Hand::kSlotCount; ++i) {
        const Suit s = hand->cardSuit(i);
        if (s == kNoSuit) continue;
        const int v = hand->cardValue(i);
        if (first.suit == kNoSuit) first = Card{s, v};
        if (v != kQueen && v > best.value) best = Card{s, v};
    }
    return best.suit != kNoSuit ? best : first;
}

Card QueenLevel::thinkCardOutSuit(Hand* hand, Suit s, int seat) {
    ENGINE_LOG_DEBUG("Call QueenLevel::thinkCardOutSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    if (partnerMode && table->isTeamHighest(s)) return highestCardExcept(hand, s);
    // Own doubled queens go first: whoever else takes one loses 50 and this seat gains 25, against
    // a plain loss of 25 for an undoubled queen.
    for (int i = 0; i < 4; ++i) {
        if (kSuitsByIndex[i] != s && queenDoubler[i] == seat &&
            hand->findCard(kSuitsByIndex[i], kQueen) >= 0) {
            return Card{kSuitsByIndex[i], kQueen};
        }
    }
    for (const Suit q : kSuitsByIndex) {
        if (q != s && hand->findCard(q, kQueen) >= 0) return Card{q, kQueen};
    }
    Card best{kNoSuit, kBelowAnyValue};
    hand->highestCardOfAll(&best.suit, &best.value);
    return best;
}

Card QueenLevel::thinkCardFirst(Hand* hand, int seat) {
    ENGINE_LOG_DEBUG("Call QueenLevel::thinkCardFirst");
    if (table == nullptr || !seatsReady(seat, "QueenLevel::thinkCardFirst")) return Card{kNoSuit, 0};
    const int partner = (seat + 2) % kSeatCount;
    const Player* next = players[(seat + 1) % kSeatCount];
    const Player* previous = players[(seat + 3) % kSeatCount];
    int lowest[4] = {0, 0, 0, 0};
    // Lead low in a suit whose queen is still out in another hand, to draw it out.
    for (int i = 0; i < 4; ++i) {
        const Suit s = kSuitsByIndex[i];
        if (!hand->hasSuit(s)) continue;
        lowest[i] = hand->lowestCard(s);
        if ((takenQueens & s) != 0 || hand->findCard(s, kQueen) >= 0) continue;
        // If the queen is with the partner, shown by his doubling or by both opponents being void,
        // drawing her out would work against the own side.
        if (partnerMode &&
            (queenDoubler[i] == partner || (next->isEmptySuit(s) && previous->isEmptySuit(s)))) {
            continue;
        }
        // A King or Ace led here could catch the queen itself, so those wait for the later passes.
        if (lowest[i] < kQueen) return Card{s, lowest[i]};
    }
    for (int i = 0; i < 4; ++i) {
        // The lower bound drops suits not held, whose entry stays 0. The first suit that fits is
        // taken, not the lowest card overall.
        if (lowest[i] >= kTwo && lowest[i] <= kJack) return Card{kSuitsByIndex[i], lowest[i]};
    }
    for (int i = 0; i < 4; ++i) {
        // With that suit's queen gone, a King or Ace can win the trick without catching her.
        if (lowest[i] >= kKing && (takenQueens & kSuitsByIndex[i]) != 0)
            return Card{kSuitsByIndex[i], lowest[i]};
    }
    for (int i = 0; i < 4; ++i) {
        if (lowest[i] >= kKing) return Card{kSuitsByIndex[i], lowest[i]};
    }
    // What remains are suits whose lowest card is the queen, such as Queen and Ace: 12 fits
    // neither the range up to the Jack nor the one from the King.
    for (const Suit s : kSuitsByIndex) {
        if (hand->hasSuit(s)) return Card{s, hand->lowestCard(s)};
    }
    return Card{kNoSuit, 0};
}
