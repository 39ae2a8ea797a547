/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions. Two of them are lenient and
 * put U+FFFD in place of malformed input, while the strict one returns no value for it. The tables
 * pair each input with its exact output, and the trace names the failing row.
 */
#include "jni/java_strings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(JavaStrings, Utf8AndUtf16RoundTrip) {
    // The explicit length of 10 keeps the NUL and the text after it; a plain literal would end at
    // the NUL.
    const std::string texts[] = {"", "plain", "ñandú", "العربية", "😀 emoji", std::string("nul\0inside", 10)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(utf8FromUtf16(utf16FromUtf8(text)), text);
    }
    // U+1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give D83D and its low ten, 0x200,
    // give DE00.
    EXPECT_EQ(utf16FromUtf8("😀"), u"\xD83D\xDE00");
}

TEST(JavaStrings, InvalidInputBecomesTheReplacementCharacter) {
    // In these rows each rejected byte yields its own U+FFFD, so the two bytes E2 82 give two and
    // the four-byte F4 90 80 80 gives four.
    const struct {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"lone continuation byte", "a\x80z", u"a\xFFFDz"},
        {"truncated sequence", "a\xE2\x82", u"a\xFFFD\xFFFD"},
        {"overlong slash", "\xC0\xAF", u"\xFFFD\xFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
    }
    EXPECT_EQ(utf8FromUtf16(u"a\xD800z"), "a\xEF\xBF\xBDz");
}

TEST(JavaStrings, OnlyWellFormedUtf16IsTakenUnchanged) {
    // U+FFFD is itself valid input, so finding it in the output cannot signal failure; the empty
    // optional does. One literal is split because the letter a would otherwise be read as another
    // hex digit of the escape.
    const struct {
        const char* what;
        std::u16string utf16;
        std::optional<std::string> utf8;
    } cases[] = {
        {"empty", u"", ""},
        {"a pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {"a NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"U+FFFD", u"\xFFFD", "\xEF\xBF\xBD"},
        {"a lone high surrogate at the end", u"a\xD83D", std::nullopt},
        {"a high surrogate before a letter",
         u"\xD83D"
         u"a",
         std::nullopt},
        {"a lone low surrogate", u"\xDE00", std::nullopt},
        {"a reversed pair", u"\xDE00\xD83D", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8FromWellFormedUtf16(c.utf16), c.utf8);
    }
}

}  // namespace
