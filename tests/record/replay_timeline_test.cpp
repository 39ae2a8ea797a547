// The replay's stops over real records: every card and pass is a stop, every deal starts with the
// hands dealt and nothing played, stepping by deal lands on deal starts, the table at a stop holds
// every card once, and a record that does not hold together is refused with its line.

#include "record/replay_timeline.h"

#include <gtest/gtest.h>

#include <bitset>
#include <fstream>
#include <functional>
#include <string>

#include "record/game_record.h"
#include "record/record_format.h"
#include "record/sim_records.h"
#include "support/temp_folder.h"

namespace {

using Kind = RecordEvent::Kind;

// Plays games in the simulator, builds a ReplayTimeline from each record and holds its stops
// against the record's own event list. A stop is an index into the timeline, and eventsAt turns it
// into the number of events shown, so the last event shown is at that number minus one. The
// walking tests go through fromRecord with an undamaged or shortened record, while the refusal
// test writes damaged copies to a temporary folder and opens them with load. The name in each case
// labels the failure messages.
struct RecordCase {
    const char* name;
    sim::GameSetup setup;
};

// Between them the cases cover classic and complex games, partners, a random user and two fixed
// trainings.
const RecordCase kSetups[] = {
    {"classic", simSetup(21)},
    {"complex_partners", simSetup(22, true, true)},
    {"trix_training_random", simSetup(23, false, false, kBidTrix, true)},
    {"queens_training", simSetup(24, false, false, kBidQueens)},
};

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Gives the expected numbers of stops and deals straight from the events, independent of the
// timeline.
int count(const GameRecord& record, Kind kind) {
    int n = 0;
    for (const RecordEvent& event : record.events) n += event.kind == kind ? 1 : 0;
    return n;
}

// Every card is in one hand or lies on the table or was taken in a trick of the deal, once.
void expectWholeDeck(const ReplayTimeline& timeline, std::size_t stop, const char* name) {
    const ReplayFrame frame = timeline.frame(stop);
    std::bitset<52> seen;
    int cards = 0;
    for (const Hand& hand : frame.hands) {
        for (const Card card : hand.slots()) {
            // Slots that hold no playing card are passed over; a card already played is counted
            // from the events below instead.
            if (!is_playing_card(card)) continue;
            ++cards;
            // The bit set merges duplicates and the counter does not, so both are needed: one card
            // doubled and another lost still gives 52 cards, but only 51 bits.
            seen.set(static_cast<std::size_t>(get_card_index(card)));
        }
    }
    // The cards played in this deal, up to the stop.
    const auto& events = timeline.record().events;
    // Walks back from the stop until the event before start is a Deal, so start is the first event
    // after the deal now shown. Plays of earlier deals stay out of the count.
    std::size_t start = frame.events;
    while (start > 0 && events[start - 1].kind != Kind::Deal) --start;
    for (std::size_t i = start; i < frame.events; ++i) {
        if (events[i].kind != Kind::Play) continue;
        ++cards;
        seen.set(static_cast<std::size_t>(get_card_index(events[i].card)));
    }
    EXPECT_EQ(cards, 52) << name << " stop " << stop;
    EXPECT_EQ(seen.count(), 52u) << name << " stop " << stop;
}

TEST(ReplayTimelineTest, EveryCardAndPassIsAStopAndEveryDealStartsDealt) {
    for (const RecordCase& s : kSetups) {
        const GameRecord record = simulatorRecord(s.setup);
        ASSERT_TRUE(record.finished()) << s.name;
        std::string error;
        const auto timeline = ReplayTimeline::fromRecord(record, &error);
        ASSERT_TRUE(timeline) << s.name << ": " << error;
        const int turns = count(record, Kind::Play) + count(record, Kind::Pass);
        const int deals = count(record, Kind::Deal);
        EXPECT_EQ(timeline->dealCount(), deals) << s.name;
        // A start and an end for every deal, and a stop for every card and pass.
        EXPECT_EQ(timeline->size(), static_cast<std::size_t>(turns + 2 * deals)) << s.name;
        // The last stop takes in everything after the last card too, up to the record's final
        // event.
        EXPECT_EQ(timeline->eventsAt(timeline->size() - 1), record.events.size()) << s.name;
        EXPECT_TRUE(timeline->frame(timeline->size() - 1).gameOver) << s.name;

        std::size_t previous = 0;
        int starts = 0;
        for (std::size_t stop = 0; stop < timeline->size(); ++stop) {
            const std::size_t shown = timeline->eventsAt(stop);
            if (stop > 0) {
                // The count must grow strictly: two stops showing the same events would make a
                // step that changes nothing.
                EXPECT_GT(shown, previous) << s.name << " stop " << stop;
            }
            previous = shown;
            const ReplayFrame frame = timeline->frame(stop);
            if (timeline->isDealStart(stop)) {
                ++starts;
                // The ordinal counts from 0 and starts has just been raised, so the first deal
                // start expects 0.
                EXPECT_EQ(frame.dealOrdinal, starts - 1) << s.name;
                EXPECT_TRUE(frame.table.onTable.empty()) << s.name << " stop " << stop;
                // A deal's first stop therefore lies after its Bid event, not straight after the
                // Deal event.
                EXPECT_NE(frame.table.bid, kNoBid) << "the contract is known at the deal's start";
                for (const Hand& hand : frame.hands) EXPECT_EQ(hand.countSuit(kNoSuit), 0) << s.name;
            } else if (!frame.dealOver) {
                // Deal ends are left out of this branch, because their last shown event need not
                // be a card or a pass.
                const RecordEvent& last = record.events[shown - 1];
                EXPECT_TRUE(last.kind == Kind::Play || last.kind == Kind::Pass) << s.name << " stop " << stop;
                EXPECT_EQ(frame.lastSeat, last.seat);
                EXPECT_EQ(frame.lastWasPass, last.kind == Kind::Pass);
            }
            // Whose turn the table shows: the next card or pass of the deal.
            int nextSeat = -1;
            // The search begins at the first event not yet shown and passes over kinds such as
            // Double or Trick. It gives up at a Round or a new Deal, so nextSeat stays -1 when the
            // deal has no turn left.
            for (std::size_t i = shown; i < record.events.size() && nextSeat < 0; ++i) {
                const Kind kind = record.events[i].kind;
                if (kind == Kind::Deal || kind == Kind::Round) break;
                if (kind == Kind::Play || kind == Kind::Pass) nextSeat = record.events[i].seat;
            }
            EXPECT_EQ(frame.nextSeat, nextSeat) << s.name << " stop " << stop;
            // The full count runs on every seventh stop only, starting with stop 0.
            if (stop % 7 == 0) expectWholeDeck(*timeline, stop, s.name);
        }
        EXPECT_EQ(starts, deals) << s.name;
    }
}

TEST(ReplayTimelineTest, SteppingByDealLandsOnDealStartsBothWays) {
    const GameRecord record = simulatorRecord(simSetup(25));
    const auto timeline = ReplayTimeline::fromRecord(record, nullptr);
    ASSERT_TRUE(timeline);
    std::vector<std::size_t> starts;
    // From the last deal, nextDeal goes to the final stop, which is the end of that deal and not a
    // start. That ends the loop, so starts holds one entry for each deal.
    for (std::size_t stop = 0; stop != timeline->size() - 1; stop = timeline->nextDeal(stop)) {
        EXPECT_TRUE(timeline->isDealStart(stop)) << "stop " << stop;
        starts.push_back(stop);
    }
    EXPECT_EQ(static_cast<int>(starts.size()), timeline->dealCount());
    // Back from the middle of a deal: its own start first, then the one before.
    for (std::size_t k = 1; k < starts.size(); ++k) {
        // Five stops on is still inside the same deal, so the first step back has to land on
        // starts[k] and only the second on starts[k - 1].
        const std::size_t middle = starts[k] + 5;
        EXPECT_EQ(timeline->previousDeal(middle), starts[k]);
        EXPECT_EQ(timeline->previousDeal(starts[k]), starts[k - 1]);
        // One stop past a deal's start, stepping forward must skip the rest of that deal.
        EXPECT_EQ(timeline->nextDeal(starts[k - 1] + 1), starts[k]);
    }
    // At either end a step stays there.
    EXPECT_EQ(timeline->previousDeal(0), 0u);
    EXPECT_EQ(timeline->previousCard(0), 0u);
    // Staying put at the end matters to a caller that steps in a loop: it can stop once the index
    // no longer changes.
    EXPECT_EQ(timeline->nextDeal(timeline->size() - 1), timeline->size() - 1);
    EXPECT_EQ(timeline->nextCard(timeline->size() - 1), timeline->size() - 1);
}

TEST(ReplayTimelineTest, AnUnfinishedGameEndsAtItsLastEvent) {
    GameRecord record = simulatorRecord(simSetup(26));
    // Nine events are kept from the last deal's start on, which cuts the game off inside its last
    // deal.
    record.events.resize(record.lastDealStart() + 9);
    const auto timeline = ReplayTimeline::fromRecord(record, nullptr);
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->eventsAt(timeline->size() - 1), record.events.size());
    EXPECT_FALSE(timeline->frame(timeline->size() - 1).gameOver);
}

