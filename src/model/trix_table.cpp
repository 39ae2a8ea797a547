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
}

bool TrixTable::isAllPlayed() const {
    return cardCount == kCardCount;
}

int TrixTable::minCard(Suit s) const {
    int lowest = 15;
    for (int i = 0; i < cardCount; ++i) {
        if (tableCards[i].suit == s && tableCards[i].value < lowest) lowest = tableCards[i].value;
    }
    return lowest == 15 ? -1 : lowest;
}

int TrixTable::maxCard(Suit s) const {
    int highest = 1;
    for (int i = 0; i < cardCount; ++i) {
        if (tableCards[i].suit == s && tableCards[i].value > highest) highest = tableCards[i].value;
    }
    return highest == 1 ? -1 : highest;
}
