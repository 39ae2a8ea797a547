// Latin names and fixed English lines keep a face that has their letters when the app is in Arabic.

#include "shell/text_font.h"

#include "services/language_manager.h"
#include "shell_test_support.h"

namespace shell_test {
namespace {

class TextFontTest : public ShellTest {};

TEST_F(TextFontTest, TextWithoutArabicLettersTakesTheEnglishFaceInArabic) {
    struct Case {
        int language;
        const char* text;
        int index;
        const char* font;  // null: the current language's getFont(index)
    };
    const Case cases[] = {
        {1, "Layla", 0, "fonts/Lobster-Regular.ttf"},
        {1, "Google Signin failed.", 2, "fonts/Vollkorn-MediumItalic.ttf"},
        {1, "2024-05-01", 1, nullptr},
        {1, "\xd9\x84\xd9\x8a\xd9\x84\xd9\x89", 0, nullptr},  // an Arabic name
        {1, "Nour \xd9\x86\xd9\x88\xd8\xb1", 0, nullptr},     // mixed: the Arabic face
        {0, "Layla", 3, nullptr},
        {1, "Layla", 9, "fonts/Lobster-Regular.ttf"},  // a role outside the table is role 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setLanguage(c.language);
        const std::string expected = c.font ? c.font : getFont(c.index > 3 ? 0 : c.index);
        EXPECT_EQ(fontForText(c.text, c.index), expected);
    }
}

}  // namespace
}  // namespace shell_test
