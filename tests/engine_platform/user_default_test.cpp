/*
 * Exercises the settings store through its static functions against a real file in a temporary
 * folder. The store is shared by the whole process, so the fixture points it at a new folder
 * before each test, and reload() plays the part of a restart by making the store forget what it
 * holds in memory. Several tests start a LogCapture after reload() and expect the line after the
 * first get, so they count on the file being read by that get. Tests that need missing permissions
 * or a second running copy fork a child and learn its result from the exit status.
 */
#include "engine/platform/user_default.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using engine::UserDefault;

// gtest builds a new fixture for each test, so each one gets its own folder and starts without a
// settings file.
class UserDefaultTest : public testing::Test {
  protected:
    void SetUp() override { UserDefault::setFolder(folder.path()); }

    // Writes raw bytes behind the store's back. Call reload() afterwards, or the store may go on
    // answering from memory.
    void writeSettingsFile(const std::string& content) const {
        std::ofstream(UserDefault::filePath(), std::ios::binary) << content;
    }

    TempFolder folder;
};

// Runs check in a child process that cannot read files it does not own (as root: the user nobody),
// and returns its exit status: 0 when every check held, else the number of the first that failed.
int inUnprivilegedChild(const std::function<int()>& check) {
    // The child has to end in _exit: returning from here would carry on with the test in a second
    // process and run the fixture's cleanup there too.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is given up first, because after setuid the process no longer has the right to
        // change it. Status 100 tells a failed switch of user apart from a failed check.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 101 stands for a child that did not exit by itself, for instance one killed by a signal.
    // Checks should therefore return numbers below 100.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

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
    // The default differs from the stored value on purpose: an empty string that was saved must
    // not be mistaken for a missing key.
    EXPECT_EQ(UserDefault::getString("empty", "default"), "");
}

TEST_F(UserDefaultTest, OverwritingKeepsOnlyTheLastValue) {
    UserDefault::setInt("Language", 1);
    UserDefault::setInt("Language", 0);
    UserDefault::setBool("isMute", true);
    UserDefault::setBool("isMute", false);
    UserDefault::reload();
    // Both defaults differ from the last values, so a key that was lost altogether would show up
    // here as well.
    EXPECT_EQ(UserDefault::getInt("Language", 5), 0);
    EXPECT_FALSE(UserDefault::getBool("isMute", true));
}

TEST_F(UserDefaultTest, AValueOfAnotherTypeReadsAsTheDefault) {
    UserDefault::setString("Language", "1");
    // Nothing is converted between types: the text "1" does not read as the number 1, nor the
    // number 1 as true.
    UserDefault::setInt("isMute", 1);
    EXPECT_EQ(UserDefault::getInt("Language"), 0);
    EXPECT_FALSE(UserDefault::getBool("isMute"));
}

TEST_F(UserDefaultTest, DamagedFilesReadAsEmptyWithALogLine) {
    UserDefault::setInt("Language", 1);
    UserDefault::setString("userid", "abc");
    // A file the store wrote itself is the base of the truncated case, so half of it is a real
    // beginning of a settings file that breaks off.
    const std::string good = TempFolder::read(UserDefault::filePath());
    ASSERT_GT(good.size(), 4u);

    // The garbage holds NUL bytes, so its length is given. In the last case C3 opens a two-byte
    // UTF-8 sequence, but 28 is not a valid second byte, while the JSON around it is well formed.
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
        LogCapture log;
        EXPECT_EQ(UserDefault::getInt("Language"), 0);
        EXPECT_EQ(UserDefault::getString("userid"), "");
        EXPECT_TRUE(log.contains("UserDefault:")) << "no log line for a damaged file";
    }
}

// Damaged content may be overwritten, unlike a file that could not be read at all: here the text
// was seen and held nothing usable, so the next save starts a new document.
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
    // Reading must look at the settings file alone. If the half-written temporary file were picked
    // up, Language would not be 1 and userid would not be "first".
    UserDefault::reload();
    EXPECT_EQ(UserDefault::getInt("Language"), 1);
    EXPECT_EQ(UserDefault::getString("userid"), "first");

    // And the next save still succeeds over the leftover.
    UserDefault::setString("userid", "second");
    UserDefault::reload();
    EXPECT_EQ(UserDefault::getString("userid"), "second");
}

TEST_F(UserDefaultTest, AFailedSaveIsLoggedAndTheValueHoldsForThisRun) {
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);  // nobody but root may write here
    // Root ignores the permission bits, so the check has to run as another user. The result
    // travels as an exit status because a gtest failure recorded in the child would not reach this
    // process.
    const int status = inUnprivilegedChild([] {
        LogCapture log;
        UserDefault::setInt("Language", 1);
        if (!log.contains("cannot write")) return 1;
        if (UserDefault::getInt("Language") != 1) return 2;
        return 0;
    });
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(status, 0) << "1: no log line, 2: the value did not hold for the run";
}

