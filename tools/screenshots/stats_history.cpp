/*
 * Fills the current player's statistics by simulating whole games. For each game it draws a setup
 * from one seeded generator, plays it on a headless table with a counter and a recorder both
 * listening, then stamps the result with points and a time in the past and saves it. The setups
 * repeat for the same options, while the times follow the clock. The draws come from one sequence,
 * so adding or reordering a chance() call changes the games after it.
 */
#include "stats_history.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <random>

#include "engine/base/ref.h"
#include "flow/game_controller.h"
#include "flow/game_events_fanout.h"
#include "record/event_recorder.h"
#include "record/record_format.h"
#include "services/saved_games.h"
#include "services/statistics.h"
#include "sim/headless_table.h"
#include "sim/user_policy.h"
#include "stats/stats_counter.h"
#include "stats/stats_store.h"

int StatsHistory::play(const Options& options) {
    std::mt19937 rng(options.seed);
    const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    StatsStore store(Statistics::databasePath());
    const std::string player = Statistics::player();
    const std::time_t now = std::time(nullptr);
    int points = options.startPoints;
    int saved = 0;
    for (int g = 0; g < options.games; ++g) {
        sim::GameSetup setup;
        setup.game = g;
        // Gives each game its own shuffle: seed 11 with 300 games uses 11000 to 11299. Ranges of
        // neighbouring seeds stay apart up to 1000 games.
        setup.seed = static_cast<std::int64_t>(options.seed) * 1000 + g;
        setup.complex = chance(0.25);
        setup.partner = chance(0.4);
        setup.randomUser = chance(0.15);
        const int stake = chance(0.4) ? 0 : (points > 99 && chance(0.3) ? 20 : 10);

        StatsCounter counter({.stake = stake, .partner = setup.partner, .complex = setup.complex});
        GameRecord record;
        record.setup.seed = setup.seed;
        record.setup.complex = setup.complex;
        record.setup.partner = setup.partner;
        record.setup.user = "human";
        record.setup.stake = stake;
        record.setup.hasMode = true;
        // The recorder writes into record by reference, so record has to be declared before it and
        // outlive it.
        EventRecorder recorder([&record](const RecordEvent& event) { record.events.push_back(event); });
        GameEventsFanout events;
        events.add(&counter);
        events.add(&recorder);
        {
            // The table works with the policy by reference, so the policy is created first and
            // destroyed last.
            auto policy = sim::makePolicy(setup.randomUser, static_cast<std::uint64_t>(setup.seed));
            sim::HeadlessTable table(setup, *policy);
            table.controller().setEvents(&events);
            table.play();
            // Detached before the table is destroyed, so nothing raised during its teardown
            // reaches the counter or the record.
            table.controller().setEvents(nullptr);
        }
        // Run after each game, once the table is gone, so released objects do not pile up over
        // hundreds of games.
        engine::AutoreleasePool::drain();
        // An unfinished game has no result to store; it is skipped and leaves a gap in the times.
        if (!counter.finished()) continue;

        GameStats game = counter.game();
        const int before = points;
        if (stake != 0) {
            points = std::max(0, points - stake);
            points = game.win ? points + stake : std::max(0, points - stake);
        }
        game.pointsAfter = points;
        game.pointsChange = points - before;
        // Played over the last weeks, a few hours apart, the newest last.
        game.playedAt =
            static_cast<std::int64_t>(now) - static_cast<std::int64_t>(options.games - g) * 5 * 3600;
        // With 300 games and 8 kept records this holds for g from 292 to 299. The file is written
        // first, and its name then goes into the saved row so that the two can be matched.
        if (options.games - g <= options.keptRecords) {
            const std::string name =
                SavedGames::archiveName(static_cast<std::time_t>(game.playedAt), setup.seed, true);
            std::ofstream(SavedGames::gamesFolder() + name) << formatRecord(record);
            game.record = name;
        }
        if (store.save(player, game)) ++saved;
    }
    return saved;
}
