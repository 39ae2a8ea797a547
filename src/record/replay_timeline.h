#pragma once
// A record laid out for the replay viewer: the moments worth a look, in order, and what the table
// shows at each. A moment ("stop") is a number of the record's events: the start of each deal (the
// hands dealt, the contract and the doublings made, no card played), each card or pass, and the end
// of each deal (its score sheet line). Stepping by card goes to the next or previous stop, stepping
// by deal to the next or previous deal start; the table at a stop is read off the events alone, so
// going forward then back gives exactly the table that was shown.
//
// A record is taken when it holds together: whole deals of four distinct 13-card hands, every card
// played held by its seat. Whether the computer seats played as the controller would is what
// trix-sim --check answers; the viewer shows the record as it is.
//
//   ReplayLoad loaded = ReplayTimeline::load(path);
//   if (!loaded.timeline) log("%s", loaded.error.c_str());
//   ReplayFrame table = loaded.timeline->frame(loaded.timeline->nextCard(0));

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/hand.h"
#include "record/game_record.h"
#include "record/table_snapshot.h"

// The table at one stop of the replay.
struct ReplayFrame {
    std::size_t events = 0;       // how many of the record's events it shows
    int deal = -1;                // the deal's number in the record, from 0; -1 before the first deal
    int dealOrdinal = -1;         // which deal of the record it is, from 0; -1 before the first
    int kingdom = -1;             // the owner of the kingdom being played; -1 when not known
    std::array<Hand, 4> hands{};  // what each seat still holds, in the slots the game gives them
    TableSnapshot table;          // contract, scores and marks of the deal, the cards on the table
    SeatScores totals{};          // the score sheet's totals after the last deal that ended
    int lastSeat = -1;            // the seat that played the last card or passed; -1 for none
    int nextSeat = -1;            // the seat whose card or pass comes next in this deal; -1 for none
    bool lastWasPass = false;
    bool dealOver = false;  // the deal's score sheet line is in
    bool gameOver = false;  // the record's end line is in
};

struct ReplayLoad;

class ReplayTimeline {
  public:
    // The first game of the file (a simulator log, a kept game, the state file of an unfinished one).
    [[nodiscard]] static ReplayLoad load(const std::string& path);
    // The record laid out; nothing, with `error` set (its line, what is wrong), when it does not hold.
    [[nodiscard]] static std::optional<ReplayTimeline> fromRecord(GameRecord record, std::string* error);

    [[nodiscard]] const GameRecord& record() const { return record_; }
    // The number of stops; stop 0 is the first deal's start, the last the whole record.
    [[nodiscard]] std::size_t size() const { return stops_.size(); }
    // How many events stop `stop` shows (clamped to the last stop).
    [[nodiscard]] std::size_t eventsAt(std::size_t stop) const;
    [[nodiscard]] ReplayFrame frame(std::size_t stop) const;
    // The number of deals the record holds.
    [[nodiscard]] int dealCount() const { return static_cast<int>(dealStarts_.size()); }

    // The stop after / before `stop` (the same at either end).
    [[nodiscard]] std::size_t nextCard(std::size_t stop) const;
    [[nodiscard]] std::size_t previousCard(std::size_t stop) const;
    // The next deal's start (the last stop when there is none); the start of this deal, or of the
    // previous one when `stop` is a deal's start already.
    [[nodiscard]] std::size_t nextDeal(std::size_t stop) const;
    [[nodiscard]] std::size_t previousDeal(std::size_t stop) const;
    [[nodiscard]] bool isDealStart(std::size_t stop) const;

  private:
    explicit ReplayTimeline(GameRecord record) : record_(std::move(record)) {}
    bool layOut(std::string* error);

    GameRecord record_;
    std::vector<std::size_t> stops_;       // event counts, increasing
    std::vector<std::size_t> dealStarts_;  // indices into stops_
};

// A file opened for the replay: the timeline, or why there is none.
struct ReplayLoad {
    std::optional<ReplayTimeline> timeline;
    std::string error;  // "FILE:LINE: what is wrong", empty when the timeline is there
};
