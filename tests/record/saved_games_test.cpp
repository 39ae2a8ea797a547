// The game in progress on disk: written line by line as the controller reports, moved to the kept
// games when it ends; read back at launch with a torn last line dropped, and moved aside when it is
// damaged; the kept games pruned to the newest 1,000.

#include "services/saved_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "record/record_format.h"
#include "record/record_reader.h"
#include "record/sim_records.h"
#include "services/game_journal.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using Kind = RecordEvent::Kind;

// Runs SavedGames and GameJournal on real files in a temporary folder. A journal is fed by the
// controller's events or by resume, and the state file is compared with formatRecord of the same
// game after each change. Other tests write the state file directly and look at what loadState
// makes of it. Both paths are set before each test, so the state file and the games folder start
// out empty.
class SavedGamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::setLogLevel(engine::LogLevel::Error);
        engine::FileUtils::setStatePath(folder.path() + "state/");
        engine::FileUtils::setWritablePath(folder.path() + "data/");
    }
    void TearDown() override {
        // The state path is global, so it is cleared before the temporary folder goes away with
        // the fixture.
        engine::FileUtils::setStatePath("");
        engine::AutoreleasePool::drain();
    }
    static void writeState(const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk when the caller goes on to loadState.
        std::ofstream(SavedGames::statePath(), std::ios::binary) << text;
    }
    static std::vector<std::string> keptGames() {
        std::vector<std::string> names;
        // Directory order is unspecified; a test that cares about it has to sort the names.
        for (const auto& entry : std::filesystem::directory_iterator(SavedGames::gamesFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    TempFolder folder;
};

TEST_F(SavedGamesTest, EachEventIsOnDiskAsItHappensAndTheEndedGameIsKept) {
    RecordSetup setup;
    setup.user = "human";
    setup.stake = 10;
    setup.hasMode = true;
    setup.partner = true;
    GameJournal journal(setup);
    // The journal first, then a probe that reads the file back after the journal has written.
    std::vector<std::string> unflushed;
    std::size_t seen = 0;
    // Every override calls the journal before the probe, and the comma operator keeps that order.
    // Reversed, the probe would compare the file with the state before the event.
    struct Tee final : GameEvents {
        std::function<void()> after;
        GameEvents* first = nullptr;
        void onDeal(int d, std::int64_t s, const DealtHands& h) override { first->onDeal(d, s, h), after(); }
        void onKingdom(int s) override { first->onKingdom(s), after(); }
        void onBid(int s, BidType b) override { first->onBid(s, b), after(); }
        void onDouble(int s, int m) override { first->onDouble(s, m), after(); }
        void onPlay(int s, Card c) override { first->onPlay(s, c), after(); }
        void onPass(int s) override { first->onPass(s), after(); }
        void onScore(int s, int v, int c) override { first->onScore(s, v, c), after(); }
        void onTrick(int l, int w) override { first->onTrick(l, w), after(); }
        void onRound(int d, BidType b, const SeatScores& s, const SeatScores& t) override {
            first->onRound(d, b, s, t), after();
        }
        void onEnd(const SeatScores& t, bool w) override { first->onEnd(t, w), after(); }
    } tee;
    tee.first = journal.listener();
    tee.after = [&] {
        ++seen;
        // Once the game has ended its file is moved to the kept games, so there is nothing left to
        // compare at the state path.
        if (journal.isFinished()) return;
        const std::string onDisk = TempFolder::read(SavedGames::statePath());
        // Mismatches are collected rather than asserted here, so the game plays on and the test
        // reports their number once.
        if (onDisk != formatRecord(journal.record())) unflushed.push_back(std::to_string(seen));
    };
    {
        auto policy = sim::makePolicy(true, 5);
        sim::HeadlessTable table(simSetup(5, false, true, 0, true), *policy);
        // The tee must be in place before play starts, or the journal would miss the first deal,
        // whose srand becomes the game's seed.
        table.controller().setEvents(&tee);
        ASSERT_TRUE(table.play().finished);
    }
    // Guards the check below, which would also pass if the probe had never been called.
    EXPECT_GT(seen, 500u);
    EXPECT_TRUE(unflushed.empty()) << "events not on disk as they happened: " << unflushed.size();
    EXPECT_EQ(journal.record().setup.seed, journal.record().events.front().srand)
        << "the first deal seeds the name";

    EXPECT_FALSE(std::filesystem::exists(SavedGames::statePath()));
    const std::vector<std::string> kept = keptGames();
    ASSERT_EQ(kept.size(), 1u);
    // The name must end right after the seed: a game given up has "-unfinished" there.
    EXPECT_NE(kept[0].find("-" + std::to_string(journal.record().setup.seed) + ".jsonl"), std::string::npos)
        << kept[0];
    const RecordFileContent content = readRecordFile(SavedGames::gamesFolder() + kept[0]);
    ASSERT_EQ(content.games.size(), 1u);
    EXPECT_TRUE(content.games[0].finished());
    EXPECT_EQ(content.games[0].setup.stake, 10);
    EXPECT_EQ(formatRecord(content.games[0]), formatRecord(journal.record()));
}

TEST_F(SavedGamesTest, AStateFileCutAnywhereInItsLastLineResumesFromItsLastWholeLine) {
    GameRecord record = simulatorRecord(simSetup(12, false, false, 4));
    // Half the events leave a game with no end, which loadState must report as Unfinished.
    record.events.resize(record.events.size() / 2);
    const std::string text = formatRecord(record);
    // Starts before the closing newline, so the result is the first byte of the last line.
    const std::size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
    // Unlike a cut, the final round with cut equal to the size leaves the file whole, and then no
    // event may be lost.
    for (std::size_t cut = lastStart; cut <= text.size(); ++cut) {
        writeState(text.substr(0, cut));
        const SavedGames::State state = SavedGames::loadState();
        ASSERT_EQ(state.kind, SavedGames::State::Unfinished) << "cut at " << cut;
        EXPECT_EQ(state.record.events.size(), record.events.size() - (cut == text.size() ? 0 : 1))
            << "cut at " << cut;
    }
}

TEST_F(SavedGamesTest, ADamagedStateFileIsMovedAsideWithALogLine) {
    const GameRecord record = simulatorRecord(simSetup(13));
    GameRecord half = record;
    half.events.resize(record.events.size() / 2);
    const auto firstOf = [&](const std::function<bool(const RecordEvent&)>& match) {
        for (std::size_t i = 0; i < half.events.size(); ++i)
            if (match(half.events[i])) return i;
        // Falls back to 0, the deal's index, if nothing matches.
        return std::size_t{0};
    };
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    GameRecord notHeld = half;
    const std::size_t play =
        firstOf([](const RecordEvent& e) { return e.kind == Kind::Play && e.seat == 2; });
    // Seat 2 is made to play the first card dealt to seat 1, which is not in its own hand.
    notHeld.events[play].card = notHeld.events[0].hands[1][0];
    GameRecord reseeded = half;
    reseeded.events[0].srand += 1;
    GameRecord swapped = half;
    // Seat 0's first card and seat 3's thirteenth change places. The deal still has 52 different
    // cards, so the fault shows only against the deal its srand gives.
    std::swap(swapped.events[0].hands[0][0], swapped.events[0].hands[3][12]);
    const std::vector<Case> cases = {
        {"not JSON", "this is no game\n", "is damaged at line 1"},
        {"a card not in its hand", formatRecord(notHeld), "parts from the game"},
        {"a deal that is not its srand's", formatRecord(reseeded), "parts from the game at line 2"},
        {"a hand swapped", formatRecord(swapped), "parts from the game at line 2"},
        {"two games", formatRecord(half) + formatRecord(half), "more than one game"},
        {"no game", "\n", "holds no game"},
    };
    for (const Case& c : cases) {
        // Clears the file set aside by the case before, so the comparison below cannot read an old
        // one. Removing a file that does not exist is no error here.
        std::filesystem::remove(SavedGames::statePath() + ".broken");
        writeState(c.text);
        LogCapture log;
        const SavedGames::State state = SavedGames::loadState();
        EXPECT_EQ(state.kind, SavedGames::State::None) << c.what;
        EXPECT_FALSE(std::filesystem::exists(SavedGames::statePath())) << c.what;
        // The text is kept byte for byte under the new name, so nothing of the damaged game is
        // lost.
        EXPECT_EQ(TempFolder::read(SavedGames::statePath() + ".broken"), c.text) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
}

TEST_F(SavedGamesTest, TheNewestThousandGamesAreKept) {
    const std::string games = SavedGames::gamesFolder();
    for (int i = 0; i < 1003; ++i) {
        // Names are a minute apart and alternate between finished and unfinished, so pruning has
        // to go by age and not by ending.
        const std::string name = SavedGames::archiveName(std::time_t{1700000000} + i * 60, 7, i % 2 == 0);
        std::ofstream(games + name) << "x";
    }
    SavedGames::pruneGames();
    std::vector<std::string> kept = keptGames();
    ASSERT_EQ(kept.size(), 1000u);
    // Names begin with date and time in fixed width, so sorting them as text sorts them by age.
    std::sort(kept.begin(), kept.end());
    // Of 1,003 games the three oldest, 0 to 2, are gone. Number 3 is now the oldest, and as 3 is
    // odd its name is of the unfinished kind.
    EXPECT_EQ(kept.front(), SavedGames::archiveName(std::time_t{1700000000} + 3 * 60, 7, false));
    // 1700000000 is 22:13:20 on 14 November 2023 in UTC, so names do not follow the local time
    // zone.
    EXPECT_EQ(SavedGames::archiveName(std::time_t{1700000000}, 42, true), "20231114-221320-42.jsonl");
}

TEST_F(SavedGamesTest, AGameGivenUpIsKeptMarkedUnfinished) {
    GameRecord record = simulatorRecord(simSetup(14));
    record.events.resize(40);
    GameJournal journal(record.setup);
    // Taking up a game writes the setup and all 40 events at once, without waiting for a new
    // event.
    journal.resume(record.events);
    EXPECT_EQ(TempFolder::read(SavedGames::statePath()), formatRecord(record));
    // The argument is the number of events to keep, not the number to drop.
    journal.truncate(30);
    record.events.resize(30);
    EXPECT_EQ(TempFolder::read(SavedGames::statePath()), formatRecord(record)) << "an undo rewrites the file";
    journal.abandon();
    EXPECT_FALSE(std::filesystem::exists(SavedGames::statePath()));
    const std::vector<std::string> kept = keptGames();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0].find("-unfinished.jsonl"), std::string::npos);
}

}  // namespace
