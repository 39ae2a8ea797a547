/*
 * Builds the table by replaying the newest deal's events. A backward search finds the last Deal
 * event, and the forward pass starts just after it, so marks, scores and cards of earlier deals
 * never show. Without a Deal event the result is the default table, with dealt false.
 */
#include "record/table_snapshot.h"

TableSnapshot snapshotOfDeal(const std::vector<RecordEvent>& events) {
    using Kind = RecordEvent::Kind;
    std::size_t start = events.size();
    for (std::size_t i = events.size(); i > 0; --i) {
        if (events[i - 1].kind == Kind::Deal) {
            start = i - 1;
            break;
        }
    }
    TableSnapshot table;
    if (start == events.size()) return table;
    table.dealt = true;
    // Gathers the same cards as onTable, but by seat, so that a Trick event can hand them over as
    // lastTrick before both are emptied. In a layout without Trick events, onTable just keeps
    // growing.
    std::array<Card, 4> trick{kBlankCard, kBlankCard, kBlankCard, kBlankCard};
    for (std::size_t i = start + 1; i < events.size(); ++i) {
        const RecordEvent& event = events[i];
        const auto seat = static_cast<std::size_t>(event.seat);
        switch (event.kind) {
            case Kind::Bid:
                table.bid = event.bid;
                table.bidder = event.seat;
                break;
            case Kind::Double:
                table.marks[seat] = event.mask;
                break;
            case Kind::Score:
                table.scores[seat] = event.score;
                break;
            case Kind::Play:
                table.onTable.emplace_back(event.seat, event.card);
                trick[seat] = event.card;
                break;
            case Kind::Trick:
                table.lastTrick = trick;
                table.hasLastTrick = true;
                trick.fill(kBlankCard);
                table.onTable.clear();
                break;
            default:
                break;
        }
    }
    return table;
}
