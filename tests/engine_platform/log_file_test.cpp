/*
 * Writes logs through LogFile, then reads the raw file back from disk and compares its text and
 * size. The tests cover appending across two openings, cutting an oversized file both while
 * writing and on opening, and a path that cannot be opened. In the first test a closing brace
 * destroys one LogFile before the same path is opened again, which plays the part of a restart.
 */
#include "engine/platform/log_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using engine::LogFile;
using engine::LogLevel;

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LogFileTest, AppendsStampedLinesAndCreatesItsFolder) {
    TempFolder folder;
    const std::string path = folder.file("state/trix/trix.log");
    {
        auto file = LogFile::open(path);
        ASSERT_TRUE(file);
        file->write(LogLevel::Info, "first");
        file->write(LogLevel::Error, "second");
    }
    {
        auto file = LogFile::open(path);
        ASSERT_TRUE(file);
        file->write(LogLevel::Warn, "after a restart");
    }
    const auto lines = linesOf(path);
    ASSERT_EQ(lines.size(), 3u);
    // "YYYY-MM-DD HH:MM:SS L text"
    EXPECT_EQ(lines[0].substr(19), " I first");
    EXPECT_EQ(lines[1].substr(19), " E second");
    EXPECT_EQ(lines[2].substr(19), " W after a restart");
}

TEST(LogFileTest, GrowingPastTheLimitKeepsTheNewestWholeLines) {
    TempFolder folder;
    const std::string path = folder.file("trix.log");
    // With stamps and newlines the 200 lines come to 290 + 2700 + 3100 = 6090 bytes, so the limit
    // of 2000 is passed during the loop.
    auto file = LogFile::open(path, 2000, 500);
    ASSERT_TRUE(file);
    for (int i = 0; i < 200; ++i) file->write(LogLevel::Info, "line " + std::to_string(i));
    const auto lines = linesOf(path);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(TempFolder::read(path).size(), 2000u);
    // The newest line is there, every line is whole, and the kept lines are consecutive.
    EXPECT_EQ(lines.back().substr(19), " I line 199");
    // -1 means no line was seen yet: the first kept number depends on where the cut fell, so only
    // the steps after it are checked.
    int expected = -1;
    for (const std::string& line : lines) {
        ASSERT_EQ(line.substr(19, 8), " I line ") << line;
        const int number = std::stoi(line.substr(27));
        if (expected >= 0) {
            EXPECT_EQ(number, expected);
        }
        expected = number + 1;
    }
}

TEST(LogFileTest, AnOversizedFileIsCutWhenOpened) {
    TempFolder folder;
    const std::string path = folder.file("trix.log");
    {
        std::ofstream out(path);
        for (int i = 0; i < 1000; ++i) out << "old line " << i << "\n";
    }
    // The 12890 bytes written above exceed 4000, so opening alone must cut the file to at most 100
    // bytes, room for seven whole lines of 13.
    auto file = LogFile::open(path, 4000, 100);
    ASSERT_TRUE(file);
    const auto lines = linesOf(path);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(TempFolder::read(path).size(), 100u);
    EXPECT_EQ(lines.front().rfind("old line ", 0), 0u) << "a torn first line was kept: " << lines.front();
    EXPECT_EQ(lines.back(), "old line 999");
}

TEST(LogFileTest, AFileThatCannotBeOpenedGivesNoLog) {
    TempFolder folder;
    // A regular file stands where the folder would have to be, so the log's folder cannot be
    // created.
    std::ofstream(folder.file("not-a-folder")) << "x";
    EXPECT_FALSE(LogFile::open(folder.file("not-a-folder/trix.log")));
}

}  // namespace
