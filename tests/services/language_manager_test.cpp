/*
 * Checks the loading of JSON text files, key lookup, switching between English and Arabic, and the
 * fonts of each language. The stored Language number selects the file, setLanguageFile loads it
 * through the engine's search paths, and getString4Key answers from the loaded document. A failed
 * load keeps the earlier document, so the failure tests first load a good file and then look for
 * its texts. One fixture uses small files in a temporary folder, the other the files in the assets
 * folder.
 */
#include "services/language_manager.h"

#include <rapidjson/document.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "services_test.h"

namespace {

class LanguageManagerTest : public ServicesTest {
  protected:
    // Prepares the files but loads nothing, so a test can still replace a file or the stored
    // language before the first load.
    void SetUp() override {
        ServicesTest::SetUp();
        savedPaths = engine::FileUtils::searchPaths();
        engine::FileUtils::setSearchPaths({resources.path()});
        // Holds a repeated key, a value that is a number, and a key spelt like the text of r_yes,
        // all for the lookup tests.
        write("en.json", R"({"english": "English", "arabic": "Arabic", "r_yes": "Yes", "twice": "first", )"
                         R"("twice": "second", "number": 5, "Yes": "capital"})");
        write("ar.json", R"({"english": "English", "arabic": "العربية", "r_yes": "نعم"})");
    }
    void TearDown() override {
        engine::FileUtils::setSearchPaths(savedPaths);
        ServicesTest::TearDown();
    }
    // Binary mode keeps the bytes as given, invalid UTF-8 included. An existing file is replaced,
    // and the temporary stream closes it before the call returns, so a load may follow at once.
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(resources.file(name), std::ios::binary) << content;
    }

    TempFolder resources;
    std::vector<std::string> savedPaths;
};

TEST_F(LanguageManagerTest, AFreshInstallIsInEnglish) {
    LanguageManager::setLanguageFile();
    EXPECT_EQ(LanguageManager::currentLanguageId, 0);
    EXPECT_STREQ(LanguageManager::getCurrentLanguageCode(), "en");
    EXPECT_EQ(LanguageManager::getCurrentLanguage(), 0);
    EXPECT_EQ(getString4Key("r_yes"), "Yes");
    EXPECT_EQ(LanguageManager::getLanguageName(), "English");
}

TEST_F(LanguageManagerTest, LookupsCompareKeysExactlyAndTakeTheFirstOfADuplicate) {
    LanguageManager::setLanguageFile();
    // Near misses must find nothing: "yes" differs from "Yes" in case, "r_ye" is only the start of
    // a key, and the last one has a space at its end.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"r_yes", "Yes"}, {"twice", "first"}, {"Yes", "capital"}, {"yes", ""}, {"r_ye", ""}, {"r_yes ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(getString4Key(c.key), c.text);
    }
}

TEST_F(LanguageManagerTest, AMissingOrNonTextKeyGivesEmptyTextAndALogLine) {
    LanguageManager::setLanguageFile();
    LogCapture log;
    EXPECT_EQ(getString4Key("no_such_key"), "");
    EXPECT_TRUE(log.contains("no_such_key"));
    EXPECT_EQ(getString4Key("number"), "");
    EXPECT_TRUE(log.contains("number"));
    EXPECT_EQ(getString4Key(nullptr), "");
}

TEST_F(LanguageManagerTest, SwitchingLanguageStoresItAndReloadsAtOnce) {
    LanguageManager::setLanguageFile();
    LanguageManager::setNextLanguage();
    EXPECT_EQ(engine::UserDefault::getInt("Language"), 1);
    EXPECT_EQ(getString4Key("r_yes"), "نعم");
    EXPECT_EQ(LanguageManager::getLanguageName(), "العربية");
    EXPECT_STREQ(LanguageManager::getCurrentLanguageCode(), "ar");
    // This number is not the stored one: Arabic is 1 in UserDefault and 12 here, so the two cannot
    // be exchanged.
    EXPECT_EQ(LanguageManager::getCurrentLanguage(), 12);

    LanguageManager::setNextLanguage();
    // The default of 9 tells a stored 0 from a missing entry, which would give 9.
    EXPECT_EQ(engine::UserDefault::getInt("Language", 9), 0);
    EXPECT_EQ(getString4Key("r_yes"), "Yes");
    EXPECT_EQ(LanguageManager::getLanguageName(), "English");
}

