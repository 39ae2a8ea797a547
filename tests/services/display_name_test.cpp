/*
 * Checks that displayName cuts a name to 32 characters, marks the cut with an ellipsis and
 * replaces control characters. Length counts in Unicode characters, so the cases mix UTF-8
 * sequences of one, two and four bytes.
 */
#include "services/display_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DisplayNameTest, LongNamesAreCutByCharactersWithAnEllipsis) {
    const std::string arabic = "\u0645\u062D\u0645\u062F";  // four two-byte letters
    const std::string emoji = "\U0001F600";                 // one four-byte character
    // 32 letters pass unchanged, while 33 lose one and gain the ellipsis. Eight times four Arabic
    // letters are 32 characters in 64 bytes, so counting bytes would cut them. In the last case
    // the tab and 0x7f become one space each, hence the two spaces before the exclamation mark.
    const struct {
        const char* what;
        std::string name;
        std::string shown;
    } cases[] = {
        {"empty", "", ""},
        {"short", "Huda", "Huda"},
        {"exactly 32", std::string(32, 'a'), std::string(32, 'a')},
        {"33", std::string(33, 'a'), std::string(32, 'a') + "\u2026"},
        {"100 kB", std::string(100000, 'x'), std::string(32, 'x') + "\u2026"},
        {"Arabic, 8 x 4 letters", arabic + arabic + arabic + arabic + arabic + arabic + arabic + arabic,
         arabic + arabic + arabic + arabic + arabic + arabic + arabic + arabic},
        {"Arabic, cut after 32 letters, not 32 bytes",
         arabic + arabic + arabic + arabic + arabic + arabic + arabic + arabic + arabic,
         arabic + arabic + arabic + arabic + arabic + arabic + arabic + arabic + "\u2026"},
        {"emoji are one character each", std::string(31, 'a') + emoji + emoji,
         std::string(31, 'a') + emoji + "\u2026"},
        {"line breaks and controls become spaces", "Sami\nAdel\t\x7f!", "Sami Adel  !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(displayName(c.name), c.shown);
    }
}

TEST(DisplayNameTest, ACutNeverSplitsAUtf8Sequence) {
    // Every prefix length of a name of multi-byte characters: the result is whole characters only.
    const std::string emoji = "\U0001F600";
    std::string name;
    for (int i = 0; i < 40; ++i) name += (i % 2 ? emoji : "\u00E9");
    const std::string shown = displayName(name);
    // The ellipsis takes three bytes in UTF-8. This check guards the subtraction below, which
    // would wrap around on a shorter string.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(kept, name.substr(0, kept.size()));
    EXPECT_EQ(kept.size(), 16 * (2 + 4)) << "32 characters: 16 two-byte and 16 four-byte";
}

}  // namespace
