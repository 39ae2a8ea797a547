#pragma once
// Whole games played headless through the real controller, counted by the statistics' counter as
// the table screen counts them.

#include <cstdint>

#include "engine/base/ref.h"
#include "flow/game_controller.h"
#include "sim/headless_table.h"
#include "sim/user_policy.h"
#include "stats/stats_counter.h"

inline GameStats simulatedGame(std::int64_t seed, bool complex, bool partner, int training = 0,
                               int stake = 0) {
    sim::GameSetup setup;
    setup.seed = seed;
    setup.complex = complex;
    setup.partner = partner;
    setup.training = training;
    setup.randomUser = seed % 3 == 0;  // a weaker user now and then, so that games are lost too
    StatsCounter counter({.stake = stake, .training = training, .partner = partner, .complex = complex});
    {
        auto policy = sim::makePolicy(setup.randomUser, static_cast<std::uint64_t>(seed));
        sim::HeadlessTable table(setup, *policy);
        table.controller().setEvents(&counter);
        table.play();
        table.controller().setEvents(nullptr);
    }
    engine::AutoreleasePool::drain();
    return counter.game();
}
