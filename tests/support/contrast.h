#pragma once
// Text contrast as readers perceive it, from the relative luminance of sRGB colours: a label should
// stand at least 4.5 : 1 against what lies behind it. Tests read the background from a captured
// frame, just outside the label's text on its four sides.

#include <algorithm>
#include <cmath>

#include "engine/gfx/color.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"

namespace test {

inline double relativeLuminance(engine::Color3B c) {
    const auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double contrastRatio(engine::Color3B a, engine::Color3B b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of the label's colour against the frame 4 units outside its text, left,
// right, above and below its centre. The label's parents are taken as unscaled.
inline double contrastBehind(const engine::FrameImage& frame, engine::Size design,
                             const engine::Label& label) {
    const engine::Size content = label.getContentSize();
    const engine::Vec2 centre = label.convertToWorldSpace({content.width / 2, content.height / 2});
    const float halfWidth = label.getTextSize().width * label.getScaleX() / 2 + 4;
    const float halfHeight = label.getTextSize().height * label.getScaleY() / 2 + 4;
    const engine::Color3B text = label.getColor();
    double lowest = 21;
    for (const engine::Vec2 offset : {engine::Vec2(-halfWidth, 0), engine::Vec2(halfWidth, 0),
                                      engine::Vec2(0, halfHeight), engine::Vec2(0, -halfHeight)}) {
        lowest = std::min(lowest, contrastRatio(text, frame.pixelAtDesign(centre + offset, design)));
    }
    return lowest;
}

// The same, 3 units outside the letters' ink (the label's inkBounds) rather than its line box, for
// a label on a plate little taller than its letters (a button's title). NaN-free: a label without
// ink gives 21.
inline double contrastBesideInk(const engine::FrameImage& frame, engine::Size design,
                                const engine::Label& label) {
    const engine::Rect ink = label.inkBounds();
    if (ink.size.width <= 0 || ink.size.height <= 0) return 21;
    const engine::Vec2 low = label.convertToWorldSpace({ink.minX(), ink.minY()});
    const engine::Vec2 high = label.convertToWorldSpace({ink.maxX(), ink.maxY()});
    const engine::Vec2 mid((low.x + high.x) / 2, (low.y + high.y) / 2);
    const engine::Color3B text = label.getColor();
    double lowest = 21;
    for (const engine::Vec2 at : {engine::Vec2(low.x - 3, mid.y), engine::Vec2(high.x + 3, mid.y),
                                  engine::Vec2(mid.x, high.y + 3), engine::Vec2(mid.x, low.y - 3)}) {
        lowest = std::min(lowest, contrastRatio(text, frame.pixelAtDesign(at, design)));
    }
    return lowest;
}

}  // namespace test
