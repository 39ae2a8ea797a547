/*
 * Checks how FileUtils finds and reads resources through its search paths, and where it places the
 * writable and state folders. The fixture sets up two temporary folders with overlapping names, so
 * the search order shows in the contents returned. Search paths, folder overrides and environment
 * variables are shared by the whole process, so tests that change the paths or the environment
 * save the old values and put them back.
 */
#include "engine/platform/file_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using engine::FileUtils;

class FileUtilsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Taken before anything is changed, so that TearDown() can restore it.
        savedPaths = FileUtils::searchPaths();
        std::filesystem::create_directories(first.path() + "fonts");
        std::ofstream(first.file("en.json")) << "first";
        std::ofstream(second.file("en.json")) << "second";
        std::ofstream(second.file("ar.json")) << "only in second";
        std::ofstream(first.file("fonts/Hacen Beirut.ttf")) << "font";
        // The first folder keeps its trailing slash and the second loses it; lookups must join the
        // file name correctly in both forms.
        FileUtils::setSearchPaths({first.path(), second.path().substr(0, second.path().size() - 1)});
    }
    void TearDown() override { FileUtils::setSearchPaths(savedPaths); }

    std::vector<std::string> savedPaths;
    // The folders are deleted with the fixture object, after TearDown() has already taken them out
    // of the search paths.
    TempFolder first;
    TempFolder second;
};

// en.json exists in both folders and must come from the first; ar.json is found only by going on
// to the second.
TEST_F(FileUtilsTest, FindsResourcesInSearchOrder) {
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"en.json", first.file("en.json")},
        {"ar.json", second.file("ar.json")},
        {"fonts/Hacen Beirut.ttf", first.file("fonts/Hacen Beirut.ttf")},
        {"fonts", ""},  // a folder is not a resource
        {"missing.png", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileUtils::fullPathForFilename(c.name), c.expected);
    }
}

TEST_F(FileUtilsTest, ReadsWholeFilesByNameOrPath) {
    EXPECT_EQ(FileUtils::getStringFromFile("ar.json").value_or(""), "only in second");
    // A full path skips the search, though the same file name exists in two folders.
    EXPECT_EQ(FileUtils::getStringFromFile(first.file("en.json")).value_or(""), "first");
    const auto bytes = FileUtils::getDataFromFile("fonts/Hacen Beirut.ttf");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "font");
}

TEST_F(FileUtilsTest, AMissingFileIsNulloptWithALogLine) {
    LogCapture log;
    EXPECT_FALSE(FileUtils::getStringFromFile("nothing.json").has_value());
    EXPECT_FALSE(FileUtils::getDataFromFile("/no/such/file").has_value());
    // One line per failed read, for a searched name and an absolute path alike.
    EXPECT_EQ(log.count("not found"), 2);
}

TEST_F(FileUtilsTest, EmptyFilesReadAsEmpty) {
    // Opening the stream and closing it at once leaves a file of zero bytes.
    std::ofstream(first.file("empty.json"));
    const auto text = FileUtils::getStringFromFile("empty.json");
    // The optional separates an empty file, which holds an empty string, from a missing one, which
    // is nullopt.
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->empty());
}

TEST(FileUtilsWritable, IsCreatedWhenAskedForAndEndsWithASlash) {
    TempFolder root;
    // Neither data nor trix exists yet, so both levels have to be created.
    FileUtils::setWritablePath(root.file("data/trix"));
    const std::string path = FileUtils::getWritablePath();
    EXPECT_EQ(path, root.file("data/trix") + "/");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(FileUtilsWritable, DefaultFollowsTheDataFolderOfTheUser) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once because setenv() may invalidate the pointer from getenv(). Later, saved only
    // tells whether the variable was set.
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/tmp/data-here/", 1);
    // The variable's own trailing slash must not be doubled when trix/ is appended.
    EXPECT_EQ(FileUtils::defaultWritablePath(), "/tmp/data-here/trix/");
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(FileUtils::defaultWritablePath(), std::string(home) + "/.local/share/trix/");
    }
    if (saved) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

TEST(FileUtilsState, FollowsTheStateFolderOfTheUserAndIsCreated) {
    TempFolder root;
    const char* saved = std::getenv("XDG_STATE_HOME");
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_STATE_HOME", (root.path() + "state").c_str(), 1);
    const std::string path = FileUtils::getStatePath();
    EXPECT_EQ(path, root.file("state/trix") + "/");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // A folder set by a test wins over the environment.
    FileUtils::setStatePath(root.path() + "elsewhere");
    // A folder set explicitly is used as given: the trailing slash is added, but no trix folder.
    EXPECT_EQ(FileUtils::getStatePath(), root.file("elsewhere") + "/");
    FileUtils::setStatePath("");
    if (saved) {
        ::setenv("XDG_STATE_HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_STATE_HOME");
    }
}

}  // namespace
