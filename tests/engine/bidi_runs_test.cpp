#include "engine/gfx/bidi_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A run as text, so a failure shows which words went where: "<" marks right to left.
struct ExpectedRun {
    std::string text;
    bool rightToLeft;
    bool operator==(const ExpectedRun&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ExpectedRun& run) {
    return out << (run.rightToLeft ? "<" : ">") << "[" << run.text << "]";
}

std::vector<ExpectedRun> describe(const std::string& text, const std::vector<BidiRun>& runs) {
    std::vector<ExpectedRun> result;
    for (const BidiRun& run : runs)
        result.push_back({text.substr(run.begin, run.size()), run.isRightToLeft()});
    return result;
}

struct BidiCase {
    const char* name;
    std::string text;
    bool rightToLeft;                 // the paragraph direction found
    std::vector<ExpectedRun> visual;  // left to right on screen
};

class BidiRunsTable : public ::testing::TestWithParam<BidiCase> {};

TEST_P(BidiRunsTable, GivesTheRunsInScreenOrder) {
    const BidiCase& c = GetParam();
    EXPECT_EQ(BidiRuns::startsRightToLeft(c.text), c.rightToLeft);
    const BidiRuns bidi(c.text, BidiRuns::startsRightToLeft(c.text));
    const std::vector<BidiRun> runs = bidi.visualRuns();
    EXPECT_EQ(describe(c.text, runs), c.visual);
    // Every byte is in exactly one run.
    std::size_t covered = 0;
    for (const BidiRun& run : runs) covered += run.size();
    EXPECT_EQ(covered, c.text.size());
}

// أفضل ١٠ لاعبين = "top 10 players"; النقاط = "the points"; مرحبا = "hello"; كلمة = "word".
INSTANTIATE_TEST_SUITE_P(
    Texts, BidiRunsTable,
    ::testing::Values(
        BidiCase{"PureArabic", "مرحبا بكم", true, {{"مرحبا بكم", true}}},
        BidiCase{"PureEnglish", "Hello there", false, {{"Hello there", false}}},
        // The digits keep their order; the words around them swap sides.
        BidiCase{
            "ArabicIndicDigits", "أفضل ١٠ لاعبين", true, {{" لاعبين", true}, {"١٠", false}, {"أفضل ", true}}},
        BidiCase{"EuropeanDigitsAfterAColon", "النقاط: 120", true, {{"120", false}, {"النقاط: ", true}}},
        BidiCase{
            "LatinNameInArabic", "مرحبا Adam كيف", true, {{" كيف", true}, {"Adam", false}, {"مرحبا ", true}}},
        BidiCase{"ArabicWordInEnglish",
                 "The word كلمة here",
                 false,
                 {{"The word ", false}, {"كلمة", true}, {" here", false}}},
        BidiCase{"TwoArabicWordsInEnglishReadRightToLeft",
                 "Say مرحبا بكم now",
                 false,
                 {{"Say ", false}, {"مرحبا بكم", true}, {" now", false}}},
        BidiCase{"Empty", "", false, {}}, BidiCase{"OnlyEuropeanDigits", "2024", false, {{"2024", false}}},
        BidiCase{"OnlyArabicIndicDigits", "١٠", false, {{"١٠", false}}},
        BidiCase{"OnlySpaces", "   ", false, {{"   ", false}}},
        BidiCase{"DigitsFirstThenArabic", "10 لاعبين", true, {{" لاعبين", true}, {"10", false}}}),
    [](const ::testing::TestParamInfo<BidiCase>& param) { return std::string(param.param.name); });

TEST(BidiRuns, EachLineOfAParagraphIsOrderedOnItsOwn) {
    // Wrapped after "أفضل ١٠": the first line holds the title's start, the second the rest.
    const std::string text = "أفضل ١٠ لاعبين اليوم";
    const BidiRuns bidi(text, true);
    const std::size_t cut = text.find(" لاعبين") + 1;  // the second line starts at "لاعبين"
    EXPECT_EQ(describe(text, bidi.visualRuns(0, cut)),
              (std::vector<ExpectedRun>{{" ", true}, {"١٠", false}, {"أفضل ", true}}));
    EXPECT_EQ(describe(text, bidi.visualRuns(cut, text.size())),
              (std::vector<ExpectedRun>{{"لاعبين اليوم", true}}));
}

TEST(BidiRuns, TrailingSpacesOfALineTakeTheParagraphLevel) {
    // In an Arabic paragraph the space after an English word belongs to the paragraph, so it does
    // not sit between the word and its letters.
    const std::string text = "مرحبا Adam ";
    const BidiRuns bidi(text, true);
    EXPECT_EQ(describe(text, bidi.visualRuns()),
              (std::vector<ExpectedRun>{{" ", true}, {"Adam", false}, {"مرحبا ", true}}));
}

TEST(BidiRuns, AForcedDirectionIsKept) {
    // A text with no letter of its own laid out inside an Arabic label.
    const BidiRuns bidi("12 - 7", true);
    EXPECT_TRUE(bidi.isRightToLeft());
    EXPECT_EQ(describe("12 - 7", bidi.visualRuns()),
              (std::vector<ExpectedRun>{{"7", false}, {" - ", true}, {"12", false}}));
}

TEST(BidiRuns, InvalidBytesStayInARunAndNeverSplitACharacter) {
    struct Case {
        std::string text;
        std::u32string codePoints;
    };
    for (const Case& c : {Case{"a\xFF"
                               "b",
                               U"a\uFFFDb"},
                          Case{"\xD8", U"\uFFFD"}, Case{"\xC0\xAF", U"\uFFFD\uFFFD"},
                          Case{"\xE2\x82\xAC", U"\u20AC"}, Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}}) {
        EXPECT_EQ(BidiRuns::codePoints(c.text), c.codePoints);
        const BidiRuns bidi(c.text, false);
        std::size_t covered = 0;
        for (const BidiRun& run : bidi.visualRuns()) covered += run.size();
        EXPECT_EQ(covered, c.text.size());
    }
    // A range that ends inside a character leaves that character out rather than cutting it.
    const std::string word = "كلمة";
    const BidiRuns bidi(word, true);
    const std::vector<BidiRun> runs = bidi.visualRuns(0, 3);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].size(), 2u);
}

}  // namespace
}  // namespace engine
