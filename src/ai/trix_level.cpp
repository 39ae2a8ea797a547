/*
 * Applies the rules of the layout game for one seat at a time and offers a default way to choose a
 * card. thinkCard lists the legal cards and hands a real choice to thinkCardInAvailableCards,
 * which derived strategies override and from which they can call thinkPlayerBestCard. Two pieces
 * of state last across turns: finishedCount, which sets the points of the next seat to empty its
 * hand, and twoHolder, which setDuplicate fills and the strategies read.
 */
#include "ai/trix_level.h"

#include "engine/base/log.h"
#include "model/contract_scores.h"
#include "model/hand.h"
#include "model/player.h"
#include "model/trix_table.h"

namespace {
// The order in which the legal cards are listed.
constexpr Suit kEnabledOrder[4] = {kHearts, kDiamonds, kClubs, kSpades};

int firstCardOfSuit(const Card* cards, int n, Suit s) {
    for (int i = 0; i < n; ++i) {
        if (cards[i].suit == s) return i;
    }
    return -1;
}
}  // namespace

TrixLevel::~TrixLevel() = default;

void TrixLevel::setTable(Table* t) {
    storeTable<TrixTable>(t, table, "TrixLevel", "layout table");
}

Table* TrixLevel::getTable() {
    return table;
}

// Adds up to three cards a suit, in the order Jack, lower end, upper end; later choices that take
// the first card of a suit depend on that order. The array out needs room for kMaxEnabledCards
// whatever the count, because the unused tail is blanked.
void TrixLevel::getEnabledCards(Hand* hand, Card* out, int& count) {
    count = 0;
    if (out == nullptr) {
        ENGINE_LOG_ERROR("TrixLevel::getEnabledCards: no list to write to");
        return;
    }
    if (hand != nullptr && table != nullptr) {
        const TrixTable* t = static_cast<TrixTable*>(table);
        for (const Suit s : kEnabledOrder) {
            if (!hand->hasSuit(s)) continue;
            if (hand->findCard(s, kJack) >= 0) out[count++] = Card{s, kJack};
            const int low = t->minCard(s);
            // A suit laid from 9 to Queen accepts the 8 here and the King below; a suit already
            // down to its 2 has no lower end left.
            if (low > kTwo && hand->findCard(s, low - 1) >= 0) out[count++] = Card{s, low - 1};
            const int high = t->maxCard(s);
            // Without the test for -1, a suit with no highest card would pass the comparison with
            // the Ace and be searched for a card of value 0.
            if (high != -1 && high < kAce && hand->findCard(s, high + 1) >= 0)
                out[count++] = Card{s, high + 1};
        }
    } else {
        ENGINE_LOG_ERROR("TrixLevel::getEnabledCards: no hand or no table");
    }
    for (int i = count; i < kMaxEnabledCards; ++i) out[i] = Card{kNoSuit, 0};
}

Card TrixLevel::thinkCard(Hand* hand, int seat) {
    ENGINE_LOG_DEBUG("TrixLevel::thinkCard");
    Card cards[kMaxEnabledCards];
    int count = 0;
    getEnabledCards(hand, cards, count);
    if (count == 0) return Card{kNoSuit, 0};
    if (count == 1) return cards[0];
    return thinkCardInAvailableCards(cards, count, hand, seat);
}

Card TrixLevel::thinkCardInAvailableCards(Card* cards, int n, Hand*, int) {
    return n > 0 ? cards[0] : Card{kNoSuit, 0};
}

// Runs after a seat's move and returns true once all seats have finished. Call it once per move: a
// seat whose hand is still empty would be paid again and counted twice.
bool TrixLevel::evaluateScore(int seat) {
    if (table == nullptr || !seatsReady(seat, "TrixLevel::evaluateScore")) return false;
    const TrixTable* t = static_cast<TrixTable*>(table);
    Player* player = players[seat];
    if (t->cardCount > 0) {
        const Card& last = t->tableCards[t->cardCount - 1];
        // Once a 2 is on the table, its doubling mark is removed from the seat.
        if (last.value == kTwo && suit_index(last.suit) < 4)
            player->duplicate &= ~trix_two_bit(suit_index(last.suit));
    }
    if (player->hand->empty()) {
        // finishedCount is read before it is raised, so the first seat out is paid trix_points(0).
        player->score += trix_points(finishedCount);
        finishedCount += 1;
    }
    return finishedCount >= kSeatCount;
}

// Proposes doubling every 2 in the hand and returns false when there is none. Nothing is recorded
// here; that is left to setDuplicate.
bool TrixLevel::thinkDuplicate(int seat, int& mask) {
    mask = 0;
    if (!seatsReady(seat, "TrixLevel::thinkDuplicate")) return false;
    const Hand& hand = *players[seat]->hand;
    for (int i = 0; i < 4; ++i) {
        if (hand.findCard(kSuitsByIndex[i], kTwo) >= 0) mask |= trix_two_bit(i);
    }
    return mask != 0;
}

void TrixLevel::setDuplicate(int seat, int mask) {
    if (seat < 0 || seat >= kSeatCount) {
        ENGINE_LOG_ERROR("TrixLevel::setDuplicate: seat %d is not a seat", seat);
        return;
    }
    // Suits outside the mask keep their holder, so a mask of 0 changes nothing and a 2 that was
    // never announced stays at -1.
    for (int i = 0; i < 4; ++i) {
        if ((mask & trix_two_bit(i)) != 0) twoHolder[i] = seat;
    }
}

// Measures each listed suit by the cards held in it, sorts the list by length and plays in the
// longest. The caller's suits array is reordered, so pass a copy of any shared list; more than
// four suits would overrun counts and are refused.
Card TrixLevel::thinkPlayerBestCard(Card* cards, int n, Suit* suits, int m, Hand* hand) {
    ENGINE_LOG_DEBUG("TrixSingleLevel::thinkPlayerBestCard");
    if (n <= 0) return Card{kNoSuit, 0};
    if (suits == nullptr || m <= 0 || m > 4) return cards[0];
    int counts[4];
    for (int i = 0; i < m; ++i) {
        // A suit with no legal card counts as 0 however long it is, which sorts it behind the
        // playable ones.
        counts[i] = firstCardOfSuit(cards, n, suits[i]) >= 0 ? hand->countSuit(suits[i]) : 0;
    }
    // Stable insertion sort, longest suit first.
    for (int i = 1; i < m; ++i) {
        const int c = counts[i];
        const Suit s = suits[i];
        int j = i;
        for (; j > 0 && counts[j - 1] < c; --j) {
            counts[j] = counts[j - 1];
            suits[j] = suits[j - 1];
        }
        counts[j] = c;
        suits[j] = s;
    }
    if (counts[0] == 0) return cards[0];
    Suit chosen = suits[0];
    // Lengths of 5, 5 and 2 make a group of two; if the lowest cards there are a 5 and a 3, the
    // suit with the 3 is chosen.
    if (m > 1 && counts[0] == counts[1]) {
        int group = 2;
        while (group < m && counts[group] == counts[group - 1]) ++group;
        // Equal lengths: the suit with the lowest card held, the later one on equal lowest cards.
        int lowest = hand->lowestCard(suits[0]);
        for (int i = 1; i < group; ++i) {
            const int low = hand->lowestCard(suits[i]);
            if (low <= lowest) {
                lowest = low;
                chosen = suits[i];
            }
        }
    }
    // Given the order of getEnabledCards, this prefers the lower end of a suit to its upper end
    // when both can be laid.
    const int pick = firstCardOfSuit(cards, n, chosen);
    return cards[pick >= 0 ? pick : 0];
}
