/*
 * Runs isValidUtf8() over a table of well-formed and malformed byte strings.
 */
#include "engine/base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, WellFormedTextOnly) {
    const struct {
        const char* what;
        // A std::string carries its length, so the NUL case is not cut short. The limits are
        // tested from both sides: F4 8F BF BF is U+10FFFF, while F4 90 80 80 would be 0x110000. C0
        // AF hides a slash, 0x2F, in two bytes.
        std::string text;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ASCII", "local-1234", true},
        {"two, three and four bytes", "ñ العربية 😀", true},
        {"an embedded NUL", std::string("a\0b", 3), true},
        {"the last character", "\xF4\x8F\xBF\xBF", true},
        {"Latin-1", "caf\xE9", false},
        {"a lone continuation byte", "a\x80", false},
        {"a truncated sequence", "\xE2\x82", false},
        {"an overlong slash", "\xC0\xAF", false},
        {"an overlong three-byte form", "\xE0\x80\xAF", false},
        {"an encoded surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a byte never used", "\xFF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::isValidUtf8(c.text), c.valid);
    }
}

}  // namespace
