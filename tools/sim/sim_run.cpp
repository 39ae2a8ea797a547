/*
 * Plays the games of a run on one or more threads and turns each into a report held in memory.
 * runGames fixes the base seed and the thread count, then gives runInOrder two steps: playGame,
 * which plays one game with the Worker of its thread, and a step that writes each finished report
 * and adds up its statistics. Violations, decision times and the summary follow after the last
 * game, and the exit status is worked out at the end.
 */
#include "sim/sim_run.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "cli/checked_output.h"
#include "engine/base/ref.h"
#include "sim/headless_table.h"
#include "sim/json_log_writer.h"
#include "sim/memory_file.h"
#include "sim/ordered_runner.h"
#include "sim/rules_checker.h"
#include "sim/score_sheet_printer.h"
#include "sim/sim_stats.h"
#include "sim/strong_seats.h"
#include "sim/user_policy.h"

namespace sim {
namespace {

constexpr const char* kProgram = "trix-sim";

struct FileCloser {
    void operator()(std::FILE* file) const {
        // runGames puts stdout into the same unique_ptr when the log goes there, and closing it
        // here would cut off what is still written to it.
        if (file && file != stdout) std::fclose(file);
    }
};

// What one game leaves for the run to write, in game order.
struct GameReport {
    GameOutcome outcome;
    std::string standardOutput;  // its sheet, its log when that goes to standard output, its result line
    std::string log;             // its log, when that goes to a file
    std::string stalled;         // the line for standard error when it stalled
    bool memoryFailed = false;   // its text could not be kept
    SimStats stats;
    std::vector<std::string> violations;
};

// What a thread keeps from game to game: the strong level thinks on the thread that asks it.
struct Worker {
    StrongSeats strong;
};

GameReport playGame(const SimOptions& options, std::int64_t firstSeed, int game, Worker& worker) {
    GameSetup setup;
    setup.game = game;
    // The seed follows the game's number in the whole run, not its place in the shard: with a
    // first seed of 100, game 5 has seed 105 whichever shard or thread plays it.
    setup.seed = firstSeed + game;
    setup.complex = options.complex;
    setup.partner = options.partner;
    setup.training = options.training;
    setup.randomUser = options.randomUser;
    setup.strongSeats = options.strongSeats;

    std::unique_ptr<UserPolicy> policy;
    // Bit 0 stands for seat 0 and wins over randomUser: with strongSeats 5 (seats 0 and 2) the
    // strong policy is used even when random play was asked for.
    if ((options.strongSeats & 1) != 0) {
        policy = std::make_unique<StrongPolicy>(worker.strong);
    } else {
        policy = makePolicy(options.randomUser, static_cast<std::uint64_t>(setup.seed));
    }
    const bool logToStandardOutput = options.logFile == "-";
    GameReport report;
    // These outlive the block below, whose printers write through file(); close() takes the text
    // only once those printers are destroyed.
    MemoryFile standardOutput;
    MemoryFile logFile;
    {
        RulesChecker checker;
        std::unique_ptr<JsonLogWriter> log;
        if (!options.logFile.empty())
            log =
                std::make_unique<JsonLogWriter>(logToStandardOutput ? standardOutput.file() : logFile.file());
        ScoreSheetPrinter sheet(standardOutput.file());
        // Declared last, so destroyed first, before the observers registered with it.
        HeadlessTable table(setup, *policy, &worker.strong);
        if (!options.noCheck) table.addObserver(&checker);
        table.addObserver(&report.stats);
        if (log) table.addObserver(log.get());
        if (options.sheet) table.addObserver(&sheet);
        // Checked before play: without a place for its text the game is not played at all. logFile
        // counts only when the log goes to a file.
        report.memoryFailed =
            standardOutput.file() == nullptr || (log && logFile.file() == nullptr && !logToStandardOutput);
        if (!report.memoryFailed) report.outcome = table.play();
        if (log) log->flush();
        report.violations = checker.violations();
    }
    engine::AutoreleasePool::drain();

    const GameOutcome& outcome = report.outcome;
    if (!report.memoryFailed && !outcome.finished) {
        char line[128];
        std::snprintf(line, sizeof line, "trix-sim: game %d (seed %lld) stalled after %ld ticks\n", game,
                      static_cast<long long>(setup.seed), outcome.ticks);
        report.stalled = line;
    }
    if (!report.memoryFailed && !options.quiet && !options.sheet && !logToStandardOutput) {
        std::fprintf(standardOutput.file(), "game %d seed %lld: %d %d %d %d, %s\n", game,
                     static_cast<long long>(setup.seed), outcome.totals[0], outcome.totals[1],
                     outcome.totals[2], outcome.totals[3], outcome.win ? "win" : "loss");
    }
    report.standardOutput = standardOutput.close();
    report.log = logFile.close();
    return report;
}

bool writeAll(std::FILE* file, const std::string& text) {
    return text.empty() || std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

}  // namespace

std::vector<int> gamesOfRun(const SimOptions& options) {
    std::vector<int> games;
    // Shard 1 of 3 over 8 games gives 1, 4, 7; an index at or past games gives an empty list.
    // shardCount must be at least 1, or g would not advance.
    for (int g = options.shardIndex; g < options.games; g += options.shardCount) games.push_back(g);
    return games;
}

int threadsOfRun(const SimOptions& options) {
    if (options.jobs > 0) return options.jobs;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

int runGames(const SimOptions& options) {
    std::unique_ptr<std::FILE, FileCloser> logFile;
    if (!options.logFile.empty()) {
        logFile.reset(options.logFile == "-" ? stdout : std::fopen(options.logFile.c_str(), "w"));
        if (!logFile) {
            std::fprintf(stderr, "trix-sim: cannot open the log %s: %s\n", options.logFile.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    // The clock is read once, so all games count up from one base. Shards started apart need the
    // same explicit seed to be parts of one run.
    const std::int64_t firstSeed = options.seed.value_or(static_cast<std::int64_t>(std::time(nullptr)));
    const std::vector<int> games = gamesOfRun(options);
    // No more threads than games: 3 games on 8 cores use 3. An empty shard still gets one, so
    // workers is not empty.
    const int threads = std::min(threadsOfRun(options), std::max(1, static_cast<int>(games.size())));
    // Each thread uses its own entry, so the strong level's state is not shared. The vector keeps
    // its size during the run, because policies hold references into it.
    std::vector<Worker> workers(static_cast<std::size_t>(threads));
    SimStats stats;
    std::vector<std::string> violations;
    int stalled = 0;
    // A write that fails (a full disk) ends the run: what it played could not be kept.
    bool written = true;

    const auto start = std::chrono::steady_clock::now();
    runInOrder<GameReport>(
        games.size(), threads,
        [&](std::size_t i, int worker) {
            return playGame(options, firstSeed, games[i], workers[static_cast<std::size_t>(worker)]);
        },
        [&](GameReport&& report) {
            if (report.memoryFailed) {
                std::fprintf(stderr, "trix-sim: no memory for the text of a game\n");
                written = false;
                return false;
            }
            // Flushed after each game so that a full disk shows up at the game it hits. A log on
            // standard output is already part of report.standardOutput.
            if (logFile && logFile.get() != stdout &&
                (!writeAll(logFile.get(), report.log) || std::fflush(logFile.get()) != 0)) {
                cli::reportWriteError(kProgram, options.logFile, errno);
                written = false;
                return false;
            }
            stats.add(report.stats);
            violations.insert(violations.end(), report.violations.begin(), report.violations.end());
            if (!report.outcome.finished) {
                ++stalled;
                std::fputs(report.stalled.c_str(), stderr);
            }
            if (!writeAll(stdout, report.standardOutput)) {
                cli::reportWriteError(kProgram, "", errno);
                written = false;
                return false;
            }
            if (!cli::flushOutput(stdout, kProgram)) {
                written = false;
                return false;
            }
            return true;
        });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const std::string& violation : violations) std::fprintf(stderr, "trix-sim: %s\n", violation.c_str());
    // stats keeps only a pointer to times, so it must live until print is done.
    DecisionTimes times;
    for (const Worker& worker : workers) times.add(worker.strong.times());
    stats.setSeatLevels(options.strongSeats, &times);
    if (options.stats && written)
        stats.print(options.logFile == "-" ? stderr : stdout, seconds, stalled, violations.size());
    // release() hands the file over to closeOutput, so FileCloser does not close it a second time;
    // after a failed write FileCloser closes it instead.
    if (logFile && logFile.get() != stdout && written)
        written = cli::closeOutput(logFile.release(), kProgram, options.logFile);
    if (written) written = cli::closeOutput(stdout, kProgram);
    return (written && stalled == 0 && violations.empty()) ? 0 : 1;
}

}  // namespace sim
