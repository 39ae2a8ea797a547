// What opening the statistics screen costs before anything is drawn: reading a player's games with
// their deals from the record database, and working out the figures of a filter, for records of a
// hundred to five thousand games (twenty deals each, a kingdom's).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/log.h"
#include "stats/stats_figures.h"
#include "stats/stats_store.h"

namespace {

constexpr BidType kKingdom[5] = {kBidKing, kBidQueens, kBidDiamonds, kBidLotosh, kBidTrix};

GameStats kingdomGame(int g) {
    GameStats game;
    game.playedAt = 1'700'000'000 + g * 3600;
    game.stake = g % 3 == 0 ? 0 : 10;
    game.partner = g % 4 == 0;
    game.win = g % 3 == 1;
    game.pointsAfter = 1000 + g;
    for (int d = 0; d < 20; ++d) {
        DealStats deal;
        deal.deal = d;
        deal.contract = kKingdom[d % 5];
        deal.score = (g * 7 + d * 13) % 150 - 75;
        deal.othersScore = -deal.score;
        deal.tricks = d % 14;
        deal.queensTaken = d % 5;
        deal.trixPlace = deal.contract == kBidTrix ? 1 + d % 4 : 0;
        game.deals.push_back(deal);
    }
    return game;
}

// A database of `games` games in a folder of its own, removed at the end.
class Record {
  public:
    explicit Record(int games)
        : folder_(std::filesystem::temp_directory_path() /
                  ("trix-stats-bench-" + std::to_string(getpid()) + "-" + std::to_string(games))) {
        std::filesystem::create_directories(folder_);
        StatsStore store((folder_ / "records.db").string());
        for (int g = 0; g < games; ++g) store.save("local", kingdomGame(g));
    }
    ~Record() { std::filesystem::remove_all(folder_); }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    [[nodiscard]] std::string path() const { return (folder_ / "records.db").string(); }

  private:
    std::filesystem::path folder_;
};

void readGames(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Off);
    const Record record(static_cast<int>(state.range(0)));
    StatsStore store(record.path());
    for (auto _ : state) {
        auto games = store.games("local");
        if (!games || games->size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(games);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readGames)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void figuresOfAFilter(benchmark::State& state) {
    std::vector<GameStats> games;
    for (int g = 0; g < state.range(0); ++g) games.push_back(kingdomGame(g));
    for (auto _ : state) {
        StatsFigures figures = StatsFigures::of(games, StatsFilter::Solo);
        benchmark::DoNotOptimize(figures);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(figuresOfAFilter)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
