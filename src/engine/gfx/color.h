/*
 * Holds colours as plain 8-bit channels that can be built at compile time and compare channel by
 * channel. Both types start as white, and Color4B as opaque, so a default tint changes nothing.
 */
#pragma once
// Colours of the node tree: an RGB tint (255, 255, 255 = none) and an RGBA fill.
//
//   label->setColor(engine::Color3B(15, 115, 195));
//   auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B red() { return {255, 0, 0}; }
    static constexpr Color3B green() { return {0, 255, 0}; }
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Adds an alpha to a tint: Color3B::red() with 128 gives (255, 0, 0, 128), half see-through
    // when blended.
    constexpr Color4B(Color3B rgb, std::uint8_t alpha) : r(rgb.r), g(rgb.g), b(rgb.b), a(alpha) {}
    constexpr bool operator==(const Color4B&) const = default;
};

}  // namespace engine