TEST_F(LanguageManagerTest, SetCurrentLanguageStoresAndLoads) {
    // No setLanguageFile comes before this, as the one call both stores the number and loads the
    // file.
    LanguageManager::setCurrentLanguage(1);
    EXPECT_EQ(engine::UserDefault::getInt("Language"), 1);
    EXPECT_EQ(getString4Key("r_yes"), "نعم");
}

TEST_F(LanguageManagerTest, AFileThatDoesNotParseKeepsThePreviousDocument) {
    LanguageManager::setLanguageFile();
    // Only strict JSON is accepted, so the trailing comma and the comment are refused although
    // lenient parsers take them. The array is valid JSON but has no keys to look up. Where a case
    // contains "Oui", still getting "Yes" proves that nothing of the broken file was taken over.
    const struct {
        const char* what;
        const char* content;
    } broken[] = {
        {"trailing comma", R"({"r_yes": "Oui",})"},
        {"comment", "{/* no */ \"r_yes\": \"Oui\"}"},
        {"truncated", R"({"r_yes": "Ou)"},
        {"not an object", R"(["r_yes", "Oui"])"},
        {"invalid UTF-8", "{\"r_yes\": \"\xff\xfe\"}"},
        {"empty", ""},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.what);
        write("ar.json", c.content);
        LogCapture log;
        LanguageManager::setNextLanguage();  // to the broken Arabic file
        EXPECT_TRUE(log.contains("Language file parsing error!"));
        EXPECT_EQ(getString4Key("r_yes"), "Yes");
        // The language number moves on even when the load fails, so a second step is needed before
        // the next case can switch to Arabic again.
        LanguageManager::setNextLanguage();  // back to English
    }
}

TEST_F(LanguageManagerTest, AMissingFileKeepsThePreviousDocument) {
    LanguageManager::setLanguageFile();
    std::filesystem::remove(resources.file("ar.json"));
    LogCapture log;
    LanguageManager::setNextLanguage();
    // A file that is not there is reported with the same words as one that does not parse.
    EXPECT_TRUE(log.contains("Language file parsing error!"));
    EXPECT_EQ(getString4Key("r_yes"), "Yes");
}

// Files that a damaged install or a hostile hand could leave where a language file belongs. Each is
// refused with exactly one log line, in bounded time and memory, and the texts loaded before stay.
TEST_F(LanguageManagerTest, HostileLanguageFilesAreRefusedWithOneLineAndKeepThePreviousTexts) {
    // A parser that calls itself once per level could run out of stack at such a depth, so the
    // load has to give up before that.
    const std::string deepArrays(300000, '[');
    const std::string deepInObject = "{\"r_yes\": " + std::string(300000, '[');
    std::string deepObjects;
    for (int i = 0; i < 200000; ++i) deepObjects += "{\"a\":";
    // The text and the 13 bytes around it make 1048589 bytes of valid JSON, so nothing but the
    // size can be the reason for refusing it.
    const std::string tooLarge = "{\"r_yes\": \"" + std::string(1024 * 1024, 'x') + "\"}";
    // The last three cases are about the kind of file. Opening a FIFO for reading normally blocks
    // until a writer comes, and /dev/zero has no end, so a loader must find out what it has before
    // it reads.
    const struct {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* reason;  // in the one log line
    } hostile[] = {
        {"300000 opening brackets", [&](const std::string& path) { std::ofstream(path) << deepArrays; },
         "parsing error"},
        {"deep arrays inside the object",
         [&](const std::string& path) { std::ofstream(path) << deepInObject; }, "parsing error"},
        {"deep objects", [&](const std::string& path) { std::ofstream(path) << deepObjects; },
         "parsing error"},
        {"over 1 MB", [&](const std::string& path) { std::ofstream(path) << tooLarge; }, "larger than"},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a regular file"},
        {"a device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "not a regular file"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "not a regular file"},
    };
    LanguageManager::setLanguageFile();
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.what);
        // The name may still hold the FIFO, link or folder of the case before, which writing could
        // not replace. remove takes away a link itself rather than its target, and also an empty
        // folder.
        std::filesystem::remove(resources.file("ar.json"));
        c.make(resources.file("ar.json"));
        // Set directly, because the number is still 1 after the previous case and a step would
        // lead to English.
        engine::UserDefault::setInt("Language", 1);
        LogCapture log;
        LanguageManager::setLanguageFile();
        // The message looks at the first line only when there is one, since this check can also
        // fail with no lines at all.
        ASSERT_EQ(log.lines().size(), 1u) << (log.lines().empty() ? "" : log.lines()[0]);
        EXPECT_TRUE(log.contains("Language file parsing error!"));
        EXPECT_TRUE(log.contains(c.reason)) << log.lines()[0];
        EXPECT_EQ(getString4Key("r_yes"), "Yes");
    }
}

