#pragma once

#include <cairo.h>

namespace assetgen {

// An RGBA colour with components in 0..1, the unit cairo works in.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Colour rgb(int red, int green, int blue, double alpha = 1.0) {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha};
    }
    // Scales the colour towards black (factor < 1) keeping its alpha.
    constexpr Colour darker(double factor) const { return {r * factor, g * factor, b * factor, a}; }
    // Moves the colour towards white by amount (0..1) keeping its alpha.
    constexpr Colour lighter(double amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }

    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

// The palette every picture shares, so that the whole set reads as one style.
namespace palette {
inline constexpr Colour kFelt = Colour::rgb(22, 110, 58);
inline constexpr Colour kFeltDark = Colour::rgb(9, 62, 32);
inline constexpr Colour kCardCream = Colour::rgb(252, 248, 236);
inline constexpr Colour kCardEdge = Colour::rgb(160, 150, 130);
inline constexpr Colour kRedSuit = Colour::rgb(200, 28, 40);
inline constexpr Colour kBlackSuit = Colour::rgb(26, 26, 32);
// The four-colour deck: each at least 4.5:1 against the card's cream, and apart from each other and
// from the black of spades for red-blind, green-blind and blue-blind eyes as well (the red leans to
// orange and the green to teal, so that the red-green pair differs in lightness and hue both).
inline constexpr Colour kFourColourHearts = Colour::rgb(210, 30, 20);
inline constexpr Colour kFourColourDiamonds = Colour::rgb(20, 60, 220);
inline constexpr Colour kFourColourClubs = Colour::rgb(0, 125, 95);
inline constexpr Colour kPanel = Colour::rgb(250, 248, 242);
inline constexpr Colour kPanelEdge = Colour::rgb(214, 206, 190);
inline constexpr Colour kTextBlue = Colour::rgb(15, 115, 195);
inline constexpr Colour kTextGrey = Colour::rgb(59, 59, 59);
inline constexpr Colour kActionRed = Colour::rgb(214, 48, 49);
inline constexpr Colour kGold = Colour::rgb(232, 180, 40);
inline constexpr Colour kGoldDark = Colour::rgb(168, 118, 16);
inline constexpr Colour kNavy = Colour::rgb(24, 46, 94);
inline constexpr Colour kWhite = Colour::rgb(255, 255, 255);
inline constexpr Colour kSkin = Colour::rgb(246, 214, 178);
}  // namespace palette

}  // namespace assetgen
