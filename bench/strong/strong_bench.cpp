// How long the strong computer player thinks, decision by decision, on one core: every decision of a
// strong seat in a few seeded whole games of each mode is collected first, then each is decided again
// and timed on its own. The counters give the median, mean and worst decision of the set, since the
// limits that matter are the typical decision and the slowest one. Each decision is timed on the
// thread's own CPU clock, so that other work on a busy machine does not count against it.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include "ai/strong/strong_player.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "flow/seat_thinker.h"
#include "sim/headless_table.h"
#include "sim/user_policy.h"

namespace {

double threadMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A strong seat that keeps what it knew at each decision.
class Collector final : public SeatThinker {
  public:
    std::optional<int> think(const DealKnowledge& knowledge) override {
        decisions.push_back(knowledge);
        return player_.decide(knowledge).choice;
    }
    std::vector<DealKnowledge> decisions;

  private:
    StrongPlayer player_;
};

std::vector<DealKnowledge> collect(bool complex, bool partner, int games) {
    engine::setLogLevel(engine::LogLevel::Off);
    Collector collector;
    sim::AiPolicy policy;
    for (int g = 0; g < games; ++g) {
        sim::GameSetup setup;
        setup.seed = 500 + g;
        setup.complex = complex;
        setup.partner = partner;
        setup.strongSeats = 0b0010;
        sim::HeadlessTable table(setup, policy, &collector);
        table.play();
        engine::AutoreleasePool::drain();
    }
    return collector.decisions;
}

void decideAll(benchmark::State& state, bool complex, bool partner) {
    const std::vector<DealKnowledge> decisions = collect(complex, partner, complex ? 6 : 3);
    const StrongPlayer player;
    std::vector<double> millis;
    for (auto _ : state) {
        millis.clear();
        for (const DealKnowledge& k : decisions) {
            const double start = threadMillis();
            benchmark::DoNotOptimize(player.decide(k).choice);
            millis.push_back(threadMillis() - start);
        }
    }
    std::sort(millis.begin(), millis.end());
    double sum = 0;
    for (const double ms : millis) sum += ms;
    state.counters["decisions"] = static_cast<double>(millis.size());
    state.counters["median_ms"] = millis.empty() ? 0 : millis[millis.size() / 2];
    state.counters["mean_ms"] = millis.empty() ? 0 : sum / static_cast<double>(millis.size());
    state.counters["worst_ms"] = millis.empty() ? 0 : millis.back();
}

void BM_StrongDecisions_ClassicSolo(benchmark::State& state) {
    decideAll(state, false, false);
}
void BM_StrongDecisions_ClassicPartners(benchmark::State& state) {
    decideAll(state, false, true);
}
void BM_StrongDecisions_ComplexSolo(benchmark::State& state) {
    decideAll(state, true, false);
}
void BM_StrongDecisions_ComplexPartners(benchmark::State& state) {
    decideAll(state, true, true);
}
BENCHMARK(BM_StrongDecisions_ClassicSolo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StrongDecisions_ClassicPartners)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StrongDecisions_ComplexSolo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StrongDecisions_ComplexPartners)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
