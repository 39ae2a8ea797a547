#pragma once
// Records made by the simulator for the record's tests: whole games written by trix-sim's own
// log writer, as text and read back.

#include <cstdio>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "record/record_reader.h"
#include "sim/headless_table.h"
#include "sim/json_log_writer.h"
#include "sim/strong_seats.h"
#include "sim/user_policy.h"

// The simulator's log of one game.
inline std::string simulatorLog(const sim::GameSetup& setup) {
    std::FILE* file = std::tmpfile();
    if (!file) return {};
    {
        sim::JsonLogWriter writer(file);
        sim::StrongSeats strong;
        std::unique_ptr<sim::UserPolicy> policy;
        if ((setup.strongSeats & 1) != 0) {
            policy = std::make_unique<sim::StrongPolicy>(strong);
        } else {
            policy = sim::makePolicy(setup.randomUser, static_cast<std::uint64_t>(setup.seed));
        }
        sim::HeadlessTable table(setup, *policy, setup.strongSeats != 0 ? &strong : nullptr);
        table.addObserver(&writer);
        table.play();
    }
    engine::AutoreleasePool::drain();
    std::string text;
    std::rewind(file);
    char chunk[8192];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
    std::fclose(file);
    return text;
}

inline sim::GameSetup simSetup(std::int64_t seed, bool complex = false, bool partner = false,
                               int training = 0, bool randomUser = false, int strongSeats = 0) {
    sim::GameSetup setup;
    setup.strongSeats = strongSeats;
    setup.seed = seed;
    setup.complex = complex;
    setup.partner = partner;
    setup.training = training;
    setup.randomUser = randomUser;
    return setup;
}

// The one game of a simulator log, read back.
inline GameRecord simulatorRecord(const sim::GameSetup& setup) {
    RecordFileContent content = parseRecords(simulatorLog(setup));
    return content.games.empty() ? GameRecord{} : content.games.front();
}
