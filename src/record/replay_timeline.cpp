/*
 * Lays the first game of a record file out as a row of stops a viewer can step through, and
 * rebuilds the table at any of them. A stop is an index into stops_, whose entry says how many
 * events have happened by then; dealStarts_ holds the stops at which deals begin. layOut fills
 * both once, inside fromRecord, and refuses a record whose cards do not add up. frame then replays
 * the events from the first up to the stop, relying on those checks, while the other methods just
 * move between stops.
 */
#include "record/replay_timeline.h"

#include <algorithm>
#include <bitset>

#include "record/card_notation.h"
#include "record/record_reader.h"

namespace {

using Kind = RecordEvent::Kind;

// The events that use up a seat's turn; each gets a stop of its own.
bool isTurn(Kind kind) {
    return kind == Kind::Play || kind == Kind::Pass;
}

std::string at(int line, const std::string& message) {
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

// The four hands of a deal line as the game holds them once dealt; false when they are not a deck.
bool dealtHands(const RecordEvent& deal, std::array<Hand, 4>& hands, std::string& why) {
    // Marks the cards met so far. Four hands of 13 valid cards without a repeat can only be the
    // whole deck, so no count is needed at the end.
    std::bitset<kDeckSize> seen;
    for (std::size_t s = 0; s < hands.size(); ++s) {
        for (const Card card : deal.hands[s]) {
            // The index is asked only for a real card; -1 sends any other value to the same
            // refusal as a duplicate.
            const int index = is_playing_card(card) ? get_card_index(card) : -1;
            if (index < 0 || seen.test(static_cast<std::size_t>(index))) {
                why = "the hands of deal " + std::to_string(deal.deal) + " are not 52 different cards";
                return false;
            }
            seen.set(static_cast<std::size_t>(index));
        }
        if (!hands[s].setCards(deal.hands[s])) {
            why = "a hand of deal " + std::to_string(deal.deal) + " cannot be held";
            return false;
        }
        hands[s].organizeHand();
    }
    return true;
}

}  // namespace

// Takes the first game and ignores later ones, yet a bad line anywhere in the file refuses it
// whole. A torn last line is no error, so a game cut short can still be viewed.
ReplayLoad ReplayTimeline::load(const std::string& path) {
    ReplayLoad loaded;
    const RecordFileContent content = readRecordFile(path);
    if (content.error) {
        loaded.error = path + (content.error->line > 0 ? ":" + std::to_string(content.error->line) : "") +
                       ": " + content.error->message;
        return loaded;
    }
    if (content.games.empty()) {
        loaded.error = path + ": the file holds no game";
        return loaded;
    }
    std::string why;
    // The games are const here, so the record is copied into the timeline and outlives the file's
    // content.
    loaded.timeline = fromRecord(content.games.front(), &why);
    if (!loaded.timeline) loaded.error = path + ": " + why;
    return loaded;
}

// `error` may be null; layOut writes to its pointer unchecked and is therefore given the local
// text.
std::optional<ReplayTimeline> ReplayTimeline::fromRecord(GameRecord record, std::string* error) {
    ReplayTimeline timeline(std::move(record));
    std::string why;
    if (!timeline.layOut(&why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    return timeline;
}

bool ReplayTimeline::layOut(std::string* error) {
    const std::vector<RecordEvent>& events = record_.events;
    // Keeps stops_ strictly rising: a count already reached adds nothing. With a deal, a kingdom,
    // a bid and two plays as events 0 to 4, the stops are 3, 4 and 5.
    const auto stopAt = [this](std::size_t count) {
        if (stops_.empty() || count > stops_.back()) stops_.push_back(count);
    };
    std::array<Hand, 4> hands{};
    bool dealt = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const RecordEvent& event = events[i];
        switch (event.kind) {
            case Kind::Deal: {
                std::string why;
                if (!dealtHands(event, hands, why)) {
                    *error = at(event.line, why);
                    return false;
                }
                dealt = true;
                // The deal's start: everything before its first card (the contract, the doublings).
                std::size_t first = i + 1;
                while (first < events.size() && !isTurn(events[first].kind) &&
                       events[first].kind != Kind::Round && events[first].kind != Kind::Deal)
                    ++first;
                stopAt(first);
                // The deal's stop has just been added, as its count exceeds all earlier ones, so
                // the last index is its own.
                dealStarts_.push_back(stops_.size() - 1);
                break;
            }
            case Kind::Play: {
                // Before a deal the hands are empty and the removal below would fail anyway, but
                // with a misleading reason.
                if (!dealt) {
                    *error = at(event.line, "a card is played before any deal");
                    return false;
                }
                Hand& hand = hands[static_cast<std::size_t>(event.seat)];
                // Removing the card as well as checking it means a card played twice in a deal is
                // caught the second time.
                if (hand.removeCard(event.card.suit, event.card.value) < 0) {
                    *error = at(event.line, "seat " + std::to_string(event.seat) + " plays " +
                                                cardNotation(event.card) + ", which it does not hold");
                    return false;
                }
                stopAt(i + 1);
                break;
            }
            case Kind::Pass:
                if (!dealt) {
                    *error = at(event.line, "a pass before any deal");
                    return false;
                }
                stopAt(i + 1);
                break;
            case Kind::Round:
                // The deal's end, with the game's end line when it follows.
                stopAt(i + 1 < events.size() && events[i + 1].kind == Kind::End ? i + 2 : i + 1);
                break;
            default:
                break;
        }
    }
    if (dealStarts_.empty()) {
        *error = "the record holds no deal";
        return false;
    }
    // Covers events after the last stop, such as the trick line of a record that breaks off; when
    // a round already ended the record, nothing is added.
    stopAt(events.size());
    return true;
}

// A stop past the end is taken as the last: with stops 3, 4 and 5, stop 9 gives 5 events.
std::size_t ReplayTimeline::eventsAt(std::size_t stop) const {
    if (stops_.empty()) return 0;
    return stops_[std::min(stop, stops_.size() - 1)];
}

// Starts from nothing on each call and keeps no state in the timeline, so stepping back gives the
// same frame as stepping forward. The work grows with the number of events before the stop.
ReplayFrame ReplayTimeline::frame(std::size_t stop) const {
    ReplayFrame frame;
    frame.events = eventsAt(stop);
    const std::vector<RecordEvent>& events = record_.events;
    // Stands for "no deal yet" until a deal is met; a record that begins with a round line has a
    // stop before its first deal.
    std::size_t dealStart = frame.events;
    for (std::size_t i = 0; i < frame.events; ++i) {
        const RecordEvent& event = events[i];
        switch (event.kind) {
            case Kind::Deal: {
                std::string unused;
                dealtHands(event, frame.hands, unused);  // held together when laid out
                frame.deal = event.deal;
                ++frame.dealOrdinal;
                // Only what belongs to a single deal is cleared; the kingdom and the totals carry
                // over until a later event changes them.
                frame.lastSeat = -1;
                frame.lastWasPass = false;
                frame.dealOver = false;
                dealStart = i;
                break;
            }
            case Kind::Kingdom:
                frame.kingdom = event.seat;
                break;
            case Kind::Play:
                frame.hands[static_cast<std::size_t>(event.seat)].removeCard(event.card.suit,
                                                                             event.card.value);
                frame.lastSeat = event.seat;
                frame.lastWasPass = false;
                break;
            case Kind::Pass:
                frame.lastSeat = event.seat;
                frame.lastWasPass = true;
                break;
            case Kind::Round:
                frame.totals = event.totals;
                frame.dealOver = true;
                break;
            case Kind::End:
                frame.totals = event.totals;
                frame.gameOver = true;
                break;
            default:
                break;
        }
    }
    // Looks past the stop for whoever acts next, stepping over events such as a trick line. A deal
    // or round line ends the search, because no turn is left in this deal and nextSeat keeps its
    // initial value.
    for (std::size_t i = frame.events; i < events.size(); ++i) {
        const Kind kind = events[i].kind;
        if (kind == Kind::Deal || kind == Kind::Round) break;
        if (isTurn(kind)) {
            frame.nextSeat = events[i].seat;
            break;
        }
    }
    if (dealStart < frame.events) {
        // Runs from the deal line up to the stop, its end excluded: a deal at index 60 and 65
        // events give 60 to 64. A trick line right after the last card is thus not yet included.
        const std::vector<RecordEvent> deal(events.begin() + static_cast<std::ptrdiff_t>(dealStart),
                                            events.begin() + static_cast<std::ptrdiff_t>(frame.events));
        frame.table = snapshotOfDeal(deal);
    }
    return frame;
}

// Stays on the last stop once there.
std::size_t ReplayTimeline::nextCard(std::size_t stop) const {
    return stops_.empty() ? 0 : std::min(stop + 1, stops_.size() - 1);
}

// Stays on 0 at the beginning; a stop far past the end comes back to the last one.
std::size_t ReplayTimeline::previousCard(std::size_t stop) const {
    return stop > 0 ? std::min(stop - 1, stops_.size() - 1) : 0;
}

// dealStarts_ rises, so the first larger entry is the nearest. In the last deal there is none, and
// the jump goes to the end of the record.
std::size_t ReplayTimeline::nextDeal(std::size_t stop) const {
    for (const std::size_t start : dealStarts_) {
        if (start > stop) return start;
    }
    return stops_.empty() ? 0 : stops_.size() - 1;
}

// Within a deal this goes to that deal's own start, and from a start to the deal before: with
// starts 0 and 56, stop 60 gives 56 and stop 56 gives 0.
std::size_t ReplayTimeline::previousDeal(std::size_t stop) const {
    std::size_t found = 0;
    for (const std::size_t start : dealStarts_) {
        if (start < stop) found = start;
    }
    return found;
}

// Expects a stop index, as the other methods do, not a number of events.
bool ReplayTimeline::isDealStart(std::size_t stop) const {
    return std::find(dealStarts_.begin(), dealStarts_.end(), stop) != dealStarts_.end();
}
