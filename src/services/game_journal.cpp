/*
 * Turns the controller's events into a record held in memory and mirrored in the state file. The
 * first event writes the whole file through rewrite, later ones are appended, and resume and
 * truncate write it anew. An End event or abandon closes the file before archiveState, and closed_
 * then blocks further events until resume.
 */
#include "services/game_journal.h"

#include "engine/base/log.h"
#include "record/record_format.h"
#include "services/saved_games.h"

GameJournal::GameJournal(RecordSetup setup) : recorder_([this](const RecordEvent& event) { add(event); }) {
    record_.setup = std::move(setup);
}

void GameJournal::add(const RecordEvent& event) {
    if (closed_) return;
    if (record_.events.empty() && event.kind == RecordEvent::Kind::Deal) record_.setup.seed = event.srand;
    record_.events.push_back(event);
    // No file is open at the first event or after a rewrite that failed, so the next event tries
    // again with the complete record, this event included.
    if (!file_.isOpen()) {
        rewrite();
    } else {
        file_.append(formatEvent(event));
        if (event.kind == RecordEvent::Kind::Round) file_.sync();
    }
    if (event.kind == RecordEvent::Kind::End) {
        file_.close();
        closed_ = true;
        archived_ = SavedGames::archiveState(record_.setup, true);
    }
}

void GameJournal::rewrite() {
    file_.close();
    const std::string path = SavedGames::statePath();
    if (!RecordFile::replace(path, formatRecord(record_))) return;
    file_.open(path);
}

void GameJournal::resume(std::vector<RecordEvent> events) {
    record_.events = std::move(events);
    closed_ = false;
    rewrite();
}

void GameJournal::truncate(std::size_t count) {
    if (closed_ || count >= record_.events.size()) return;
    record_.events.resize(count);
    rewrite();
}

void GameJournal::abandon() {
    if (closed_) return;
    file_.close();
    closed_ = true;
    if (record_.events.empty()) return;  // nothing was dealt: nothing to keep
    archived_ = SavedGames::archiveState(record_.setup, false);
}
