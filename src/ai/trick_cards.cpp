/*
 * Reads the current trick straight from the table's card array through a pointer and a count,
 * without copying cards. The table must therefore outlive the object, and positions count from the
 * card that was led.
 */
#include "ai/trick_cards.h"

#include "model/main_table.h"

TrickCards::TrickCards(const MainTable& table) : cards_(&table.tableCards[0]), count_(0) {
    // A table in a state no game produces reads as an empty trick rather than past its cards.
    if (table.trickBase >= 0 && table.trickBase < MainTable::kCardCount && table.trickLength >= 0 &&
        table.trickLength <= MainTable::kTrickSize) {
        cards_ += table.trickBase;
        count_ = table.trickLength;
    }
}

// Only cards of the led suit are compared, so a discard cannot win however high it is. The best
// position is then turned into a seat: leader 2 and position 3 give (2 + 3) % 4 = 1. An empty
// trick returns the leader.
int TrickCards::winner(int leader) const {
    if (count_ == 0) return leader;
    const Suit led = cards_[0].suit;
    int best = 0;
    for (int p = 1; p < count_; ++p) {
        if (cards_[p].suit == led && cards_[p].value > cards_[best].value) best = p;
    }
    return (leader + best) % kSeatCount;
}

bool TrickCards::contains(Suit s, int v) const {
    for (int p = 0; p < count_; ++p) {
        if (cards_[p].suit == s && cards_[p].value == v) return true;
    }
    return false;
}

int TrickCards::countSuit(Suit s) const {
    int n = 0;
    for (int p = 0; p < count_; ++p) {
        if (cards_[p].suit == s) ++n;
    }
    return n;
}

int TrickCards::queens() const {
    int mask = 0;
    for (int p = 0; p < count_; ++p) {
        if (cards_[p].value == kQueen) mask |= cards_[p].suit;
    }
    return mask;
}
