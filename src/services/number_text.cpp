#include "services/number_text.h"

#include "services/language_manager.h"

namespace {

bool arabic() {
    return LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
}

// U+0660 ARABIC-INDIC DIGIT ZERO .. U+0669 in UTF-8: D9 A0 .. D9 A9.
void appendArabicDigit(std::string& out, char digit) {
    out += '\xD9';
    out += static_cast<char>(0xA0 + (digit - '0'));
}

}  // namespace

std::string localDigits(const std::string& text) {
    if (!arabic()) return text;
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            appendArabicDigit(out, c);
        } else {
            out += c;
        }
    }
    return out;
}

std::string localNumber(long long value) {
    const bool negative = value < 0;
    // The magnitude as unsigned, so the smallest value has one too.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = localDigits(std::to_string(magnitude));
    if (!negative) return digits;
    return arabic() ? "\u200F-" + digits : "-" + digits;
}
