/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, and moves it in and out of Java
 * strings. Towards Java, newJavaString decodes with utf16FromUtf8; from Java, utf8FromJavaString
 * copies the units with javaStringUnits and encodes them with utf8FromUtf16. The strict
 * utf8FromWellFormedUtf16 checks the surrogates first and then uses the same encoder. No state is
 * kept between calls.
 */
#include "jni/java_strings.h"

#include <vector>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Cuts the code point into groups of six bits, highest first, behind a lead byte that tells the
// length. U+20AC takes three bytes: E2, 82, AC. The value must not exceed U+10FFFF; this is not
// checked here.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// A code point past the basic plane is lowered by 0x10000 and the remaining 20 bits are split into
// two halves. U+1F600 leaves 0xF600, which gives D83D and DE00.
void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // The result never has more units than the input has bytes: a bad byte gives one unit and a
    // four-byte character gives two.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Stays 0 for a byte that cannot begin a character: a continuation byte, C0 and C1, which
        // could only start overlong forms, and F5 upwards.
        int length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        }
        // A sequence cut off by the end of the text is invalid. The test comes before the loop so
        // that no byte past the end is read.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        valid = valid && !(length == 3 && c < 0x800) && !(length == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
                !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            out.push_back(static_cast<char16_t>(kReplacement));
            // Only one byte is skipped, so a good character right after a broken lead is kept: E2
            // 41 gives U+FFFD and then A. A cut E2 82 gives two U+FFFD.
            ++i;
            continue;
        }
        appendUtf16(out, c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate counts as half of a pair only if a low one follows directly. D83D DE00
        // becomes 0x10000 + 0xF400 + 0x200 = U+1F600. Any other surrogate is replaced alone and
        // the next unit is read afresh.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            appendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = utf16FromUtf8(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // NewString takes the number of units, so a NUL inside the text does not end it.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> utf8FromWellFormedUtf16(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The low half of a proper pair is stepped over below, so one met here has no high half
        // before it.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return std::nullopt;
            ++i;
        }
    }
    // With every surrogate paired, the encoder has nothing to replace and the text comes through
    // unchanged.
    return utf8FromUtf16(text);
}

std::optional<std::u16string> javaStringUnits(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    // Copies the units into the string's own buffer, so there is nothing to release to the JVM
    // afterwards. An empty Java string gives an empty text, not nullopt.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return units;
}

std::optional<std::string> utf8FromJavaString(JNIEnv* env, jstring text) {
    const std::optional<std::u16string> units = javaStringUnits(env, text);
    if (!units) return std::nullopt;
    return utf8FromUtf16(*units);
}