// What a file that cannot be taken as settings does: it reads as empty, says why in one line, and
// stays as it is on disk for the whole run (a setting changed meanwhile holds for the run only).
struct RefusedFile {
    const char* what;
    // Puts the obstacle at the settings path, which the test has emptied just before.
    std::function<void(const std::string& path)> make;
    const char* logged;
};

TEST_F(UserDefaultTest, AFileThatCannotBeReadIsRefusedWithOneLineAndNeverOverwritten) {
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that does not
    // look at the file type first would hang here. The big file is valid JSON with 2 << 20 =
    // 2097152 filler characters, so only its size speaks against it. The link to itself fails
    // while the path is being resolved.
    const RefusedFile cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a regular file"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "not a regular file"},
        {"over 1 MB",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary)
                 << "{\"Language\": 1, \"pad\": \"" << std::string(2 << 20, 'x') << "\"}";
         },
         "larger than"},
        {"a link to itself", [](const std::string& path) { std::filesystem::create_symlink(path, path); },
         "cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(UserDefault::filePath());
        c.make(UserDefault::filePath());
        // symlink_status looks at the link itself. Following the self-link would fail and give no
        // type to compare with after the saves.
        const auto typeBefore = std::filesystem::symlink_status(UserDefault::filePath()).type();
        UserDefault::reload();
        LogCapture log;
        EXPECT_EQ(UserDefault::getInt("Language"), 0);
        EXPECT_EQ(log.count("UserDefault:"), 1) << "one line for the refused file";
        EXPECT_TRUE(log.contains(c.logged));

        // Both changes are held in memory while their saves are refused. The two refusals together
        // may add one line at most, so a long run does not fill the log with the same complaint.
        UserDefault::setInt("Language", 2);
        UserDefault::setBool("isMute", true);
        EXPECT_EQ(UserDefault::getInt("Language"), 2) << "the value holds for this run";
        EXPECT_EQ(std::filesystem::symlink_status(UserDefault::filePath()).type(), typeBefore)
            << "the refused file was replaced";
        EXPECT_LE(log.count("UserDefault:"), 2) << "at most one more line for the refused saves";
    }
}

