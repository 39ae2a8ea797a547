// The check of a record against the game: the simulator's logs hold over every mode, and altered
// records are refused at the line where they part from the game.

#include "record/record_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "record/sim_records.h"

namespace {

class RecordCheckTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::setLogLevel(engine::LogLevel::Error); }
    void TearDown() override { engine::AutoreleasePool::drain(); }
};

TEST_F(RecordCheckTest, TheSimulatorsLogsHoldOverEveryMode) {
    struct Mode {
        bool complex;
        bool partner;
        int training;
        bool randomUser;
    };
    const std::vector<Mode> modes = {
        {false, false, 0, false}, {false, true, 0, false}, {true, false, 0, false},   {true, true, 0, true},
        {false, false, 0, true},  {false, true, 1, false}, {false, false, 2, true},   {false, true, 4, false},
        {false, false, 8, false}, {false, true, 16, true}, {false, false, 16, false}, {true, true, 32, false},
    };
    for (const Mode& mode : modes) {
        for (std::int64_t seed : {31, 32}) {
            const GameRecord record =
                simulatorRecord(simSetup(seed, mode.complex, mode.partner, mode.training, mode.randomUser));
            ASSERT_TRUE(record.finished());
            const auto fault = checkRecord(record);
            EXPECT_FALSE(fault) << "complex " << mode.complex << " partner " << mode.partner << " training "
                                << mode.training << " random " << mode.randomUser << " seed " << seed
                                << ": line " << fault->line << ": " << fault->message;
        }
    }
}

TEST_F(RecordCheckTest, AGameWithStrongSeatsHoldsAtTheLevelsItsGameLineNames) {
    // One deal each: the strong level plays out every decision, a whole kingdom would be slow here.
    struct Seats {
        int training;
        bool partner;
        int strong;
    };
    for (const Seats& seats : {Seats{kBidQueens, false, 0b1110}, Seats{kBidTrix, true, 0b0101}}) {
        GameRecord record =
            simulatorRecord(simSetup(61, false, seats.partner, seats.training, false, seats.strong));
        ASSERT_TRUE(record.finished());
        ASSERT_EQ(record.setup.strongSeats, seats.strong);
        const auto fault = checkRecord(record);
        EXPECT_FALSE(fault) << "seats " << seats.strong << ": line " << fault->line << ": " << fault->message;

        // The same events said to be played at the standard level: they part where a strong seat
        // chose otherwise than a standard one would.
        record.setup.strongSeats = 0;
        EXPECT_TRUE(checkRecord(record)) << "seats " << seats.strong << " read as standard";
    }
}

TEST_F(RecordCheckTest, AnUnfinishedRecordHoldsUpToWhereItStops) {
    GameRecord record = simulatorRecord(simSetup(40, false, true));
    for (std::size_t keep : {std::size_t{0}, std::size_t{1}, std::size_t{2}, record.events.size() / 3,
                             record.events.size() / 2, record.events.size() - 1}) {
        GameRecord prefix = record;
        prefix.events.resize(keep);
        const auto fault = checkRecord(prefix);
        EXPECT_FALSE(fault) << "first " << keep << " events: line " << fault->line << ": " << fault->message;
    }
}

// The index of the first event that `match` accepts, at or after `from`.
std::size_t find(const GameRecord& record, const std::function<bool(const RecordEvent&)>& match,
                 std::size_t from = 0) {
    for (std::size_t i = from; i < record.events.size(); ++i) {
        if (match(record.events[i])) return i;
    }
    ADD_FAILURE() << "no such event";
    return 0;
}

