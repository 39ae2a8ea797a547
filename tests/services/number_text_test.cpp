#include "services/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/gfx/bidi_runs.h"
#include "services/language_manager.h"
#include "support/service_state.h"

namespace {

class NumberTextTest : public ::testing::Test {
  protected:
    void TearDown() override { LanguageManager::setCurrentLanguage(0); }
    static void useArabic() { LanguageManager::setCurrentLanguage(1); }
};

TEST_F(NumberTextTest, EnglishKeepsLatinDigitsAndAPlainMinus) {
    LanguageManager::setCurrentLanguage(0);
    EXPECT_EQ(localNumber(0), "0");
    EXPECT_EQ(localNumber(150), "150");
    EXPECT_EQ(localNumber(-50), "-50");
    EXPECT_EQ(localNumber(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(localDigits("P1: 0042"), "P1: 0042");
}

TEST_F(NumberTextTest, ArabicWritesArabicIndicDigits) {
    useArabic();
    EXPECT_EQ(localNumber(0), "\u0660");
    EXPECT_EQ(localNumber(150), "\u0661\u0665\u0660");
    EXPECT_EQ(localNumber(1234567890), "\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669\u0660");
    EXPECT_EQ(localNumber(-50), "\u200F-\u0665\u0660");
    EXPECT_EQ(localDigits("P1: 0042"), "P\u0661: \u0660\u0660\u0664\u0662");
}

// Where the minus of "-50" shows in Arabic: the runs on screen, left to right.
std::string visualText(const std::string& text) {
    const engine::BidiRuns bidi(text, engine::BidiRuns::startsRightToLeft(text));
    std::string shown;
    for (const engine::BidiRun& run : bidi.visualRuns()) {
        std::string part = text.substr(run.begin, run.size());
        if (run.isRightToLeft()) {
            // Reverse by characters: the minus and the mark are one byte or three, the digits two.
            std::string reversed;
            for (std::size_t i = 0; i < part.size();) {
                std::size_t length = 1;
                const auto lead = static_cast<unsigned char>(part[i]);
                if (lead >= 0xE0) {
                    length = 3;
                } else if (lead >= 0xC0) {
                    length = 2;
                }
                reversed.insert(0, part.substr(i, length));
                i += length;
            }
            part = reversed;
        }
        shown += part;
    }
    std::string withoutMarks;
    for (std::size_t at = 0; at < shown.size();) {
        if (shown.compare(at, 3, "\u200F") == 0) {
            at += 3;
        } else {
            withoutMarks += shown[at++];
        }
    }
    return withoutMarks;
}

TEST_F(NumberTextTest, TheArabicMinusStandsOnTheSameSideAloneAndInsideArabicText) {
    useArabic();
    const std::string fifty = "\u0665\u0660";
    // Alone (the score sheet) and after an Arabic word (a seat's score): the digits read left to
    // right and the minus is on their right both times.
    EXPECT_EQ(visualText(localNumber(-50)), fifty + "-");
    const std::string score = "\u0627\u0644\u0646\u062A\u064A\u062C\u0629";  // "النتيجة"
    const std::string shown = visualText(score + ": " + localNumber(-50));
    EXPECT_EQ(shown.substr(0, fifty.size() + 1), fifty + "-") << "the number leads the line on its left";
}

}  // namespace
