#pragma once
// Bidirectional layout of one paragraph of UTF-8 text (no line breaks in it), with GNU FriBidi:
// the embedding level of every character, and for any line of the paragraph the runs of equal level
// in the order they appear on screen, left to right. Knows nothing of fonts or drawing.
//
//   engine::BidiRuns bidi("النقاط: 120", engine::BidiRuns::startsRightToLeft(text));
//   for (const engine::BidiRun& run : bidi.visualRuns()) shape(text.substr(run.begin, run.size()),
//   run.isRightToLeft());
//
// The number "120" is its own left-to-right run inside the right-to-left Arabic, so it reads
// "120" and not "021".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BidiRun {
    std::size_t begin = 0;  // byte offsets into the paragraph
    std::size_t end = 0;
    int level = 0;  // odd: right to left
    [[nodiscard]] bool isRightToLeft() const { return level % 2 == 1; }
    [[nodiscard]] std::size_t size() const { return end - begin; }
    bool operator==(const BidiRun&) const = default;
};

class BidiRuns {
  public:
    // Whether a text's first strong character (a letter with a direction) is right to left, such as
    // an Arabic letter. A text without one (empty, digits, spaces) is left to right.
    [[nodiscard]] static bool startsRightToLeft(std::string_view utf8);
    // The code points of a text as this class reads them: an invalid byte becomes U+FFFD.
    [[nodiscard]] static std::u32string codePoints(std::string_view utf8);

    // Levels of the paragraph under the given paragraph direction. Invalid UTF-8 bytes count as one
    // neutral character each, so every byte belongs to a run.
    BidiRuns(std::string_view paragraph, bool rightToLeft);

    [[nodiscard]] bool isRightToLeft() const { return rightToLeft_; }
    // The runs of the bytes [begin, end) of the paragraph, one line of it, in visual order. The
    // line's trailing spaces take the paragraph's level. Both ends should fall on character starts;
    // a run never splits a character.
    [[nodiscard]] std::vector<BidiRun> visualRuns(std::size_t begin, std::size_t end) const;
    [[nodiscard]] std::vector<BidiRun> visualRuns() const { return visualRuns(0, size_); }

  private:
    struct Character {
        std::size_t begin;
        std::size_t end;
        int level;
        bool whitespace;
    };
    bool rightToLeft_;
    std::size_t size_;
    std::vector<Character> characters_;
};

}  // namespace engine
