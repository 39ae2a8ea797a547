/*
 * Records a deal of tricks in one array and answers questions about the current trick and the
 * cards already gone. Cards enter through addCardPlayed, which raises the suit count at once;
 * nextTrick later adds the full trick to the closed value sets and moves the base on. The caller
 * must therefore close each trick before the next card can be accepted.
 */
#include "model/main_table.h"

#include "engine/base/log.h"
#include "model/hand.h"

namespace {

// Bit w set for every value w from `from` to `to`, within 2..14.
constexpr unsigned valuesBetween(int from, int to) {
    // Clamping keeps the shifts in range. From 12 to 14, bits 0..14 minus bits 0..11 leave 12, 13
    // and 14.
    if (from < kTwo) from = kTwo;
    if (to > kAce) to = kAce;
    if (from > to) return 0U;
    return ((2U << to) - 1U) & ~((1U << from) - 1U);
}

}  // namespace

MainTable::MainTable() {
    for (Card& card : tableCards) card = kBlankCard;
}

void MainTable::addCardPlayed(Suit s, int v) {
    if (!is_playing_card(Card{s, v})) {
        ENGINE_LOG_WARN("MainTable::addCardPlayed: (%d, %d) is not a card, ignored", s, v);
        return;
    }
    // The second test matters after the thirteenth trick closes: the trick is empty again, but
    // trickBase is 52, past the last position.
    if (trickLength >= kTrickSize || trickBase + trickLength >= kCardCount) {
        ENGINE_LOG_WARN("MainTable::addCardPlayed: the trick is full, (%d, %d) ignored", s, v);
        return;
    }
    tableCards[trickBase + trickLength] = Card{s, v};
    ++trickLength;
    ++suitPlayed[suit_index(s)];
}

void MainTable::nextTrick() {
    if (trickLength != kTrickSize) {
        ENGINE_LOG_WARN("MainTable::nextTrick: the trick holds %d cards, not closed", trickLength);
        return;
    }
    // The values are collected before trickBase moves, while it still points at the trick being
    // closed.
    for (int p = 0; p < kTrickSize; ++p) {
        const Card& card = tableCards[trickBase + p];
        closed_[suit_index(card.suit)] |= 1U << card.value;
    }
    trickBase += kTrickSize;
    trickLength = 0;
}

bool MainTable::isAllPlayed() const {
    // Four cards of the last trick on the table are not enough; nextTrick must close it too.
    return trickBase == kCardCount;
}

int MainTable::evaluateTrickWin(int leader) const {
    ENGINE_LOG_DEBUG("Call Table::evaluateTrickWin");
    if (leader < 0 || leader > 3) {
        ENGINE_LOG_WARN("MainTable::evaluateTrickWin: leader %d is not a seat, seat 0 assumed", leader);
        leader = 0;
    }
    if (trickLength == 0) return leader;
    const Card* trick = tableCards + trickBase;
    int best = 0;
    for (int p = 1; p < trickLength; ++p) {
        // Only cards of the led suit compete. For 9, 12, an Ace of another suit and 10, position 1
        // wins; with leader 3 that is seat (3 + 1) % 4 = 0.
        if (trick[p].suit == trick[0].suit && trick[p].value > trick[best].value) best = p;
    }
    return (leader + best) % 4;
}

bool MainTable::isLastPlayerInTrick() const {
    return trickLength == kTrickSize - 1;
}

bool MainTable::isFinishedSuit(const Hand* hand, Suit s) const {
    if (hand == nullptr || suit_index(s) > 3) return false;
    const int held = hand->countSuit(s);
    // Holding 4 with 9 played makes 13, so no other seat has the suit. A hand without the suit
    // answers false even when all 13 are played.
    return held > 0 && held + suitPlayed[suit_index(s)] == kCardsPerSuit;
}

int MainTable::highestCardInTrick(Suit s, int& pos) const {
    pos = -1;
    int best = 0;
    const Card* trick = tableCards + trickBase;
    for (int p = 0; p < trickLength; ++p) {
        if (trick[p].suit == s && trick[p].value > best) {
            best = trick[p].value;
            pos = p;
        }
    }
    return best;
}

int MainTable::highestCardInTrick(Suit s) const {
    int pos = -1;
    return highestCardInTrick(s, pos);
}

bool MainTable::findCardInTrick(Suit s, int v) const {
    const Card* trick = tableCards + trickBase;
    for (int p = 0; p < trickLength; ++p) {
        if (trick[p].suit == s && trick[p].value == v) return true;
    }
    return false;
}

bool MainTable::findCardInTrick(int v) const {
    const Card* trick = tableCards + trickBase;
    for (int p = 0; p < trickLength; ++p) {
        if (trick[p].value == v) return true;
    }
    return false;
}

bool MainTable::findSuitInTrick(Suit s) const {
    const Card* trick = tableCards + trickBase;
    for (int p = 0; p < trickLength; ++p) {
        if (trick[p].suit == s) return true;
    }
    return false;
}

bool MainTable::isTeamHighest(Suit s) const {
    int pos = -1;
    highestCardInTrick(s, pos);
    // The partner sits two plays back. The length test is needed because with one card on the
    // table the target would be -1, the same as pos when the suit is absent.
    return trickLength >= 2 && pos == trickLength - 2;
}

unsigned MainTable::closedValues(Suit s) const {
    const int suit = suit_index(s);
    return suit < 4 ? closed_[suit] : 0U;
}

bool MainTable::isHighestCard(Suit s, int v) const {
    if (v > kAce - 1) return true;
    const unsigned above = valuesBetween(v + 1, kAce);
    // Every higher value must be closed: for v = 12, both 13 and 14. The mask is never empty here,
    // so anything but the four suits gives false.
    return (closedValues(s) & above) == above;
}

bool MainTable::isLowestCard(Suit s, int v) const {
    if (v < kTwo + 1) return true;
    const unsigned below = valuesBetween(kTwo, v - 1);
    return (closedValues(s) & below) == below;
}
