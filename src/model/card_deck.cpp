/*
 * Fills the deck in index order and mixes it in place by random swaps. Both shuffle paths go
 * through one swapping loop and differ only in the generator passed in: the deck's own, or the
 * process-wide one seeded from the installed clock. Card reads outside the deck log a warning and
 * return a neutral result.
 */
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
    // Thirteen cards per suit: i = 14 gives suit index 1 and value 3.
    for (int i = 0; i < kCardCount; ++i) cards[i] = Card{get_suit(i / 13), i % 13 + 2};
}

template <class Draw>
void CardDeck::transpose(Draw draw) {
    for (int i = 0; i < kTranspositions; ++i) {
        // Two statements fix which draw is r1; calls inside one argument list could run in either
        // order and change the replayed deal.
        const int r1 = draw();
        const int r2 = draw();
        swap_card(cards[r1 % kCardCount], cards[r2 % kCardCount]);
    }
}

void CardDeck::shuffle() {
    ENGINE_LOG_DEBUG("Call start CardDeck::shuffle()");
    if (ownSeeds_) {
        seed_ = nextSeed_++;
        rand_.seed(seed_);
        transpose([this] { return rand_.next(); });
    } else {
        const ShuffleClock& installed = shuffleClock();
        const std::time_t now = installed ? installed() : std::time(nullptr);
        g_lastSeed = static_cast<unsigned>(now);
        seed_ = g_lastSeed;
        std::srand(g_lastSeed);
        transpose([] { return std::rand(); });
    }
    ENGINE_LOG_DEBUG("Call end CardDeck::shuffle()");
}

void CardDeck::seedFrom(std::int64_t first) {
    ownSeeds_ = true;
    // The conversion keeps the low 32 bits, so -1 starts the sequence at 4294967295 and the next
    // shuffle seeds with 0.
    nextSeed_ = static_cast<std::uint32_t>(first);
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
