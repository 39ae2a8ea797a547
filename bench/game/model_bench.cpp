// The card model's hot spots, which the computer players and the simulator hit many times per card:
// the hand's queries, sorting a dealt hand, the Trix layout's bounds, and the floor a whole game is
// measured against: a bare deal with the same shuffle.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/base/log.h"
#include "model/card_deck.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/trix_table.h"

namespace {

constexpr Suit kSuits[] = {kHearts, kClubs, kDiamonds, kSpades};

// 64 sorted hands of real deals, some with a few cards played.
std::vector<Hand> dealtHands() {
    engine::setLogLevel(engine::LogLevel::Off);
    std::vector<Hand> hands;
    CardDeck deck;
    deck.seedFrom(1700000000);
    for (int d = 0; d < 16; ++d) {
        deck.shuffle();
        for (int s = 0; s < 4; ++s) {
            Hand hand;
            hand.setHand(&deck, s);
            hand.organizeHand();
            for (int slot = 0; slot < d % 5; ++slot)
                hand.removeCard(hand.cardSuit(slot * 2), hand.cardValue(slot * 2));
            hands.push_back(hand);
        }
    }
    return hands;
}

// The queries the strategies ask, per suit, as they ask them while choosing a card.
void BM_HandQueries(benchmark::State& state) {
    const std::vector<Hand> hands = dealtHands();
    long queries = 0;
    for (auto _ : state) {
        int sum = 0;
        for (const Hand& hand : hands) {
            for (const Suit s : kSuits) {
                sum += hand.hasSuit(s) + hand.countSuit(s) + hand.highestCard(s) + hand.lowestCard(s) +
                       hand.highCard(s, 7) + hand.lowCard(s, 10) + hand.findCard(s, 12) +
                       hand.highestCardExcept(s, 13) + hand.hasConsecutiveCard(s, 9);
            }
            Suit suit = kNoSuit;
            int value = 1;
            hand.highestCardOfAll(&suit, &value);
            sum += value + hand.countHigh(11) + hand.empty();
        }
        benchmark::DoNotOptimize(sum);
        queries += static_cast<long>(hands.size()) * (4 * 9 + 3);
    }
    state.SetItemsProcessed(queries);
}
BENCHMARK(BM_HandQueries);

// What the controller does for every computer card: copy the hand and keep the legal cards.
void BM_HandCopyAndLegalCards(benchmark::State& state) {
    const std::vector<Hand> hands = dealtHands();
    Hand scratch;
    for (auto _ : state) {
        for (const Hand& hand : hands) {
            scratch.setHand(&hand);
            scratch.applyRule(kDiamonds);
            benchmark::DoNotOptimize(scratch.cardSuit(3));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(hands.size()));
}
BENCHMARK(BM_HandCopyAndLegalCards);

// Dealing and sorting the four hands of one shuffled deck.
void BM_DealAndOrganize(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Off);
    CardDeck deck;
    deck.seedFrom(1);
    deck.shuffle();
    std::array<Hand, 4> hands;
    for (auto _ : state) {
        for (int s = 0; s < 4; ++s) {
            hands[static_cast<std::size_t>(s)].setHand(&deck, s);
            hands[static_cast<std::size_t>(s)].organizeHand();
        }
        benchmark::DoNotOptimize(hands[3].cardValue(12));
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_DealAndOrganize);

// The layout's bounds of the four suits, as the Trix strategy reads them for every card, on a layout
// of 36 cards.
void BM_TrixLayoutBounds(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Off);
    TrixTable table;
    for (const Suit s : kSuits) {
        for (int v = 11; v >= 6; --v) table.addCardPlayed(s, v);
        for (int v = 12; v <= 14; ++v) table.addCardPlayed(s, v);
    }
    for (auto _ : state) {
        int sum = 0;
        for (const Suit s : kSuits) sum += table.minCard(s) + table.maxCard(s);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_TrixLayoutBounds);

// The bare loop a game is measured against: the shuffle and the deal, every card played in hand
// order into a trick table, no strategy and no controller. games_per_s counts 20 deals as a game, as
// a classic game has. `ownGenerator` shuffles as trix-sim does (the deck's own copy of the C
// library's generator); otherwise with the process's srand and rand, as the desktop game does.
void bareDealAndPlay(benchmark::State& state, bool ownGenerator) {
    std::int64_t seed = 1;
    CardDeck::setClock([&seed] { return static_cast<std::time_t>(seed); });
    engine::setLogLevel(engine::LogLevel::Off);
    CardDeck deck;
    if (ownGenerator) deck.seedFrom(seed);
    std::array<Hand, 4> hands;
    MainTable table;
    for (auto _ : state) {
        ++seed;
        deck.shuffle();
        for (int s = 0; s < 4; ++s) {
            hands[static_cast<std::size_t>(s)].setHand(&deck, s);
            hands[static_cast<std::size_t>(s)].organizeHand();
        }
        table = MainTable();
        for (int slot = 0; slot < 13; ++slot) {
            for (auto& hand : hands) {
                table.addCardPlayed(hand.cardSuit(slot), hand.cardValue(slot));
                hand.removeCard(hand.cardSuit(slot), hand.cardValue(slot));
            }
            benchmark::DoNotOptimize(table.evaluateTrickWin(0));
            table.nextTrick();
        }
    }
    CardDeck::setClock({});
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 20.0, benchmark::Counter::kIsRate);
}
void BM_BareDealAndPlay(benchmark::State& state) {
    bareDealAndPlay(state, true);
}
void BM_BareDealAndPlayProcessRand(benchmark::State& state) {
    bareDealAndPlay(state, false);
}
BENCHMARK(BM_BareDealAndPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDealAndPlayProcessRand)->Unit(benchmark::kMicrosecond);

}  // namespace
