/*
 * Looks after the one state file of the running game and the folder it moves to afterwards.
 * loadState() puts the file through three gates in turn: reading, a count of exactly one game, and
 * checkRecord(); a file that fails one goes to moveAside(). archiveState() renames the state file
 * into the games folder under a name from archiveName(), then calls pruneGames(). Nothing is held
 * in memory between calls.
 */
#include "services/saved_games.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "record/record_check.h"
#include "record/record_reader.h"

namespace {

constexpr const char* kStateName = "game.jsonl";
constexpr const char* kGamesFolder = "games/";

// On POSIX the rename replaces an earlier .broken file, so only the latest one is kept.
void moveAside(const std::string& path, const std::string& why) {
    const std::string broken = path + ".broken";
    if (std::rename(path.c_str(), broken.c_str()) != 0) {
        ENGINE_LOG_ERROR("SavedGames: the saved game %s %s and cannot be moved aside; it is removed",
                         path.c_str(), why.c_str());
        std::remove(path.c_str());
        return;
    }
    ENGINE_LOG_ERROR("SavedGames: the saved game %s %s; it is kept as %s and not resumed", path.c_str(),
                     why.c_str(), broken.c_str());
}

}  // namespace

std::string SavedGames::statePath() {
    return engine::FileUtils::getStatePath() + kStateName;
}

std::string SavedGames::gamesFolder() {
    const std::string folder = engine::FileUtils::getWritablePath() + kGamesFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) ENGINE_LOG_ERROR("SavedGames: cannot create %s: %s", folder.c_str(), error.message().c_str());
    return folder;
}

SavedGames::State SavedGames::loadState() {
    const std::string path = statePath();
    std::error_code error;
    // A missing file is the ordinary case of no game in progress, so it gives None without a log
    // line. A failed check counts as missing too.
    if (!std::filesystem::exists(path, error)) return {};
    RecordFileContent content = readRecordFile(path);
    if (content.error) {
        // A line number of 0 or less means the error has no line to name, so the message stands
        // alone.
        moveAside(path, content.error->line > 0
                            ? "is damaged at line " + std::to_string(content.error->line) + " (" +
                                  content.error->message + ")"
                            : content.error->message);
        return {};
    }
    // This must come before checkRecord(), because front() needs a vector that is not empty.
    if (content.games.size() != 1) {
        moveAside(path, content.games.empty() ? "holds no game" : "holds more than one game");
        return {};
    }
    if (const auto fault = checkRecord(content.games.front())) {
        moveAside(path,
                  "parts from the game at line " + std::to_string(fault->line) + " (" + fault->message + ")");
        return {};
    }
    if (content.tornTail)
        ENGINE_LOG_INFO("SavedGames: the saved game's last line was cut short; it is dropped");
    State state;
    // finished() is asked before the record is moved out on the next line.
    state.kind = content.games.front().finished() ? State::Finished : State::Unfinished;
    state.record = std::move(content.games.front());
    return state;
}

std::string SavedGames::archiveName(std::time_t when, std::int64_t seed, bool finished) {
    // gmtime_r fills a local struct, so no static buffer is shared. Every date part has a fixed
    // width, which makes sorting by name put earlier seconds first.
    std::tm parts{};
    gmtime_r(&when, &parts);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &parts);
    return std::string(date) + "-" + std::to_string(seed) + (finished ? "" : "-unfinished") + ".jsonl";
}

std::string SavedGames::archiveState(const RecordSetup& setup, bool finished) {
    const std::string from = statePath();
    const std::string folder = gamesFolder();
    std::string name = archiveName(std::time(nullptr), setup.seed, finished);
    std::error_code error;
    // Two games of the same second and seed keep apart.
    for (int n = 2; std::filesystem::exists(folder + name, error); ++n)
        name = archiveName(std::time(nullptr), setup.seed, finished).insert(15, "-" + std::to_string(n));
    const std::string to = folder + name;
    // When the move fails, the state file stays in place and nothing is pruned.
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        ENGINE_LOG_ERROR("SavedGames: cannot move the game's record %s to %s", from.c_str(), to.c_str());
        return {};
    }
    ENGINE_LOG_INFO("SavedGames: the game's record is kept as %s", to.c_str());
    pruneGames();
    return to;
}

void SavedGames::pruneGames() {
    const std::string folder = gamesFolder();
    std::vector<std::string> names;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end, so no name is collected and
    // nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".jsonl")
            names.push_back(entry.path().filename().string());
    }
    if (names.size() <= kKeptGames) return;
    std::sort(names.begin(), names.end());
    // With 1,003 names, i runs over 0, 1 and 2, the three that sort first.
    for (std::size_t i = 0; i + kKeptGames < names.size(); ++i)
        std::filesystem::remove(folder + names[i], error);
}
