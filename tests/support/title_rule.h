#pragma once
// Where a dialog's title stands against the thin blue rule its panel draws under it. Tests capture
// the dialog twice, with its title shown and hidden: the rule is found in the frame without the
// title, the title's ink (descenders included) where the two frames differ.
//
//   const engine::FrameImage with = director.captureFrame();
//   title->setVisible(false); director.stepFrame();
//   const engine::FrameImage without = director.captureFrame();
//   const float rule = test::ruleTopBelow(without, design, title->getPosition(), 200);
//   EXPECT_GE(test::inkBottom(with, without, design, *title), rule + 3);

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/gfx/frame_image.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/label.h"

namespace test {

// The top edge (design units, y up) of the first rule-blue row below `from`, scanned straight down
// at from.x over `depth` units; NaN when there is none. The rule is the title blue laid thinly over
// the off-white panel: clearly bluer than it is red.
inline float ruleTopBelow(const engine::FrameImage& frame, engine::Size design, engine::Vec2 from,
                          float depth) {
    for (float y = from.y; y > from.y - depth; y -= 0.5f) {
        const engine::Color3B c = frame.pixelAtDesign({from.x, y}, design);
        if (c.b > 150 && c.b - c.r > 60) return y;
    }
    return std::numeric_limits<float>::quiet_NaN();
}

// The lowest point (design units, y up) of a label's ink: the lowest row inside its text box, a
// little widened, where the frame drawn with it differs from the frame drawn without it. NaN when
// nothing differs. The label's parents are taken as unscaled.
inline float inkBottom(const engine::FrameImage& with, const engine::FrameImage& without, engine::Size design,
                       const engine::Label& label) {
    const engine::Size content = label.getContentSize();
    const engine::Vec2 centre = label.convertToWorldSpace({content.width / 2, content.height / 2});
    const float halfWidth = label.getTextSize().width * label.getScaleX() / 2 + 8;
    const float halfHeight = label.getTextSize().height * label.getScaleY() / 2 + 8;
    for (float y = centre.y - halfHeight; y < centre.y + halfHeight; y += 0.5f) {
        for (float x = centre.x - halfWidth; x < centre.x + halfWidth; x += 0.5f) {
            const engine::Color3B a = with.pixelAtDesign({x, y}, design);
            const engine::Color3B b = without.pixelAtDesign({x, y}, design);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) return y;
        }
    }
    return std::numeric_limits<float>::quiet_NaN();
}

// The top of a label's text box in world units (the font's whole ascent), parents taken as unscaled.
inline float textTop(const engine::Label& label) {
    const engine::Size content = label.getContentSize();
    const engine::Vec2 centre = label.convertToWorldSpace({content.width / 2, content.height / 2});
    return centre.y + label.getTextSize().height * label.getScaleY() / 2;
}

}  // namespace test
