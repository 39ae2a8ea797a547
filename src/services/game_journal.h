#pragma once
// The record of the game being played, kept as it goes: every event the controller reports is
// added to the record in memory and appended to the state file, flushed, before the table shows it.
// The game line is written with the first deal, whose srand is the game's seed. When the game ends
// its record moves to the kept games; a game given up moves there marked unfinished.
//
//   GameJournal journal(setup);
//   controller->setEvents(journal.listener());

#include <cstddef>
#include <string>
#include <vector>

#include "record/event_recorder.h"
#include "record/game_record.h"
#include "record/record_file.h"

class GameJournal {
  public:
    explicit GameJournal(RecordSetup setup);

    // What the controller reports to.
    [[nodiscard]] GameEvents* listener() { return &recorder_; }
    [[nodiscard]] const GameRecord& record() const { return record_; }
    [[nodiscard]] bool isFinished() const { return record_.finished(); }
    // Where the record went among the kept games; empty before the game ended or was given up, or
    // when it could not move.
    [[nodiscard]] const std::string& archivedPath() const { return archived_; }

    // A game taken up again: `events` (its record, replayed) become the record, and the state file
    // is written anew with them.
    void resume(std::vector<RecordEvent> events);
    // Takes the record back to its first `count` events (an undo) and writes the state file anew.
    void truncate(std::size_t count);
    // The user gives the game up: it is kept marked unfinished, and nothing more is written.
    void abandon();

  private:
    void add(const RecordEvent& event);
    void rewrite();

    GameRecord record_;
    EventRecorder recorder_;
    RecordFile file_;
    bool closed_ = false;
    std::string archived_;
};
