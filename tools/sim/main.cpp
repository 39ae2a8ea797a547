// trix-sim: plays whole games through the real game controller and reports what happened.

#include <cstdio>

#include "cli/checked_output.h"
#include "engine/base/log.h"
#include "sim/check_command.h"
#include "sim/sim_options.h"
#include "sim/sim_run.h"
#include "sim/stats_merge.h"

namespace {

constexpr const char* kProgram = "trix-sim";

}  // namespace

// File lists pick the job: checking comes before merging, and games are played only when both
// lists are empty.
int main(int argc, char** argv) {
    const sim::SimCommandLine line = sim::parseSimOptions({argv + 1, argv + argc});
    // Any outcome but Run is answered by respond(), whose value becomes the exit code.
    if (line.result.outcome != cli::Outcome::Run) return line.result.respond();
    const sim::SimOptions& options = line.options;
    engine::setLogLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warn);
    if (!options.checkFiles.empty()) {
        const int status = sim::runCheck(options.checkFiles, options.quiet, stdout, stderr);
        // If stdout cannot be closed properly the report may be incomplete, so a status of 0 turns
        // into 1.
        return cli::closeOutput(stdout, kProgram) ? status : 1;
    }
    if (!options.mergeFiles.empty()) {
        const int status = sim::runMergeStats(options.mergeFiles, stdout, stderr);
        return cli::closeOutput(stdout, kProgram) ? status : 1;
    }
    return sim::runGames(options);
}
