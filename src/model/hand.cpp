#include "model/hand.h"

#include "engine/base/log.h"
#include "model/card_deck.h"

namespace {

constexpr int kLowest = 2;
constexpr int kHighest = 14;

bool isSlot(int slot) {
    return slot >= 0 && slot < Hand::kSlotCount;
}
bool isBlank(const Card& card) {
    return card.suit == kNoSuit;
}
bool holds(unsigned mask, int v) {
    return v >= kLowest && v <= kHighest && (mask >> v & 1U) != 0;
}

}  // namespace

Hand::Hand() {
    for (Card& card : cards) card = kBlankCard;
}

void Hand::setHand(const CardDeck* deck, int start) {
    ENGINE_LOG_DEBUG("Call Hand::setHand()");
    if (deck == nullptr || start < 0 || start > 3) {
        ENGINE_LOG_WARN("Hand::setHand: no deck or start %d outside 0..3, hand unchanged", start);
        return;
    }
    for (int k = 0; k < kSlotCount; ++k) cards[k] = deck->cards[start + 4 * k];
}

void Hand::setHand(const Hand* other) {
    if (other == nullptr) {
        ENGINE_LOG_WARN("Hand::setHand: no hand to copy, hand unchanged");
        return;
    }
    if (other == this) return;
    for (int k = 0; k < kSlotCount; ++k) cards[k] = other->cards[k];
}

void Hand::organizeHand() {
    ENGINE_LOG_DEBUG("Call Hand::organizeHand()");
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int k = 0; k + 1 < kSlotCount; ++k) {
            if (calc_card_value(cards[k + 1]) < calc_card_value(cards[k])) {
                swap_card(cards[k], cards[k + 1]);
                exchanged = true;
            }
        }
    }
}

void Hand::applyRule(Suit led) {
    if (led == kNoSuit || !hasSuit(led)) return;
    for (Card& card : cards) {
        if (card.suit != led) card = kBlankCard;
    }
}

int Hand::removeCard(Suit s, int v) {
    const int slot = is_playing_card(Card{s, v}) ? findCard(s, v) : -1;
    if (slot < 0) {
        ENGINE_LOG_WARN("Hand::removeCard: card (%d, %d) is not in the hand, hand unchanged", s, v);
        return -1;
    }
    cards[slot] = kBlankCard;
    return slot;
}

Suit Hand::cardSuit(int slot) const {
    return isSlot(slot) ? cards[slot].suit : kNoSuit;
}

int Hand::cardValue(int slot) const {
    return isSlot(slot) && !isBlank(cards[slot]) ? cards[slot].value : 0;
}

int Hand::cardIndex(int slot) const {
    return isSlot(slot) ? get_card_index(cards[slot]) : -1;
}

int Hand::findCard(Suit s, int v) const {
    for (int k = 0; k < kSlotCount; ++k) {
        if (cards[k].suit == s && cards[k].value == v) return k;
    }
    return -1;
}

int Hand::getCardIndex(Card card) const {
    return findCard(card.suit, card.value);
}

bool Hand::hasSuit(Suit s) const {
    for (const Card& card : cards) {
        if (card.suit == s) return true;
    }
    return false;
}

int Hand::countSuit(Suit s) const {
    int n = 0;
    for (const Card& card : cards) n += card.suit == s ? 1 : 0;
    return n;
}

unsigned Hand::valuesHeld(Suit s) const {
    unsigned mask = 0;
    for (const Card& card : cards) {
        if (card.suit == s && card.value >= kLowest && card.value <= kHighest) mask |= 1U << card.value;
    }
    return mask;
}

int Hand::highestCard(Suit s) const {
    return lowCard(s, kHighest + 1);
}

int Hand::lowestCard(Suit s) const {
    return highCard(s, kLowest - 1);
}

int Hand::highCard(Suit s, int v) const {
    const unsigned mask = valuesHeld(s);
    for (int w = v + 1; w <= kHighest; ++w) {
        if (holds(mask, w)) return w;
    }
    return 0;
}

int Hand::lowCard(Suit s, int v) const {
    const unsigned mask = valuesHeld(s);
    for (int w = v - 1; w >= kLowest; --w) {
        if (holds(mask, w)) return w;
    }
    return 0;
}

int Hand::nearestCard(Suit s, int v) const {
    const int low = lowCard(s, v);
    return low != 0 ? low : highCard(s, v);
}

int Hand::highCardExcept(Suit s, int v, int x) const {
    const unsigned mask = valuesHeld(s);
    for (int w = v + 1; w <= kHighest; ++w) {
        if (w != x && holds(mask, w)) return w;
    }
    return x;
}

int Hand::lowCardExcept(Suit s, int v, int x) const {
    const unsigned mask = valuesHeld(s);
    for (int w = v - 1; w >= kLowest; --w) {
        if (w != x && holds(mask, w)) return w;
    }
    return 0;
}

int Hand::highestCardExcept(Suit s, int x) const {
    const unsigned mask = valuesHeld(s);
    for (int w = kHighest; w >= kLowest; --w) {
        if (w != x && holds(mask, w)) return w;
    }
    return x;
}

bool Hand::hasConsecutiveCard(Suit s, int v) const {
    const unsigned mask = valuesHeld(s);
    return holds(mask, v - 1) || holds(mask, v + 1);
}

int Hand::countLow(int v) const {
    int n = 0;
    for (const Card& card : cards) n += !isBlank(card) && card.value <= v ? 1 : 0;
    return n;
}

int Hand::countHigh(int v) const {
    int n = 0;
    for (const Card& card : cards) n += !isBlank(card) && card.value >= v ? 1 : 0;
    return n;
}

int Hand::countEqual(int v) const {
    int n = 0;
    for (const Card& card : cards) n += !isBlank(card) && card.value == v ? 1 : 0;
    return n;
}

bool Hand::highestCardOfAll(Suit* s, int* v) const {
    int best = -1;
    for (int k = 0; k < kSlotCount; ++k) {
        if (!isBlank(cards[k]) && (best < 0 || cards[k].value > cards[best].value)) best = k;
    }
    if (best < 0) return false;
    if (s != nullptr) *s = cards[best].suit;
    if (v != nullptr) *v = cards[best].value;
    return true;
}

bool Hand::empty() const {
    for (const Card& card : cards) {
        if (!isBlank(card)) return false;
    }
    return true;
}
