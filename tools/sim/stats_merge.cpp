/*
 * Reads each summary in turn into one SimStats and one RunFigures and prints their joined result;
 * the first file that fails ends the run before anything is printed to out.
 */
#include "sim/stats_merge.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "sim/sim_stats.h"

namespace sim {

int runMergeStats(const std::vector<std::string>& files, std::FILE* out, std::FILE* err) {
    SimStats stats;
    RunFigures figures;
    for (const std::string& name : files) {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            std::fprintf(err, "trix-sim: cannot read %s: %s\n", name.c_str(), std::strerror(errno));
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        if (!stats.addSummary(text.str(), figures, error)) {
            std::fprintf(err, "trix-sim: %s: %s\n", name.c_str(), error.c_str());
            return 2;
        }
    }
    // Keeps the levels read from the files and adds the joined times, which print leaves out when
    // there were no strong decisions.
    stats.setSeatLevels(stats.seatLevels(), &figures.times);
    stats.print(out, figures.seconds, figures.stalled, figures.violations);
    return figures.stalled == 0 && figures.violations == 0 ? 0 : 1;
}

}  // namespace sim
