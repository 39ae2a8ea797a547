// Whole headless games per second with diagnostics off, one deal of each contract, and the cost of
// one computer card choice per contract (the card model's own costs are in model_bench.cpp). Memory: the peak
// resident size is reported after the games, so a run with more iterations shows whether it grows.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <memory>

#include "ai/complex_level.h"
#include "ai/diamond_level.h"
#include "ai/king_level.h"
#include "ai/lotosh_level.h"
#include "ai/queen_level.h"
#include "ai/trix_single_level.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "model/card_deck.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"
#include "model/trix_table.h"
#include "sim/headless_table.h"
#include "sim/user_policy.h"

namespace {

// Times whole simulated games, training games of a single contract, and single card choices, all
// without a screen. The game loops build a new HeadlessTable per iteration with the next seed,
// play it to the end and drain the autorelease pool, then turn the summed deals into rates. The
// card choice loop instead repeats one decision on a fixed deal, restoring its input each time.
// The peak memory read here is the high-water mark of the process, in kilobytes on Linux, so it
// never falls and includes benchmarks run earlier in the same process.
long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void playGames(benchmark::State& state, bool complex) {
    engine::setLogLevel(engine::LogLevel::Off);
    sim::AiPolicy policy;
    // Starts at 1 on each call, so a run with more iterations replays the same games and then adds
    // new ones.
    std::int64_t seed = 1;
    long deals = 0;
    for (auto _ : state) {
        sim::GameSetup setup;
        setup.seed = seed++;
        setup.complex = complex;
        sim::HeadlessTable table(setup, policy);
        const sim::GameOutcome outcome = table.play();
        benchmark::DoNotOptimize(outcome.totals);
        deals += outcome.deals;
        // Draining after each game keeps autoreleased objects from piling up over the run and
        // raising the peak memory figure.
        engine::AutoreleasePool::drain();
    }
    // A rate counter is divided by the measured time: 500 games in 2 s are reported as 250.
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["deals_per_s"] =
        benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
    state.counters["peak_rss_kb"] = static_cast<double>(peakResidentKb());
}

void BM_ClassicGame(benchmark::State& state) {
    playGames(state, false);
}
void BM_ComplexGame(benchmark::State& state) {
    playGames(state, true);
}
BENCHMARK(BM_ClassicGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComplexGame)->Unit(benchmark::kMicrosecond);

// One deal of each contract: a training game of the contract is four deals, one per kingdom owner.
void playDeals(benchmark::State& state, BidType contract) {
    engine::setLogLevel(engine::LogLevel::Off);
    sim::AiPolicy policy;
    std::int64_t seed = 1;
    long deals = 0;
    for (auto _ : state) {
        sim::GameSetup setup;
        setup.seed = seed++;
        setup.training = contract;
        // The complex contract needs the complex flag as well as the training contract; the other
        // five leave it false.
        setup.complex = contract == kBidComplex;
        sim::HeadlessTable table(setup, policy);
        deals += table.play().deals;
        engine::AutoreleasePool::drain();
    }
    // The rate is millions of deals per second, and inverting it gives microseconds per deal: 4000
    // deals in 2 s make 0.002, which inverts to 500.
    state.counters["us_per_deal"] = benchmark::Counter(
        static_cast<double>(deals) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(playDeals, King, kBidKing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(playDeals, Queens, kBidQueens)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(playDeals, Diamonds, kBidDiamonds)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(playDeals, Lotosh, kBidLotosh)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(playDeals, Trix, kBidTrix)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(playDeals, Complex, kBidComplex)->Unit(benchmark::kMicrosecond);

// One card choice of seat 1, leading and following, on a fixed deal.
template <class LevelType, class TableType>
void thinkCard(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Off);
    // The clock is fixed before the deck is made and shuffled, and cleared straight after, so the
    // setting does not outlast this deal.
    CardDeck::setClock([] { return static_cast<std::time_t>(12345); });
    CardDeck deck;
    deck.shuffle();
    CardDeck::setClock({});
    // These own the players, while seats holds the plain pointers that setPlayers takes. Both are
    // declared before the level, so they outlive it.
    std::array<std::unique_ptr<Player>, 4> players;
    std::array<Player*, 4> seats{};
    for (int s = 0; s < 4; ++s) {
        players[static_cast<std::size_t>(s)] = std::make_unique<Player>();
        seats[static_cast<std::size_t>(s)] = players[static_cast<std::size_t>(s)].get();
        seats[static_cast<std::size_t>(s)]->hand->setHand(&deck, s);
        seats[static_cast<std::size_t>(s)]->hand->organizeHand();
    }
    TableType table;
    LevelType level;
    level.setTable(&table);
    level.setPlayers(seats.data());
    Hand scratch;
    for (auto _ : state) {
        // thinkCard gets a hand it can write to, so the copy is renewed from seat 1 each time;
        // otherwise a change made by one choice would carry into the next.
        scratch.setHand(seats[1]->hand.get());
        // Set again before each call, so every iteration starts from the same value.
        level.ledSuit = 32;
        benchmark::DoNotOptimize(level.thinkCard(&scratch, 1));
    }
}

// Each level is paired with the table type it reads, TrixTable for Trix and MainTable for the
// rest. The given name is the one that --benchmark_filter matches.
BENCHMARK_TEMPLATE(thinkCard, KingLevel, MainTable)->Name("ThinkCard/King");
BENCHMARK_TEMPLATE(thinkCard, QueenLevel, MainTable)->Name("ThinkCard/Queens");
BENCHMARK_TEMPLATE(thinkCard, DiamondLevel, MainTable)->Name("ThinkCard/Diamonds");
BENCHMARK_TEMPLATE(thinkCard, LotoshLevel, MainTable)->Name("ThinkCard/Lotosh");
BENCHMARK_TEMPLATE(thinkCard, TrixSingleLevel, TrixTable)->Name("ThinkCard/Trix");
BENCHMARK_TEMPLATE(thinkCard, ComplexLevel, MainTable)->Name("ThinkCard/Complex");

}  // namespace
