/*
 * Chooses a font file from the letters in a text and the current language. Outside Arabic, or once
 * an Arabic letter is found, getFont decides; in Arabic, a text whose letters are all from other
 * scripts gets the English face at the same index.
 */
#include "shell/text_font.h"

#include "services/language_manager.h"

namespace {
constexpr const char* kEnglishFonts[4] = {"fonts/Lobster-Regular.ttf", "fonts/Vollkorn-SemiboldItalic.ttf",
                                          "fonts/Vollkorn-MediumItalic.ttf", "fonts/Vollkorn-BoldItalic.ttf"};

// UTF-8 lead bytes 0xD8..0xDB start the Arabic block U+0600..U+06FF.
bool hasArabicLetters(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // UTF-8 continuation bytes end at 0xBF, so a match is a real lead byte; one is enough for
        // a mixed text to count as Arabic.
        if (byte >= 0xD8 && byte <= 0xDB) return true;
    }
    return false;
}
}  // namespace

const char* fontForText(const std::string& text, int index) {
    // Also keeps the index within the four entries of kEnglishFonts.
    if (index < 0 || index > 3) index = 0;
    if (LanguageManager::getCurrentLanguage() != LanguageManager::kArabicCode || hasArabicLetters(text)) {
        return getFont(index);
    }
    bool hasLetters = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up count as letters, so "é" takes the English face while "12/05" does
        // not.
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0x80) hasLetters = true;
    }
    // Digits and punctuation alone render in the Arabic faces too.
    return hasLetters ? kEnglishFonts[index] : getFont(index);
}