TEST_F(UserDefaultTest, AnUnreadableFileIsNotTakenForAFirstRunAndIsNeverOverwritten) {
    UserDefault::setInt("Language", 1);
    UserDefault::setString("userid", "local-7");
    UserDefault::setBool("isLogined", true);
    const std::string before = TempFolder::read(UserDefault::filePath());
    ASSERT_EQ(::chmod(UserDefault::filePath().c_str(), 0), 0);
    // Replacing a file by renaming another over it needs write permission on the folder, not on
    // the file. With a closed folder the file would survive for the wrong reason.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);  // the child could replace the file

    const int status = inUnprivilegedChild([] {
        LogCapture log;
        // The child inherits the values its parent had in memory. Without this reload it would
        // answer from them and not try the unreadable file.
        UserDefault::reload();
        if (UserDefault::getInt("Language") != 0) return 1;
        if (!log.contains("cannot read")) return 2;
        UserDefault::setBool("isMute", true);
        UserDefault::setString("userid", "");
        if (!UserDefault::getBool("isMute")) return 3;
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: read as settings, 2: no log line, 3: the value did not hold for the run";
    ::chmod(UserDefault::filePath().c_str(), 0600);
    EXPECT_EQ(TempFolder::read(UserDefault::filePath()), before) << "the unreadable file was overwritten";
}

// A parser that calls itself for each level would use up the stack on these texts. Two of them are
// properly closed, so depth alone has to be caught, and each case may cost a single log line.
TEST_F(UserDefaultTest, DeeplyNestedTextIsDamagedNotACrash) {
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"300000 open brackets", std::string(300000, '[')},
        {"nested arrays, closed", std::string(200000, '[') + std::string(200000, ']')},
        {"nested objects",
         [] {
             std::string text;
             for (int i = 0; i < 100000; ++i) text += "{\"a\":";
             return text;
         }()},
        {"a deep value beside a good one",
         "{\"Language\": 1, \"deep\": " + std::string(200000, '[') + std::string(200000, ']') + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettingsFile(c.content);
        UserDefault::reload();
        LogCapture log;
        EXPECT_FALSE(UserDefault::getBool("isMute"));
        EXPECT_EQ(log.count("UserDefault:"), 1);
    }
    // No reload follows the loop, so this still asks about the last case, where only the deep
    // member is dropped.
    EXPECT_EQ(UserDefault::getInt("Language"), 1) << "the good value beside the deep one is kept";
}

TEST_F(UserDefaultTest, BadMembersAreDroppedOneByOneWithOneSummaryLine) {
    std::string text = "{\"Language\": 1, \"userid\": \"local-3\"";
    // The log must give 505 dropped members: 500 lists, then ratio, big, nothing, latin1 and the
    // key that is not UTF-8. The number in big does not fit a 32-bit int. isMute comes last to
    // show that reading goes on after bad members.
    for (int i = 0; i < 500; ++i) text += ", \"list" + std::to_string(i) + "\": [" + std::to_string(i) + "]";
    text += ", \"ratio\": 0.5, \"big\": 99999999999, \"nothing\": null, \"latin1\": \"caf\xe9\"";
    text += ", \"caf\xe9\": true, \"isMute\": true}";
    writeSettingsFile(text);
    UserDefault::reload();
    LogCapture log;
    EXPECT_EQ(UserDefault::getInt("Language"), 1);
    EXPECT_EQ(UserDefault::getString("userid"), "local-3");
    EXPECT_TRUE(UserDefault::getBool("isMute"));
    EXPECT_EQ(UserDefault::getString("latin1", "dropped"), "dropped");
    EXPECT_EQ(log.count("UserDefault:"), 1) << "one line for all the dropped members";
    EXPECT_TRUE(log.contains("505"));
}

TEST_F(UserDefaultTest, AValueThatIsNotUtf8IsRefusedAndTheOthersSurviveARestart) {
    UserDefault::setInt("Language", 1);
    UserDefault::setString("userphoto", "/home/user/pictures/me.png");
    LogCapture log;
    // E9 followed by a slash is not valid UTF-8. The set is refused before the old value is
    // touched, and the bad key two lines later brings the second log line.
    UserDefault::setString("userphoto", "/home/caf\xe9/me.png");
    UserDefault::setString("\xff", "key not UTF-8");
    EXPECT_EQ(log.count("not UTF-8"), 2);
    EXPECT_EQ(UserDefault::getString("userphoto"), "/home/user/pictures/me.png") << "the value is unchanged";

    UserDefault::reload();
    EXPECT_EQ(UserDefault::getInt("Language"), 1);
    EXPECT_EQ(UserDefault::getString("userphoto"), "/home/user/pictures/me.png");
}

TEST_F(UserDefaultTest, ParseDocumentTellsWhatItKeptAndWhy) {
    const struct {
        const char* what;
        std::string text;
        std::size_t kept;
        bool damaged;
        int skipped;
    } cases[] = {
        {"empty object", "{}", 0, false, 0},
        {"three values", R"({"a": true, "b": -3, "c": "x"})", 3, false, 0},
        {"a NUL inside a string", "{\"a\": \"x\\u0000y\"}", 1, false, 0},
        {"a lone surrogate", R"({"a": "\udc00", "b": 1})", 1, false, 1},
        {"not an object", "[]", 0, true, 0},
        {"empty text", "", 0, true, 0},
        {"trailing garbage", "{} x", 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UserDefault::Document document = UserDefault::parseDocument(c.text);
        EXPECT_EQ(document.values.size(), c.kept);
        EXPECT_EQ(!document.error.empty(), c.damaged);
        EXPECT_EQ(document.skipped, c.skipped);
    }
    // The length 3 is needed on the expected side, where a plain literal would end after the x.
    // The value must hold the NUL and the y behind it.
    EXPECT_EQ(std::get<std::string>(UserDefault::parseDocument("{\"a\": \"x\\u0000y\"}").values.at("a")),
              std::string("x\0y", 3));
}

TEST_F(UserDefaultTest, TwoCopiesSavingAtOnceLoseNoChangeOfEither) {
    constexpr int kSaves = 150;
    UserDefault::setInt("Language", 1);
    // From the fork on each process has its own memory, which starts with Language alone. A save
    // that wrote out just that memory would erase the other's keys, so each save has to take in
    // what the other has put into the file meanwhile.
    const pid_t child = ::fork();
    if (child == 0) {
        for (int i = 0; i < kSaves; ++i) UserDefault::setInt("child" + std::to_string(i), i);
        ::_exit(0);
    }
    for (int i = 0; i < kSaves; ++i) UserDefault::setInt("parent" + std::to_string(i), i);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    UserDefault::reload();
    LogCapture log;
    EXPECT_EQ(UserDefault::getInt("Language"), 1);
    int missing = 0;
    for (int i = 0; i < kSaves; ++i) {
        // Each comparison adds 1 for a wrong or lost key. -1 cannot be a saved value, since those
        // run from 0 to 149.
        missing += UserDefault::getInt("child" + std::to_string(i), -1) != i;
        missing += UserDefault::getInt("parent" + std::to_string(i), -1) != i;
    }
    EXPECT_EQ(missing, 0) << "changes of one copy were undone by the other";
    EXPECT_FALSE(log.contains("damaged"));
    // The lock file may stay, but a temporary file still here would mean that a save did not
    // finish its replacement.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "settings.json" || name == "settings.json.lock") << name << " was left behind";
    }
}

TEST(UserDefaultFolder, FollowsTheConfigFolderOfTheUser) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because setenv may invalidate the pointer from getenv. Later savedConfig
    // only tells whether the variable was set, so that an unset one is removed again and not left
    // empty.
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
