/*
 * Replays the games of each file in turn and folds the results into one exit status. A file that
 * fails prints one message and sets the status to 1, but the files after it are still checked.
 */
#include "sim/check_command.h"

#include "engine/base/ref.h"
#include "record/record_check.h"
#include "record/record_reader.h"

namespace sim {

int runCheck(const std::vector<std::string>& files, bool quiet, std::FILE* out, std::FILE* err) {
    int status = 0;
    for (const std::string& file : files) {
        const RecordFileContent content = readRecordFile(file);
        // A line of 0 means the error belongs to no line, so it is printed without one and no game
        // is replayed.
        if (content.error && content.error->line == 0) {
            std::fprintf(err, "%s: %s\n", file.c_str(), content.error->message.c_str());
            status = 1;
            continue;
        }
        bool holds = true;
        for (const GameRecord& game : content.games) {
            const std::optional<ReplayDivergence> fault = checkRecord(game);
            // Draining after each game keeps objects autoreleased during the replay from piling up
            // over a long file.
            engine::AutoreleasePool::drain();
            if (fault) {
                std::fprintf(err, "%s:%d: %s\n", file.c_str(), fault->line, fault->message.c_str());
                holds = false;
                break;
            }
        }
        // The games before a bad line are checked first: a divergence there is the earlier fault.
        if (holds && content.error) {
            std::fprintf(err, "%s:%d: %s\n", file.c_str(), content.error->line,
                         content.error->message.c_str());
            holds = false;
        }
        // Without this an empty file would pass as "0 game(s) hold".
        if (holds && content.games.empty()) {
            std::fprintf(err, "%s: holds no game\n", file.c_str());
            holds = false;
        }
        if (!holds) {
            status = 1;
            continue;
        }
        if (!quiet) {
            std::size_t finished = 0;
            for (const GameRecord& game : content.games) finished += game.finished() ? 1 : 0;
            std::fprintf(out, "%s: %zu game(s) hold, %zu finished%s\n", file.c_str(), content.games.size(),
                         finished, content.tornTail ? ", a torn last line dropped" : "");
        }
    }
    return status;
}

}  // namespace sim