TEST_F(LanguageManagerTest, ManyEntriesThatAreNotTextAreReportedInOneLine) {
    std::string content = R"({"r_yes": "Yes")";
    // Adds "bad0": [0] up to "bad4999": [4999]. Each entry is valid JSON, so the file loads, but
    // none of them is a text.
    for (int i = 0; i < 5000; ++i)
        content += ",\"bad" + std::to_string(i) + "\": [" + std::to_string(i) + "]";
    write("en.json", content + "}");
    LogCapture log;
    LanguageManager::setLanguageFile();
    // However many entries are wrong, the log gets one line with their count, the file name and a
    // key as an example.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("5000 entries of en.json are not text"));
    EXPECT_TRUE(log.contains("bad0"));
    EXPECT_EQ(getString4Key("r_yes"), "Yes");
}

TEST_F(LanguageManagerTest, AnUnknownStoredLanguageIsEnglish) {
    // 12 stands for Arabic in getCurrentLanguage but is no stored number, so it counts as unknown
    // here too.
    for (const int stored : {2, -1, 12, 1000}) {
        SCOPED_TRACE(stored);
        engine::UserDefault::setInt("Language", stored);
        LanguageManager::setLanguageFile();
        EXPECT_EQ(LanguageManager::currentLanguageId, 0);
        EXPECT_STREQ(LanguageManager::getCurrentLanguageCode(), "en");
        EXPECT_EQ(getString4Key("r_yes"), "Yes");
        // The step starts from English, not from the unknown number: a stored 1000 becomes 1, not
        // 1001.
        LanguageManager::setNextLanguage();
        EXPECT_EQ(engine::UserDefault::getInt("Language"), 1);
    }
}

TEST_F(LanguageManagerTest, FontsFollowTheLanguageAtTheMomentOfTheCall) {
    const char* english[] = {"fonts/Lobster-Regular.ttf", "fonts/Vollkorn-SemiboldItalic.ttf",
                             "fonts/Vollkorn-MediumItalic.ttf", "fonts/Vollkorn-BoldItalic.ttf"};
    const char* arabic[] = {"fonts/Hacen Beirut Lt X3.ttf", "fonts/Hacen Beirut.ttf",
                            "fonts/Hacen Beirut Md.ttf", "fonts/Hacen Beirut Hd.ttf"};
    LanguageManager::setLanguageFile();
    // The same index gives another font after the switch, so a caller that keeps the returned name
    // would go on using the old language's font.
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(getFont(i), english[i]);
    LanguageManager::setNextLanguage();
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(getFont(i), arabic[i]);
    // An index outside 0 to 3 falls back to the first font, here that of Arabic.
    EXPECT_STREQ(getFont(4), arabic[0]);
    EXPECT_STREQ(getFont(-1), arabic[0]);
}

// The language files and fonts that the build gathers into the assets folder.
class ShippedLanguageFiles : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        savedPaths = engine::FileUtils::searchPaths();
        // The assets folder is the only search path, so a file missing from it cannot be found
        // elsewhere.
        engine::FileUtils::setSearchPaths({TRIX_TEST_ASSETS_DIR});
    }
    void TearDown() override {
        engine::FileUtils::setSearchPaths(savedPaths);
        ServicesTest::TearDown();
    }
    std::vector<std::string> savedPaths;
};

