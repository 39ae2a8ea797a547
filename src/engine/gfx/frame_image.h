#pragma once
// A frame read back from the window: RGB bytes, rows from the top. Tests look at pixels with it.
//
//   engine::FrameImage frame = director.captureFrame();
//   engine::Color3B centre = frame.pixelAtDesign({640, 400}, director.getDesignSize());

#include <cstdint>
#include <vector>

#include "engine/gfx/color.h"
#include "engine/gfx/geometry.h"

namespace engine {

struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3

    [[nodiscard]] bool empty() const { return rgb.empty(); }
    // Pixel at column x, row y from the top; black outside.
    [[nodiscard]] Color3B pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return Color3B::black();
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    // Pixel under a point in design units (origin lower left).
    [[nodiscard]] Color3B pixelAtDesign(Vec2 p, Size design) const {
        const int x = static_cast<int>(p.x * static_cast<float>(width) / design.width);
        const int y = static_cast<int>((design.height - p.y) * static_cast<float>(height) / design.height);
        return pixel(x, y);
    }
};

}  // namespace engine
