// A sprite-sheet property list of any content: it parses or is refused, and every frame kept has a
// finite rectangle of no negative size.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/gfx/sprite_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto sheet =
        engine::SpriteSheet::parse(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (!sheet) {
        if (problem.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (const engine::SpriteSheetFrame& frame : sheet->frames) {
        const engine::Rect& r = frame.rect;
        if (!std::isfinite(r.origin.x) || !std::isfinite(r.origin.y) || !std::isfinite(r.size.width) ||
            !std::isfinite(r.size.height) || r.size.width < 0 || r.size.height < 0) {
            __builtin_trap();
        }
    }
    return 0;
}
