// Reading records back: the simulator's lines read and written again byte for byte, a torn last
// line dropped at every cut, and damaged lines refused with their line number.

#include "record/record_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "record/record_format.h"
#include "record/sim_records.h"

namespace {

// Feeds the reader text from three sources, whole simulator logs, a line made by formatSetup and
// lines written by hand, and checks the games, the error and the torn-tail flag that come back.
// Valid text is proved by formatting the parsed record again and comparing strings, so reader and
// writer are tested against each other. The tests share no data: the fixture only lowers the log
// level to errors before each one.
class RecordReaderTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::setLogLevel(engine::LogLevel::Error); }
};

TEST_F(RecordReaderTest, TheSimulatorsLogIsWrittenAgainByteForByte) {
    // The setups reach different parts of the format: a plain game, a complex one with partners, a
    // partner game with training 16 and a random user, and one with training 2 where 0b1010 sets
    // bits 1 and 3 of the strong seats.
    for (const sim::GameSetup& setup :
         {simSetup(3), simSetup(4, true, true), simSetup(5, false, true, 16, true),
          simSetup(6, false, false, 2, false, 0b1010)}) {
        const std::string log = simulatorLog(setup);
        const RecordFileContent content = parseRecords(log);
        // A hard stop, as the lines below index games[0].
        ASSERT_FALSE(content.error) << content.error->line << ": " << content.error->message;
        ASSERT_EQ(content.games.size(), 1u);
        EXPECT_TRUE(content.games[0].finished());
        EXPECT_FALSE(content.tornTail);
        EXPECT_EQ(formatRecord(content.games[0]), log) << "seed " << setup.seed;
    }
}

TEST_F(RecordReaderTest, ADesktopGameLineKeepsItsMode) {
    RecordSetup setup;
    setup.seed = 1700000000;
    setup.user = "human";
    setup.stake = 20;
    // No mode value is set, so the "expert" looked for below is the one a fresh RecordSetup
    // carries.
    setup.hasMode = true;
    const std::string line = formatSetup(setup);
    EXPECT_NE(line.find("\"mode\":\"expert\""), std::string::npos) << line;
    const RecordFileContent content = parseRecords(line);
    ASSERT_EQ(content.games.size(), 1u);
    EXPECT_EQ(content.games[0].setup.stake, 20);
    EXPECT_EQ(content.games[0].setup.user, "human");
    // Comparing the formatted lines covers every field the line holds, not just the two checked
    // above.
    EXPECT_EQ(formatSetup(content.games[0].setup), line);
}

TEST_F(RecordReaderTest, ALastLineCutAtAnyByteIsDroppedAndTheWholeLinesRemain) {
    const std::string log = simulatorLog(simSetup(8, false, false, 2));
    // The search starts at size - 2 to step over the newline that ends the log, so it finds the
    // one before the last line. In "a\nbc\n", of size 5, it starts at 3, finds 1 and gives 2, the
    // index of 'b'.
    const std::size_t lastStart = log.rfind('\n', log.size() - 2) + 1;
    const RecordFileContent whole = parseRecords(log);
    ASSERT_EQ(whole.games.size(), 1u);
    const std::size_t eventCount = whole.games[0].events.size();
    // The cuts run from none of the last line to all of it but its newline.
    for (std::size_t cut = lastStart; cut < log.size(); ++cut) {
        const RecordFileContent content = parseRecords(std::string_view(log).substr(0, cut));
        ASSERT_FALSE(content.error) << "cut at " << cut;
        ASSERT_EQ(content.games.size(), 1u);
        // One event fewer holds even for the last cut, where the JSON is complete: without its
        // newline a line does not count as whole.
        EXPECT_EQ(content.games[0].events.size(), eventCount - 1) << "cut at " << cut;
        // A cut exactly at lastStart leaves text ending in a newline, so nothing is torn there.
        EXPECT_EQ(content.tornTail, cut != lastStart) << "cut at " << cut;
    }
}

TEST_F(RecordReaderTest, DamagedLinesAreRefusedWithTheirLineNumber) {
    const std::string game =
        "{\"event\":\"game\",\"game\":0,\"seed\":1,\"variant\":\"classic\",\"partner\":false,\"training\":0,"
        "\"user\":\"ai\"}\n";
    struct Case {
        const char* what;
        std::string text;
        int line;
    };
    const std::vector<Case> cases = {
        {"not JSON", game + "{\"event\":\"play\",\"seat\":1,\n", 2},
        {"not an object", game + "[1,2]\n", 2},
        {"no event", game + "{\"seat\":1}\n", 2},
        {"an unknown event", game + "{\"event\":\"cheat\",\"seat\":1}\n", 2},
        {"an event before the game", "{\"event\":\"pass\",\"seat\":1}\n", 1},
        {"a seat out of range", game + "{\"event\":\"pass\",\"seat\":4}\n", 2},
        {"a card that is no card", game + "{\"event\":\"play\",\"seat\":1,\"card\":\"1H\"}\n", 2},
        {"a contract that is none", game + "{\"event\":\"bid\",\"seat\":1,\"bid\":3}\n", 2},
        {"a hand of twelve", game + "{\"event\":\"deal\",\"deal\":0,\"srand\":1,\"hands\":[[],[],[],[]]}\n",
         2},
        {"a variant that is none",
         "{\"event\":\"game\",\"game\":0,\"seed\":1,\"variant\":\"x\",\"partner\":false,"
         "\"training\":0,\"user\":\"ai\"}\n",
         1},
        {"a mode that is none",
         "{\"event\":\"game\",\"game\":0,\"seed\":1,\"variant\":\"classic\",\"partner\":false,"
         "\"training\":0,\"user\":\"ai\",\"mode\":\"cheap\"}\n",
         1},
        {"seats of three",
         "{\"event\":\"game\",\"game\":0,\"seed\":1,\"variant\":\"classic\",\"partner\":false,"
         "\"training\":0,\"user\":\"ai\",\"seats\":[\"strong\",\"strong\",\"strong\"]}\n",
         1},
        {"a level that is none",
         "{\"event\":\"game\",\"game\":0,\"seed\":1,\"variant\":\"classic\",\"partner\":false,"
         "\"training\":0,\"user\":\"ai\",\"seats\":[\"standard\",\"genius\",\"strong\",\"strong\"]}\n",
         1},
        {"totals of three", game + "{\"event\":\"end\",\"totals\":[1,2,3],\"win\":true}\n", 2},
    };
    for (const Case& c : cases) {
        const RecordFileContent content = parseRecords(c.text);
        ASSERT_TRUE(content.error) << c.what;
        EXPECT_EQ(content.error->line, c.line) << c.what;
        EXPECT_FALSE(content.error->message.empty()) << c.what;
    }
}

TEST_F(RecordReaderTest, AFileThatCannotBeOpenedSaysSo) {
    const RecordFileContent content = readRecordFile("/nonexistent/trix/game.jsonl");
    ASSERT_TRUE(content.error);
    EXPECT_EQ(content.error->line, 0);
}

}  // namespace
