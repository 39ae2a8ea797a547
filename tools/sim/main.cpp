// trix-sim: plays whole games through the real game controller and reports what happened.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "cli/checked_output.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "sim/check_command.h"
#include "sim/headless_table.h"
#include "sim/json_log_writer.h"
#include "sim/rules_checker.h"
#include "sim/score_sheet_printer.h"
#include "sim/sim_options.h"
#include "sim/sim_stats.h"
#include "sim/strong_seats.h"
#include "sim/user_policy.h"

namespace {

constexpr const char* kProgram = "trix-sim";

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file && file != stdout) std::fclose(file);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const sim::SimCommandLine line = sim::parseSimOptions({argv + 1, argv + argc});
    if (line.result.outcome != cli::Outcome::Run) return line.result.respond();
    const sim::SimOptions& options = line.options;
    engine::setLogLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warn);
    if (!options.checkFiles.empty()) {
        const int status = sim::runCheck(options.checkFiles, options.quiet, stdout, stderr);
        return cli::closeOutput(stdout, kProgram) ? status : 1;
    }

    std::unique_ptr<std::FILE, FileCloser> logFile;
    if (!options.logFile.empty()) {
        logFile.reset(options.logFile == "-" ? stdout : std::fopen(options.logFile.c_str(), "w"));
        if (!logFile) {
            std::fprintf(stderr, "trix-sim: cannot open the log %s: %s\n", options.logFile.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    const std::int64_t seed = options.seed.value_or(static_cast<std::int64_t>(std::time(nullptr)));
    std::unique_ptr<sim::JsonLogWriter> log;
    if (logFile) log = std::make_unique<sim::JsonLogWriter>(logFile.get());
    sim::ScoreSheetPrinter sheet(stdout);
    sim::SimStats stats;
    sim::RulesChecker checker;
    sim::StrongSeats strong;
    stats.setSeatLevels(options.strongSeats, &strong.times());
    int stalled = 0;
    // A write that fails (a full disk) ends the run: what it played could not be kept.
    bool written = true;

    const auto start = std::chrono::steady_clock::now();
    for (int g = 0; g < options.games; ++g) {
        sim::GameSetup setup;
        setup.game = g;
        setup.seed = seed + g;
        setup.complex = options.complex;
        setup.partner = options.partner;
        setup.training = options.training;
        setup.randomUser = options.randomUser;
        setup.strongSeats = options.strongSeats;

        std::unique_ptr<sim::UserPolicy> policy;
        if ((options.strongSeats & 1) != 0) {
            policy = std::make_unique<sim::StrongPolicy>(strong);
        } else {
            policy = sim::makePolicy(options.randomUser, static_cast<std::uint64_t>(setup.seed));
        }
        sim::GameOutcome outcome;
        {
            sim::HeadlessTable table(setup, *policy, &strong);
            if (!options.noCheck) table.addObserver(&checker);
            table.addObserver(&stats);
            if (log) table.addObserver(log.get());
            if (options.sheet) table.addObserver(&sheet);
            outcome = table.play();
        }
        engine::AutoreleasePool::drain();
        if (log && !log->flush()) {
            cli::reportWriteError(kProgram, options.logFile == "-" ? "" : options.logFile, log->writeError());
            written = false;
            break;
        }
        if (!outcome.finished) {
            ++stalled;
            std::fprintf(stderr, "trix-sim: game %d (seed %lld) stalled after %ld ticks\n", g,
                         static_cast<long long>(setup.seed), outcome.ticks);
        }
        if (!options.quiet && !options.sheet && !(log && logFile.get() == stdout)) {
            std::printf("game %d seed %lld: %d %d %d %d, %s\n", g, static_cast<long long>(setup.seed),
                        outcome.totals[0], outcome.totals[1], outcome.totals[2], outcome.totals[3],
                        outcome.win ? "win" : "loss");
        }
        if (!cli::flushOutput(stdout, kProgram)) {
            written = false;
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const std::string& violation : checker.violations())
        std::fprintf(stderr, "trix-sim: %s\n", violation.c_str());
    if (options.stats && written)
        stats.print(options.logFile == "-" ? stderr : stdout, seconds, stalled, checker.violations().size());
    if (logFile && logFile.get() != stdout && written)
        written = cli::closeOutput(logFile.release(), kProgram, options.logFile);
    if (written) written = cli::closeOutput(stdout, kProgram);
    return (written && stalled == 0 && checker.ok()) ? 0 : 1;
}