TEST(ReplayTimelineTest, ARecordThatDoesNotHoldTogetherIsRefusedWithItsLine) {
    const GameRecord whole = simulatorRecord(simSetup(27));
    // A simulator record opens with its deal, so event 0 holds the hands the cases below tamper
    // with.
    const std::size_t firstDeal = 0;
    std::size_t firstPlay = 0;
    while (whole.events[firstPlay].kind != Kind::Play) ++firstPlay;
    struct Case {
        const char* name;
        // Each damage works on a fresh copy of the whole game, so the indices found above are
        // valid in every case.
        std::function<void(GameRecord&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"a card its seat does not hold",
         [&](GameRecord& r) {
             RecordEvent& play = r.events[firstPlay];
             // The next seat's first card cannot be in the player's own hand, as the dealt hands
             // share no card. The remainder wraps the seat: from seat 3 it takes hand 0.
             const Card other = r.events[firstDeal].hands[static_cast<std::size_t>((play.seat + 1) % 4)][0];
             play.card = other;
         },
         "which it does not hold"},
        {"a card played twice",
         [&](GameRecord& r) {
             // The copy goes in front of the original, so the first play is good and the second
             // finds the card gone. std::vector allows inserting a reference to one of its own
             // elements.
             r.events.insert(r.events.begin() + static_cast<std::ptrdiff_t>(firstPlay), r.events[firstPlay]);
         },
         "which it does not hold"},
        {"the same card in two hands",
         [&](GameRecord& r) { r.events[firstDeal].hands[1][0] = r.events[firstDeal].hands[0][0]; },
         "are not 52 different cards"},
        {"a card before any deal", [&](GameRecord& r) { r.events.erase(r.events.begin()); },
         "before any deal"},
        {"no deal at all", [](GameRecord& r) { r.events.clear(); }, "holds no deal"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        GameRecord record = whole;
        c.damage(record);
        // Through the file, as the viewer opens it: the message names the file and the line.
        const std::string path = folder.path() + "damaged.jsonl";
        // The damage has to survive formatting and reading: each line is still well formed, and
        // only the events taken together are wrong.
        writeFile(path, formatRecord(record));
        const ReplayLoad loaded = ReplayTimeline::load(path);
        EXPECT_FALSE(loaded.timeline) << c.name;
        EXPECT_NE(loaded.error.find(c.message), std::string::npos) << c.name << ": " << loaded.error;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the path.
        EXPECT_EQ(loaded.error.rfind(path, 0), 0u) << c.name << ": " << loaded.error;
    }
    // Not a record, and no file.
    writeFile(folder.path() + "text.jsonl", "this is not JSON\n");
    const ReplayLoad text = ReplayTimeline::load(folder.path() + "text.jsonl");
    EXPECT_FALSE(text.timeline);
    // Text that fails as JSON is reported in the same way, with its line number between colons.
    EXPECT_NE(text.error.find(":1:"), std::string::npos) << text.error;
    const ReplayLoad missing = ReplayTimeline::load(folder.path() + "missing.jsonl");
    EXPECT_FALSE(missing.timeline);
    EXPECT_FALSE(missing.error.empty());
}

}  // namespace
