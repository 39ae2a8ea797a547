#pragma once
// Where the design area lies on the window: scaled evenly (the same scale on both axes, so
// circles stay round and text keeps its strokes) as large as fits, and centred; what is left of the
// window on two sides is the letterbox. Pure arithmetic, shared by drawing and by touches.
//
//   const Viewport view = Viewport::fit({1280, 800}, 800, 600);   // scale 0.625, bars of 50 px
//   const Vec2 pixel = view.designToPixel({640, 400});            // (400, 300)

#include "engine/gfx/geometry.h"

namespace engine {

struct Viewport {
    float scale = 1.0f;    // window pixels per design unit
    float offsetX = 0.0f;  // pixels from the window's left edge to the design area's
    float offsetY = 0.0f;  // pixels from the window's top edge to the design area's
    float designHeight = 0.0f;

    // The largest evenly scaled design area that fits in width × height pixels, centred.
    static Viewport fit(Size design, int width, int height);

    // Design units (origin lower left, y up) to window pixels (origin top left, y down), and back.
    [[nodiscard]] Vec2 designToPixel(Vec2 design) const {
        return {offsetX + design.x * scale, offsetY + (designHeight - design.y) * scale};
    }
    [[nodiscard]] Vec2 pixelToDesign(Vec2 pixel) const {
        return {(pixel.x - offsetX) / scale, designHeight - (pixel.y - offsetY) / scale};
    }
};

inline Viewport Viewport::fit(Size design, int width, int height) {
    Viewport view;
    view.designHeight = design.height;
    if (width <= 0 || height <= 0 || design.width <= 0 || design.height <= 0) return view;
    const float sx = static_cast<float>(width) / design.width;
    const float sy = static_cast<float>(height) / design.height;
    view.scale = sx < sy ? sx : sy;
    view.offsetX = (static_cast<float>(width) - design.width * view.scale) / 2;
    view.offsetY = (static_cast<float>(height) - design.height * view.scale) / 2;
    return view;
}

}  // namespace engine
