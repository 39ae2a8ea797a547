#pragma once
// What the table shows of the deal in progress, read off a game's events: the contract and who
// chose it, each seat's contract score and doubling marks, the cards lying on the table (the trick
// in progress, or the whole Trix layout) and the last complete trick. With the hands, which the
// controller holds, it is all a table needs to be rebuilt at once, without its animations.
//
//   TableSnapshot table = snapshotOfDeal(outcome.produced);

#include <array>
#include <utility>
#include <vector>

#include "record/game_record.h"

struct TableSnapshot {
    bool dealt = false;  // the events hold a deal
    BidType bid = kNoBid;
    int bidder = -1;
    SeatScores scores{};
    std::array<int, 4> marks{};
    // (seat, card) in the order they were played: the trick in progress, or the Trix layout.
    std::vector<std::pair<int, Card>> onTable;
    bool hasLastTrick = false;
    std::array<Card, 4> lastTrick{kBlankCard, kBlankCard, kBlankCard, kBlankCard};  // by seat
};

[[nodiscard]] TableSnapshot snapshotOfDeal(const std::vector<RecordEvent>& events);
