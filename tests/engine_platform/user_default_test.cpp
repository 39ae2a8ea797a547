#include "engine/platform/user_default.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/log_lines.h"
#include "support/temp_folder.h"

namespace {

using engine::UserDefault;

class UserDefaultTest : public testing::Test {
  protected:
    void SetUp() override { UserDefault::setFolder(folder.path()); }

    void writeSettingsFile(const std::string& content) const {
        std::ofstream(UserDefault::filePath(), std::ios::binary) << content;
    }

    TempFolder folder;
};

TEST_F(UserDefaultTest, MissingKeysReadAsFalseZeroAndEmpty) {
    EXPECT_FALSE(UserDefault::getBool("isMute"));
    EXPECT_EQ(UserDefault::getInt("Language"), 0);
    EXPECT_EQ(UserDefault::getString("userid"), "");
    EXPECT_TRUE(UserDefault::getBool("absent", true));
    EXPECT_EQ(UserDefault::getInt("absent", 7), 7);
}

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    UserDefault::setBool("isMute", true);
    UserDefault::setInt("Language", 1);
    UserDefault::setInt("negative", -42);
    UserDefault::setString("userid", "user \"7\"\nwith ünïcode");
    UserDefault::setString("empty", "");
    UserDefault::reload();

    EXPECT_TRUE(UserDefault::getBool("isMute"));
    EXPECT_EQ(UserDefault::getInt("Language"), 1);
    EXPECT_EQ(UserDefault::getInt("negative"), -42);
    EXPECT_EQ(UserDefault::getString("userid"), "user \"7\"\nwith ünïcode");
    EXPECT_EQ(UserDefault::getString("empty", "default"), "");
}

TEST_F(UserDefaultTest, OverwritingKeepsOnlyTheLastValue) {
    UserDefault::setInt("Language", 1);
    UserDefault::setInt("Language", 0);
    UserDefault::setBool("isMute", true);
    UserDefault::setBool("isMute", false);
    UserDefault::reload();
    EXPECT_EQ(UserDefault::getInt("Language", 5), 0);
    EXPECT_FALSE(UserDefault::getBool("isMute", true));
}

TEST_F(UserDefaultTest, AValueOfAnotherTypeReadsAsTheDefault) {
    UserDefault::setString("Language", "1");
    UserDefault::setInt("isMute", 1);
    EXPECT_EQ(UserDefault::getInt("Language"), 0);
    EXPECT_FALSE(UserDefault::getBool("isMute"));
}

TEST_F(UserDefaultTest, DamagedFilesReadAsEmptyWithALogLine) {
    UserDefault::setInt("Language", 1);
    UserDefault::setString("userid", "abc");
    const std::string good = TempFolder::read(UserDefault::filePath());
    ASSERT_GT(good.size(), 4u);

    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12)},
        {"not an object", "[1, 2, 3]"},
        {"invalid UTF-8", "{\"userid\": \"\xc3\x28\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettingsFile(c.content);
        UserDefault::reload();
        LogLines log;
        EXPECT_EQ(UserDefault::getInt("Language"), 0);
        EXPECT_EQ(UserDefault::getString("userid"), "");
        EXPECT_TRUE(log.contains("UserDefault:")) << "no log line for a damaged file";
    }
}

TEST_F(UserDefaultTest, ADamagedFileIsReplacedByTheNextSave) {
    writeSettingsFile("{\"Language\": 1,");
    UserDefault::reload();
    UserDefault::setBool("isMute", true);
    UserDefault::reload();
    EXPECT_TRUE(UserDefault::getBool("isMute"));
}

TEST_F(UserDefaultTest, ACrashDuringASaveLeavesThePreviousContent) {
    UserDefault::setInt("Language", 1);
    UserDefault::setString("userid", "first");
    // What a crash after writing half of the temporary file leaves behind.
    std::ofstream(UserDefault::filePath() + ".tmp", std::ios::binary)
        << "{\"Language\": 0, \"userid\": \"sec";
    UserDefault::reload();
    EXPECT_EQ(UserDefault::getInt("Language"), 1);
    EXPECT_EQ(UserDefault::getString("userid"), "first");

    // And the next save still succeeds over the leftover.
    UserDefault::setString("userid", "second");
    UserDefault::reload();
    EXPECT_EQ(UserDefault::getString("userid"), "second");
}

TEST_F(UserDefaultTest, AnUnwritableFolderIsLoggedAndTheValueHoldsForThisRun) {
    std::ofstream(folder.file("blocker")) << "a file where the folder should be";
    UserDefault::setFolder(folder.file("blocker") + "/inner");
    LogLines log;
    UserDefault::setInt("Language", 1);
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_EQ(UserDefault::getInt("Language"), 1);
}

TEST(UserDefaultFolder, FollowsTheConfigFolderOfTheUser) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string keep = savedConfig ? savedConfig : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/config-here", 1);
    EXPECT_EQ(UserDefault::defaultFolder(), "/tmp/config-here/trix/");
    ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(UserDefault::defaultFolder(), std::string(home) + "/.config/trix/");
    }
    if (savedConfig) {
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
