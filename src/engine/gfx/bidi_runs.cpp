/*
 * Splits a paragraph of UTF-8 into runs of one direction and puts them in screen order. The
 * constructor decodes the bytes, asks FriBidi for a level per character and keeps each level with
 * the character's byte range. visualRuns then works on those stored characters for one line at a
 * time, so a paragraph is resolved once however many lines it is broken into. All offsets handed
 * out are bytes of the paragraph, not character counts.
 */
#include "engine/gfx/bidi_runs.h"

#include <fribidi.h>

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads the character starting at byte i; returns its code point and sets the length in bytes.
char32_t decodeAt(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The length stays 1 on every path that returns kReplacement, so a bad sequence costs one byte
    // and the callers' loops always move forward.
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t expected = 0;
    char32_t c = 0;
    if ((lead & 0xE0u) == 0xC0u) {
        expected = 2;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
        expected = 3;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
        expected = 4;
        c = lead & 0x07u;
    } else {
        return kReplacement;
    }
    if (i + expected > text.size()) return kReplacement;
    for (std::size_t k = 1; k < expected; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) return kReplacement;
        c = (c << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by sequence length. The bytes C0 80 decode to 0, below the 0x80 a
    // two-byte form must reach, so C0 is replaced and 80 is then read by itself.
    if (c < kSmallest[expected] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
    length = expected;
    return c;
}

}  // namespace

std::u32string BidiRuns::codePoints(std::string_view utf8) {
    std::u32string result;
    for (std::size_t i = 0, length = 0; i < utf8.size(); i += length) result += decodeAt(utf8, i, length);
    return result;
}

bool BidiRuns::startsRightToLeft(std::string_view utf8) {
    for (std::size_t i = 0, length = 0; i < utf8.size(); i += length) {
        const FriBidiCharType type = fribidi_get_bidi_type(decodeAt(utf8, i, length));
        // Digits, spaces and punctuation are not letters here, so the loop passes over them until
        // a letter decides.
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

BidiRuns::BidiRuns(std::string_view paragraph, bool rightToLeft)
    : rightToLeft_(rightToLeft), size_(paragraph.size()) {
    std::vector<FriBidiChar> text;
    for (std::size_t i = 0, length = 0; i < paragraph.size(); i += length) {
        text.push_back(decodeAt(paragraph, i, length));
        characters_.push_back(Character{i, i + length, rightToLeft ? 1 : 0, false});
    }
    if (text.empty()) return;
    const auto count = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(text.data(), count, types.data());
    fribidi_get_bracket_types(text.data(), count, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // A failure (out of memory) leaves every character at the paragraph's level: one run.
    const bool resolved = fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count,
                                                              &direction, levels.data()) != 0;
    for (std::size_t k = 0; k < characters_.size(); ++k) {
        // Resolved levels lie between 0 and FriBidi's deepest, 125.
        if (resolved) characters_[k].level = static_cast<unsigned char>(levels[k]);
        // Segment separators such as the tab count as whitespace as well, so they too can fall
        // back to the paragraph's level at a line's end.
        characters_[k].whitespace = FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[k]) || types[k] == FRIBIDI_TYPE_SS;
    }
}

std::vector<BidiRun> BidiRuns::visualRuns(std::size_t begin, std::size_t end) const {
    end = std::min(end, size_);
    const int paragraphLevel = rightToLeft_ ? 1 : 0;
    std::vector<Character> line;
    for (const Character& c : characters_) {
        // A character that is cut by either end of the range is left out whole.
        if (c.begin >= begin && c.end <= end) line.push_back(c);
    }
    // Whitespace at the end of a line goes back to the paragraph's level.
    for (auto it = line.rbegin(); it != line.rend() && it->whitespace; ++it) it->level = paragraphLevel;

    std::vector<BidiRun> runs;
    for (const Character& c : line) {
        if (!runs.empty() && runs.back().level == c.level && runs.back().end == c.begin) {
            runs.back().end = c.end;
        } else {
            runs.push_back(BidiRun{c.begin, c.end, c.level});
        }
    }
    if (runs.empty()) return runs;
    // From the highest level down to the lowest odd one, reverse every stretch of runs at that
    // level or above.
    int highest = 0;
    // A start value above every possible level means that a line without an odd level skips the
    // reversal loop and stays in logical order.
    int lowestOdd = 1000;
    for (const BidiRun& run : runs) {
        highest = std::max(highest, run.level);
        if (run.level % 2 == 1) lowestOdd = std::min(lowestOdd, run.level);
    }
    // Runs A, B, C with levels 1, 2, 1: level 2 reverses B alone, which changes nothing, and level
    // 1 reverses all three, giving C, B, A. Only the order of runs changes; the bytes inside a run
    // stay in logical order, and the run's level tells the reader its direction.
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto it = runs.begin(); it != runs.end();) {
            if (it->level < level) {
                ++it;
                continue;
            }
            auto stretchEnd =
                std::find_if(it, runs.end(), [level](const BidiRun& r) { return r.level < level; });
            std::reverse(it, stretchEnd);
            it = stretchEnd;
        }
    }
    return runs;
}

}  // namespace engine