TEST_F(RecordCheckTest, AlteredRecordsAreRefusedWhereTheyPart) {
    using Kind = RecordEvent::Kind;
    const GameRecord original = simulatorRecord(simSetup(52, false, false, 0, true));
    ASSERT_TRUE(original.finished());
    ASSERT_FALSE(checkRecord(original));

    struct Alteration {
        const char* what;
        // Alters the record and gives the index of the event whose line must be named.
        std::function<std::size_t(GameRecord&)> alter;
    };
    auto computerPlay = [](const RecordEvent& e) { return e.kind == Kind::Play && e.seat != 0; };
    auto userPlay = [](const RecordEvent& e) { return e.kind == Kind::Play && e.seat == 0; };
    const std::vector<Alteration> alterations = {
        {"a computer's card changed",
         [&](GameRecord& r) {
             const std::size_t i = find(r, computerPlay, 30);
             r.events[i].card = r.events[i].card.value == 2 ? Card{r.events[i].card.suit, 3}
                                                            : Card{r.events[i].card.suit, 2};
             return i;
         }},
        {"the user's card changed to one not held",
         [&](GameRecord& r) {
             const std::size_t i = find(r, userPlay, 30);
             const std::size_t deal = find(r, [](const RecordEvent& e) { return e.kind == Kind::Deal; });
             r.events[i].card = r.events[deal].hands[1][0];
             return i;
         }},
        {"two cards swapped between hands",
         [&](GameRecord& r) {
             const std::size_t i = find(
                 r, [](const RecordEvent& e) { return e.kind == Kind::Deal; }, 100);
             std::swap(r.events[i].hands[0][3], r.events[i].hands[2][5]);
             return i;
         }},
        {"a score changed",
         [&](GameRecord& r) {
             const std::size_t i = find(r, [](const RecordEvent& e) { return e.kind == Kind::Score; });
             r.events[i].score += 25;
             return i;
         }},
        {"a round's totals changed",
         [&](GameRecord& r) {
             const std::size_t i = find(r, [](const RecordEvent& e) { return e.kind == Kind::Round; });
             r.events[i].totals[2] -= 10;
             return i;
         }},
        {"a deal reshuffled with its hands",
         [&](GameRecord& r) {
             // Another game's second deal under this one's: its own hands and srand, consistent with
             // each other but not with the deck this game left.
             const GameRecord other = simulatorRecord(simSetup(99, false, false, 0, true));
             const std::size_t theirs = find(
                 other, [](const RecordEvent& e) { return e.kind == Kind::Deal; }, 1);
             const std::size_t i = find(
                 r, [](const RecordEvent& e) { return e.kind == Kind::Deal; }, 1);
             const int line = r.events[i].line;
             r.events[i] = other.events[theirs];
             r.events[i].line = line;
             return i;
         }},
        {"a line after the end",
         [&](GameRecord& r) {
             RecordEvent extra = r.events[r.events.size() - 2];
             extra.line = r.events.back().line + 1;
             r.events.push_back(extra);
             return r.events.size() - 1;
         }},
        {"a line taken out",
         [&](GameRecord& r) {
             const std::size_t i = find(r, computerPlay, 60);
             r.events.erase(r.events.begin() + static_cast<std::ptrdiff_t>(i));
             return i;
         }},
    };
    for (const Alteration& alteration : alterations) {
        GameRecord altered = original;
        const std::size_t index = alteration.alter(altered);
        const auto fault = checkRecord(altered);
        ASSERT_TRUE(fault) << alteration.what;
        EXPECT_EQ(fault->line, altered.events[index].line) << alteration.what << ": " << fault->message;
    }
}

TEST_F(RecordCheckTest, TheComputersChoicesForTheUserMustBeItsOwnInAnAiRecord) {
    using Kind = RecordEvent::Kind;
    GameRecord record = simulatorRecord(simSetup(61));
    ASSERT_EQ(record.setup.user, "ai");
    // Seat 0's first card traded for another card of its hand that it may play there: legal, but not
    // what the strategy plays, so the record was not made by the simulator's ai user.
    const std::size_t deal = find(record, [](const RecordEvent& e) { return e.kind == Kind::Deal; });
    const std::size_t i =
        find(record, [](const RecordEvent& e) { return e.kind == Kind::Play && e.seat == 0; });
    GameRecord altered = record;
    altered.setup.user = "random";
    ASSERT_FALSE(checkRecord(altered)) << "the same choices hold when nobody says who made them";
    for (Card other : record.events[deal].hands[0]) {
        if (other.suit != record.events[i].card.suit || other.value == record.events[i].card.value) continue;
        altered = record;
        altered.events[i].card = other;
        const auto fault = checkRecord(altered);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->line, record.events[i].line) << fault->message;
        return;
    }
}

}  // namespace