// The tests below look for just these keys by name; a key left out here could be absent from one
// language without a failure.
const char* const kKeysTheAppAsksFor[] = {
    "arabic",
    "auth",
    "auth_failure",
    "bid",
    "complex_partner",
    "complex_single",
    "double",
    "english",
    "game_speed",
    "help",
    "help_content",
    "kingdom_partner",
    "kingdom_single",
    "language",
    "last_round",
    "leave_game",
    "lose",
    "more_than_100p",
    "music",
    "name",
    "notifications",
    "partner",
    "pass",
    "play_favourite",
    "player1",
    "player2",
    "player3",
    "points",
    "r_continue",
    "r_fast",
    "r_help",
    "r_leave_game",
    "r_log_out",
    "r_no",
    "r_play_offline",
    "r_retry",
    "r_share",
    "r_slow",
    "r_top_10",
    "r_yes",
    "rank",
    "score",
    "score_sheet",
    "settings",
    "single",
    "streak",
    "them",
    "top_10",
    "total",
    "total_result",
    "us",
    "win",
    "you",
    "you_lose",
    "you_want",
    "you_win",
};

TEST_F(ShippedLanguageFiles, BothHoldEveryKeyOnceWithARealText) {
    for (const char* file : {"en.json", "ar.json"}) {
        SCOPED_TRACE(file);
        const auto text = engine::FileUtils::getStringFromFile(file);
        ASSERT_TRUE(text.has_value());
        rapidjson::Document document;
        // Parsed here rather than through LanguageManager, whose lookups take the first of a
        // repeated key and so would hide the second. RapidJSON keeps repeated members, and the
        // flag makes it refuse invalid UTF-8.
        document.Parse<rapidjson::kParseValidateEncodingFlag>(text->c_str(), text->size());
        ASSERT_FALSE(document.HasParseError());
        ASSERT_TRUE(document.IsObject());
        std::multiset<std::string> keys;
        for (const auto& member : document.GetObject()) {
            keys.insert(member.name.GetString());
            // Applies to every member, whether listed above or not. IsString has to come first,
            // because GetStringLength may only be called on a string.
            EXPECT_TRUE(member.value.IsString() && member.value.GetStringLength() > 0)
                << member.name.GetString();
        }
        for (const char* key : kKeysTheAppAsksFor) EXPECT_EQ(keys.count(key), 1u) << key;
    }
}

TEST_F(ShippedLanguageFiles, TheArabicFileIsArabicAndTheHelpExplainsTheContracts) {
    LanguageManager::setLanguageFile();
    // Read before the switch below, after which the same key gives the Arabic help.
    const std::string englishHelp = getString4Key("help_content");
    for (const char* topic : {"King of Hearts", "Queens", "Diamonds", "Lotosh", "Trix", "Complex", "double",
                              "partner", "kingdom"}) {
        EXPECT_NE(englishHelp.find(topic), std::string::npos) << topic;
    }
    LanguageManager::setNextLanguage();
    for (const char* key : kKeysTheAppAsksFor) {
        if (std::string(key) == "english") continue;  // a language's name is written in that language
        const std::string text = getString4Key(key);
        // Arabic letters are U+0600..U+06FF, two-byte UTF-8 sequences starting with 0xD8..0xDB.
        const bool hasArabic = text.find_first_of("\xD8\xD9\xDA\xDB") != std::string::npos;
        // One Arabic letter is enough, so a text may also hold digits or Latin words. The bytes
        // searched for cannot turn up inside another character, since UTF-8 continuation bytes run
        // from 0x80 to 0xBF.
        EXPECT_TRUE(hasArabic) << key << ": " << text;
    }
}

TEST_F(ShippedLanguageFiles, EveryFontOfBothLanguagesIsThere) {
    for (const int language : {0, 1}) {
        // getFont follows the current language, so the language has to be set before its fonts are
        // asked for.
        LanguageManager::setCurrentLanguage(language);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(getFont(i));
            const auto data = engine::FileUtils::getDataFromFile(getFont(i));
            ASSERT_TRUE(data.has_value());
            // Checked before the first four bytes are copied, because a shorter file would be read
            // past its end.
            ASSERT_GE(data->size(), 4u);
            // TrueType (00 01 00 00) or OpenType with CFF outlines ("OTTO").
            const std::string magic(data->begin(), data->begin() + 4);
            // The length of 4 is needed because the first signature begins with a NUL; without it
            // the string would be empty.
            EXPECT_TRUE(magic == std::string("\0\1\0\0", 4) || magic == "OTTO");
        }
    }
}

}  // namespace
