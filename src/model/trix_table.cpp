/*
 * Records the cards laid in a Trix deal and keeps the lowest and highest value per suit as they
 * come. addCardPlayed checks the card and the room left before it touches the arrays, so cardCount
 * and the bounds change together.
 */
#include "model/trix_table.h"

#include "engine/base/log.h"

TrixTable::TrixTable() {
    for (Card& card : tableCards) card = kBlankCard;
}

void TrixTable::addCardPlayed(Suit s, int v) {
    if (!is_playing_card(Card{s, v})) {
        ENGINE_LOG_WARN("TrixTable::addCardPlayed: (%d, %d) is not a card, ignored", s, v);
        return;
    }
    if (cardCount >= kCardCount) {
        ENGINE_LOG_WARN("TrixTable::addCardPlayed: the layout is full, (%d, %d) ignored", s, v);
        return;
    }
    tableCards[cardCount++] = Card{s, v};
    const int suit = suit_index(s);
    // 0 marks a suit without cards, so its first card sets both bounds: Jack (11), then 10, gives
    // low 10 and high 11.
    if (low_[suit] == 0 || v < low_[suit]) low_[suit] = v;
    if (v > high_[suit]) high_[suit] = v;
}

bool TrixTable::isAllPlayed() const {
    return cardCount == kCardCount;
}

int TrixTable::minCard(Suit s) const {
    const int suit = suit_index(s);
    return suit < 4 && low_[suit] != 0 ? low_[suit] : -1;
}

int TrixTable::maxCard(Suit s) const {
    const int suit = suit_index(s);
    return suit < 4 && high_[suit] != 0 ? high_[suit] : -1;
}
