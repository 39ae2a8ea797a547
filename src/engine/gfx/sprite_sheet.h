#pragma once
// The content of a sprite-sheet property list, parsed on its own without touching any texture, so
// the cache stays simple and the parser can be tried on any bytes.
//
//   std::string problem;
//   if (auto sheet = engine::SpriteSheet::parse(xmlText, problem)) use(sheet->frames);

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/geometry.h"

namespace engine {

struct SpriteSheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
};

class SpriteSheet {
  public:
    // Sheets are a few kilobytes; a larger file is not read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1024} * 1024;

    // Null, with problem set, when the text is not XML or has no frames dict.
    [[nodiscard]] static std::optional<SpriteSheet> parse(std::string_view xml, std::string& problem);

    std::vector<SpriteSheetFrame> frames;
    // metadata/textureFileName, empty when the sheet names none.
    std::string textureFileName;
    // Frames whose rectangle is missing or unusable (not finite, negative size) are left out and
    // counted, so that the caller reports them in one line.
    std::size_t badFrames = 0;
    std::string firstBadFrame;
};

}  // namespace engine
