/*
 * Paints a court card's picture as two copies of one half-figure, the second turned upside down.
 * The frame is clipped and tinted first, then each half is drawn in a local box 56 units wide,
 * layer over layer: robe, collar, head, the object held at the left, and the suit mark. The part
 * painters share that box's fixed coordinates, with the figure's middle at x = 28, so moving one
 * part means moving those that meet it. Parts that reach the split line take its height as a
 * parameter, since it depends on the frame's proportions.
 */
#include "assetgen/court_figure.h"

#include <cmath>
#include <numbers>

#include "assetgen/shapes.h"

namespace assetgen {
namespace {

constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;
constexpr double kHalfW = 56;
// The figure itself (head, shoulders and robe) is drawn for a half this tall.
constexpr double kFigureH = 54;
// The drawing of one half is made in a box kHalfW wide; its height follows the frame. It is drawn
// a little taller than wide in proportion (kStretch), and the figure stands kHeadRoom of the extra
// height lower than the top, its robe reaching down to the split line.
constexpr double kStretch = 1.12;
// Share of the spare height that goes above the figure; the rest lengthens the robe below.
constexpr double kHeadRoom = 0.4;
constexpr Colour kInk = Colour::rgb(40, 30, 30);
constexpr Colour kHair = Colour::rgb(110, 62, 30);
constexpr Colour kBeard = Colour::rgb(150, 146, 140);
constexpr Colour kSilver = Colour::rgb(200, 204, 212);

// Stroking uses up the current path, so the next shape starts afresh.
void strokeInk(cairo_t* cr, double width = 0.8) {
    kInk.use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The fill keeps the path so that the same outline can be inked, and the ink goes on second
// because the fill would otherwise cover the inner half of the line.
void fillAndInk(cairo_t* cr, Colour colour, double width = 0.8) {
    colour.use(cr);
    cairo_fill_preserve(cr);
    strokeInk(cr, width);
}

// Adds a unit circle under a scaled transform. The transform is restored before anyone strokes the
// path, so the outline keeps an even width instead of being stretched with the ellipse; the path
// itself survives the restore.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Black suits in the standard deck, and spades in the four-colour one, wear a dark blue robe
// instead of their suit colour. Hearts, diamonds and four-colour clubs are dressed in a suit
// colour.
Colour robeColour(Suit suit, Deck deck) {
    constexpr Colour kDarkRobe = Colour::rgb(34, 40, 58);
    if (deck == Deck::Standard) return SuitShape::isRed(suit) ? palette::kRedSuit : kDarkRobe;
    return suit == Suit::Spades ? kDarkRobe : SuitShape::colour(suit, deck);
}

// The body goes down first, then the shoulder panels and the front band over it. All of them run
// down to the given bottom, so a taller half gets a longer robe and no gap above the split line.
void robe(cairo_t* cr, Suit suit, Deck deck, double bottom) {
    const Colour main = robeColour(suit, deck);
    cairo_move_to(cr, 22, 30);
    cairo_curve_to(cr, 14, 33, 7, 36, 5, 44);
    cairo_line_to(cr, 3, bottom);
    cairo_line_to(cr, 53, bottom);
    cairo_line_to(cr, 51, 44);
    cairo_curve_to(cr, 49, 36, 42, 33, 34, 30);
    cairo_close_path(cr);
    fillAndInk(cr, main);
    // Blue shoulder panels and a gold front band, the colours of a printed court card.
    cairo_move_to(cr, 6, 43);
    cairo_curve_to(cr, 9, 37, 14, 34, 20, 33);
    cairo_line_to(cr, 17, bottom);
    cairo_line_to(cr, 4, bottom);
    cairo_close_path(cr);
    fillAndInk(cr, palette::kNavy.lighter(0.15), 0.6);
    cairo_move_to(cr, 50, 43);
    cairo_curve_to(cr, 47, 37, 42, 34, 36, 33);
    cairo_line_to(cr, 39, bottom);
    cairo_line_to(cr, 52, bottom);
    cairo_close_path(cr);
    fillAndInk(cr, palette::kNavy.lighter(0.15), 0.6);
    cairo_rectangle(cr, 25.5, 31, 5, bottom - 31);
    fillAndInk(cr, palette::kGold, 0.6);
    // Buttons stop 2 units short of the split line. With a bottom of about 64.5 they sit at y =
    // 36, 42, 48, 54 and 60.
    for (double y = 36; y < bottom - 2; y += 6) {
        Shapes::circle(cr, 28, y, 1.1);
        palette::kRedSuit.darker(0.8).use(cr);
        cairo_fill(cr);
    }
}

void collar(cairo_t* cr, bool ruff) {
    if (ruff) {
        ellipse(cr, 28, 31, 10, 3.4);
        fillAndInk(cr, palette::kWhite, 0.6);
        // Five pleats, at x = 20, 24, 28, 32 and 36, gathered in one path and stroked together.
        for (double x = 20; x <= 36; x += 4) {
            cairo_move_to(cr, x, 28.5);
            cairo_line_to(cr, x, 33.5);
        }
        kInk.withAlpha(0.5).use(cr);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    } else {
        cairo_move_to(cr, 20, 30);
        cairo_line_to(cr, 28, 36);
        cairo_line_to(cr, 36, 30);
        cairo_line_to(cr, 33, 29);
        cairo_line_to(cr, 28, 32.5);
        cairo_line_to(cr, 23, 29);
        cairo_close_path(cr);
        fillAndInk(cr, palette::kGold, 0.6);
    }
}

// The face spans about x = 20.8 to 35.2 and y = 12.6 to 29.4. Beard, hair and headgear are placed
// by hand against these limits.
void face(cairo_t* cr) {
    ellipse(cr, 28, 21, 7.2, 8.4);
    fillAndInk(cr, palette::kSkin);
    kInk.use(cr);
    Shapes::circle(cr, 25.4, 20, 0.85);
    Shapes::circle(cr, 30.6, 20, 0.85);
    cairo_fill(cr);
    cairo_move_to(cr, 28, 21);
    cairo_line_to(cr, 27.2, 24);
    cairo_line_to(cr, 28.4, 24.2);
    strokeInk(cr, 0.5);
    cairo_move_to(cr, 26, 26.3);
    cairo_curve_to(cr, 27, 27, 29, 27, 30, 26.3);
    palette::kRedSuit.use(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// The beard's upper edge dips to y = 28 in the middle, which leaves the mouth at about y = 26.5 in
// sight. Its tip reaches y = 35 and lies over the collar, so the collar has to be drawn before the
// head.
void kingHead(cairo_t* cr) {
    face(cr);
    // Beard and moustache.
    cairo_move_to(cr, 21.2, 22);
    cairo_curve_to(cr, 21.5, 30, 25, 34, 28, 35);
    cairo_curve_to(cr, 31, 34, 34.5, 30, 34.8, 22);
    cairo_curve_to(cr, 33, 27, 31, 28, 28, 28);
    cairo_curve_to(cr, 25, 28, 23, 27, 21.2, 22);
    cairo_close_path(cr);
    fillAndInk(cr, kBeard, 0.6);
    cairo_move_to(cr, 24.5, 25.3);
    cairo_curve_to(cr, 26.5, 24, 27.5, 24.4, 28, 25);
    cairo_curve_to(cr, 28.5, 24.4, 29.5, 24, 31.5, 25.3);
    strokeInk(cr, 0.9);
    Shapes::crown(cr, 28, 8.5, 19, 12);
    // The fill rule is context state and may have been left at even-odd by earlier drawing, so it
    // is set just before the fill that depends on it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillAndInk(cr, palette::kGold, 0.7);
    Shapes::circle(cr, 28, 12.3, 1.3);
    palette::kRedSuit.use(cr);
    cairo_fill(cr);
    Shapes::circle(cr, 22.5, 12.3, 0.9);
    Shapes::circle(cr, 33.5, 12.3, 0.9);
    palette::kNavy.use(cr);
    cairo_fill(cr);
}

// Hair comes before the face so that it frames it, and the tiara comes last so that its band
// covers the hairline.
void queenHead(cairo_t* cr) {
    // Long hair falls behind the face to the shoulders.
    cairo_move_to(cr, 20, 18);
    cairo_curve_to(cr, 18, 26, 17, 32, 15, 37);
    cairo_line_to(cr, 41, 37);
    cairo_curve_to(cr, 39, 32, 38, 26, 36, 18);
    cairo_curve_to(cr, 35, 10, 21, 10, 20, 18);
    cairo_close_path(cr);
    fillAndInk(cr, kHair, 0.6);
    face(cr);
    // Tiara: a band with three rounded points and a jewel.
    cairo_move_to(cr, 20.5, 14.5);
    cairo_curve_to(cr, 21, 9, 23.5, 8, 24.5, 11.5);
    cairo_curve_to(cr, 25, 6, 31, 6, 31.5, 11.5);
    cairo_curve_to(cr, 32.5, 8, 35, 9, 35.5, 14.5);
    cairo_curve_to(cr, 31, 12.5, 25, 12.5, 20.5, 14.5);
    cairo_close_path(cr);
    fillAndInk(cr, palette::kGold, 0.7);
    Shapes::circle(cr, 28, 10.3, 1.2);
    palette::kNavy.use(cr);
    cairo_fill(cr);
}

void jackHead(cairo_t* cr) {
    cairo_move_to(cr, 21, 20);
    cairo_curve_to(cr, 20, 25, 21, 28, 22, 29);
    cairo_line_to(cr, 34, 29);
    cairo_curve_to(cr, 35, 28, 36, 25, 35, 20);
    cairo_close_path(cr);
    fillAndInk(cr, palette::kGold.darker(0.85), 0.6);
    face(cr);
    // Flat cap with a feather sweeping back.
    cairo_move_to(cr, 34, 11);
    cairo_curve_to(cr, 40, 4, 46, 3, 50, 2);
    cairo_curve_to(cr, 46, 6, 42, 9, 36, 13);
    cairo_close_path(cr);
    fillAndInk(cr, palette::kRedSuit.lighter(0.1), 0.6);
    ellipse(cr, 28, 13, 10.5, 4.2);
    fillAndInk(cr, palette::kNavy.lighter(0.1), 0.7);
    cairo_rectangle(cr, 19, 13, 18, 2.6);
    fillAndInk(cr, palette::kGold, 0.6);
}

// Blade, guard and knob share the centre line x = 10.5; the blade is drawn first so that the other
// two lie across it.
void sword(cairo_t* cr, double bottom) {
    cairo_rectangle(cr, 9.2, 18, 2.6, bottom - 18);
    fillAndInk(cr, kSilver, 0.6);
    cairo_rectangle(cr, 5.5, 36, 10, 2.4);
    fillAndInk(cr, palette::kGold, 0.6);
    Shapes::circle(cr, 10.5, 16.8, 1.8);
    fillAndInk(cr, palette::kGold, 0.6);
}

void flower(cairo_t* cr, double bottom) {
    cairo_move_to(cr, 12, 34);
    cairo_curve_to(cr, 13, 42, 14, 48, 16, bottom);
    palette::kFelt.use(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Petal centres stand 72 degrees apart and 2.6 from the middle. With a radius of 2.0
    // neighbours overlap, and they end 0.6 short of the middle, a gap the gold disc of radius 1.5
    // covers.
    for (int i = 0; i < 5; ++i) {
        const double angle = i * 2 * std::numbers::pi / 5;
        Shapes::circle(cr, 12 + 2.6 * std::cos(angle), 31 + 2.6 * std::sin(angle), 2.0);
        fillAndInk(cr, palette::kRedSuit.lighter(0.25), 0.4);
    }
    Shapes::circle(cr, 12, 31, 1.5);
    palette::kGold.use(cr);
    cairo_fill(cr);
}

// The shaft runs from x = 9.4 to 11.6: the side blade starts on its right edge, and the point
// stands on its top at y = 12.
void staff(cairo_t* cr, double bottom) {
    cairo_rectangle(cr, 9.4, 12, 2.2, bottom - 12);
    fillAndInk(cr, Colour::rgb(140, 92, 40), 0.6);
    cairo_move_to(cr, 11.6, 14);
    cairo_curve_to(cr, 17, 14, 18, 18, 17, 22);
    cairo_line_to(cr, 11.6, 20);
    cairo_close_path(cr);
    fillAndInk(cr, kSilver, 0.6);
    cairo_move_to(cr, 10.5, 6);
    cairo_line_to(cr, 12.2, 12);
    cairo_line_to(cr, 8.8, 12);
    cairo_close_path(cr);
    fillAndInk(cr, kSilver, 0.6);
}

}  // namespace

// Painting order matters here, since later parts cover earlier ones; the suit mark goes last so
// that nothing hides it. The King gets the pointed gold collar, the others the white ruff, and a
// value that is neither King nor Queen is drawn as a Jack.
void CourtFigure::half(cairo_t* cr, Suit suit, int value, Deck deck, double bottom) {
    robe(cr, suit, deck, bottom);
    collar(cr, value != kKing);
    switch (value) {
        case kKing:
            kingHead(cr);
            sword(cr, bottom);
            break;
        case kQueen:
            queenHead(cr);
            flower(cr, bottom);
            break;
        case kJack:
        default:
            jackHead(cr);
            staff(cr, bottom);
            break;
    }
    SuitShape::fill(cr, suit, 47.5, 10, 10, false, deck);
}

void CourtFigure::draw(cairo_t* cr, Suit suit, int value, Frame frame, Deck deck) {
    const auto [x, y, w, h] = frame;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The four-colour tint moves the suit's colour nine tenths of the way to white; the standard
    // deck uses a warm tint for red suits and a cool one for black.
    const Colour tint = deck == Deck::FourColour ? SuitShape::colour(suit, deck).lighter(0.9)
                        : SuitShape::isRed(suit) ? Colour::rgb(253, 236, 224)
                                                 : Colour::rgb(232, 238, 246);
    cairo_rectangle(cr, x, y, w, h);
    tint.use(cr);
    cairo_fill(cr);

    // For a 42 x 120 frame the scales are 0.75 and 0.84, so a half is 60 / 0.84 = 71.4 local units
    // tall. The figure is lowered by (71.4 - 54) * 0.4 = 7.0, which leaves the split line at a
    // local y of about 64.5.
    const double scaleX = w / kHalfW;
    const double scaleY = scaleX * kStretch;
    const double halfH = (h / 2) / scaleY;
    const double drop = (halfH - kFigureH) * kHeadRoom;
    // The lower half is the upper one turned by 180 degrees about the frame's centre, as on a
    // printed court card: the card reads the same either way up.
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        // These steps put the local origin at the frame's top left corner for the first turn and
        // at its bottom right corner for the second. The shifts are in card units, so they must
        // come before the scale.
        cairo_translate(cr, x + w / 2, y + h / 2);
        cairo_rotate(cr, turn * std::numbers::pi);
        cairo_translate(cr, -w / 2, -h / 2);
        cairo_scale(cr, scaleX, scaleY);
        // Each half is clipped to its own side of the split, so its ink cannot spill into the
        // other. The clip is set before the figure is lowered and therefore takes in the head room
        // too.
        cairo_rectangle(cr, 0, 0, kHalfW, halfH);
        cairo_clip(cr);
        cairo_translate(cr, 0, drop);
        half(cr, suit, value, deck, halfH - drop);
        cairo_restore(cr);
    }
    // The split between the two heads.
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    palette::kGoldDark.use(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The border is drawn once the clip is gone: inset by 0.5 and 1.2 wide, it reaches 0.1 past
    // the frame, which the clip would cut off.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    SuitShape::colour(suit, deck).use(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

}  // namespace assetgen
