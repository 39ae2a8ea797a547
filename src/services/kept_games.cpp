/*
 * Lists the kept games by walking the folder, sorting the file names and reading records until
 * enough match the filter. read fills one KeptGame from a file, taking the time from the name
 * through timeOfName and the result from the events. A file without a game is skipped and the
 * listing goes on.
 */
#include "services/kept_games.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/log.h"
#include "record/record_reader.h"
#include "services/saved_games.h"

std::time_t KeptGames::timeOfName(const std::string& name) {
    std::tm parts{};
    // Needs eight digits, a dash and six digits; the length test comes first so that the indexing
    // stays inside the name.
    if (name.size() < 15 || name[8] != '-') return 0;
    for (std::size_t i = 0; i < 15; ++i) {
        if (i != 8 && (name[i] < '0' || name[i] > '9')) return 0;
    }
    const auto digits = [&](std::size_t from, std::size_t count) {
        return std::stoi(name.substr(from, count));
    };
    // tm counts years from 1900 and months from 0: 20240501-121130 gives year 124, month 4, day 1,
    // 12:11:30.
    parts.tm_year = digits(0, 4) - 1900;
    parts.tm_mon = digits(4, 2) - 1;
    parts.tm_mday = digits(6, 2);
    parts.tm_hour = digits(9, 2);
    parts.tm_min = digits(11, 2);
    parts.tm_sec = digits(13, 2);
    return timegm(&parts);
}

bool KeptGames::read(const std::string& path, KeptGame& out) {
    const RecordFileContent content = readRecordFile(path);
    if (content.games.empty()) {
        ENGINE_LOG_WARN("KeptGames: %s holds no game (%s); it is not listed", path.c_str(),
                        content.error ? content.error->message.c_str() : "empty");
        return false;
    }
    const GameRecord& record = content.games.front();
    out.file = std::filesystem::path(path).filename().string();
    out.playedAt = timeOfName(out.file);
    out.setup = record.setup;
    out.finished = record.finished();
    // The last Round or End event decides the totals. A game without an End keeps those of its
    // last round, and win is not written, so out should be a fresh KeptGame.
    for (const RecordEvent& event : record.events) {
        if (event.kind == RecordEvent::Kind::Round) {
            out.totals = event.totals;
        } else if (event.kind == RecordEvent::Kind::End) {
            out.win = event.win;
            out.totals = event.totals;
        }
    }
    return true;
}

std::vector<KeptGame> KeptGames::newest(std::size_t limit, StatsFilter filter) {
    const std::string folder = SavedGames::gamesFolder();
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives no entries and so an empty list,
    // not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".jsonl")
            names.push_back(entry.path().filename().string());
    }
    // The names begin with the date and time: the newest sort last.
    std::sort(names.rbegin(), names.rend());
    std::vector<KeptGame> games;
    // Files that fail to read or do not match still count towards kMostFilesRead, so fewer than
    // limit games may come back.
    for (std::size_t i = 0; i < names.size() && i < kMostFilesRead && games.size() < limit; ++i) {
        KeptGame game;
        if (!read(folder + names[i], game)) continue;
        if (matchesFilter(game.setup.partner, game.setup.complex, filter)) games.push_back(std::move(game));
    }
    return games;
}
