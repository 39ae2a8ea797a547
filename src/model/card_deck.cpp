#include "model/card_deck.h"

#include <cstdlib>
#include <utility>

#include "engine/base/log.h"

namespace {

constexpr int kTranspositions = 100;

ShuffleClock& shuffleClock() {
    static ShuffleClock clock;
    return clock;
}

unsigned g_lastSeed = 0;

bool isPosition(int position) {
    return position >= 0 && position < CardDeck::kCardCount;
}

}  // namespace

CardDeck::CardDeck() : cards{} {
    for (int i = 0; i < kCardCount; ++i) cards[i] = Card{get_suit(i / 13), i % 13 + 2};
}

void CardDeck::shuffle() {
    ENGINE_LOG_DEBUG("Call start CardDeck::shuffle()");
    const ShuffleClock& installed = shuffleClock();
    const std::time_t now = installed ? installed() : std::time(nullptr);
    g_lastSeed = static_cast<unsigned>(now);
    std::srand(g_lastSeed);
    for (int i = 0; i < kTranspositions; ++i) {
        const int r1 = std::rand();
        const int r2 = std::rand();
        swap_card(cards[r1 % kCardCount], cards[r2 % kCardCount]);
    }
    ENGINE_LOG_DEBUG("Call end CardDeck::shuffle()");
}

Suit CardDeck::cardSuit(int position) const {
    if (!isPosition(position)) {
        ENGINE_LOG_WARN("CardDeck::cardSuit: position %d is outside the deck", position);
        return kNoSuit;
    }
    return cards[position].suit;
}

int CardDeck::cardValue(int position) const {
    if (!isPosition(position)) {
        ENGINE_LOG_WARN("CardDeck::cardValue: position %d is outside the deck", position);
        return 0;
    }
    return cards[position].value;
}

void CardDeck::setClock(ShuffleClock newClock) {
    shuffleClock() = std::move(newClock);
}

ShuffleClock CardDeck::clock() {
    return shuffleClock();
}

unsigned CardDeck::lastSeed() {
    return g_lastSeed;
}
