#include "assetgen/card_painter.h"

#include <cmath>
#include <numbers>

#include "assetgen/court_figure.h"
#include "assetgen/pip_layout.h"
#include "assetgen/shapes.h"
#include "assetgen/text_painter.h"

namespace assetgen {
namespace {

constexpr int kJack = 11;
constexpr int kAce = 14;
// Pip area: column centres and the top and bottom row centres of a 100 x 140 face.
constexpr double kPipLeft = 31;
constexpr double kPipRight = 69;
constexpr double kPipTop = 23;
constexpr double kPipBottom = 117;
constexpr double kPipSize = 19;

TextStyle indexStyle(Suit suit, int value, double size) {
    TextStyle style;
    style.family = "Noto Serif";
    style.bold = true;
    style.pixelSize = size;
    style.colour = SuitShape::colour(suit);
    // "10" is two glyphs wide; squeeze it into the width of the other indices.
    style.widthScale = value == 10 ? 0.72 : 1.0;
    return style;
}

}  // namespace

std::string CardPainter::rankText(int value) {
    switch (value) {
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        case 14:
            return "A";
        default:
            return std::to_string(value);
    }
}

void CardPainter::cardBody(cairo_t* cr, double w, double h, double radius) {
    Shapes::gradientBox(cr, 0.5, 0.5, w - 1, h - 1, radius, palette::kCardCream.lighter(0.5),
                        palette::kCardCream.darker(0.985), palette::kCardEdge, 1.0);
}

void CardPainter::cornerIndex(cairo_t* cr, Suit suit, int value) {
    // The index is drawn once and its pixels are painted twice, the second time turned by 180
    // degrees about the card's centre, so that both corners are exactly alike.
    constexpr int kIndexW = 24;
    constexpr int kIndexH = 42;
    Canvas index(kIndexW, kIndexH);
    TextPainter::drawCentred(index.cr(), rankText(value), indexStyle(suit, value, 19), 11.5, 14);
    SuitShape::fill(index.cr(), suit, 11.5, 32, 12);
    cairo_surface_flush(index.surface());
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        cairo_translate(cr, kWidth / 2.0, kHeight / 2.0);
        cairo_rotate(cr, turn * std::numbers::pi);
        cairo_translate(cr, -kWidth / 2.0, -kHeight / 2.0);
        cairo_set_source_surface(cr, index.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

void CardPainter::pips(cairo_t* cr, Suit suit, int value) {
    for (const PipLayout::Pip& pip : PipLayout::forValue(value)) {
        const double x = kPipLeft + pip.x * (kPipRight - kPipLeft);
        const double y = kPipTop + pip.y * (kPipBottom - kPipTop);
        SuitShape::fill(cr, suit, x, y, kPipSize, pip.upsideDown);
    }
}

void CardPainter::ace(cairo_t* cr, Suit suit) {
    constexpr double kCx = kWidth / 2.0;
    constexpr double kCy = kHeight / 2.0;
    constexpr double kSize = 56;
    // A fine engraved ring behind the large pip marks the Ace as the card of honour.
    Shapes::circle(cr, kCx, kCy, 38);
    SuitShape::colour(suit).withAlpha(0.25).use(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    SuitShape::fill(cr, suit, kCx, kCy, kSize);
}

void CardPainter::drawFace(cairo_t* cr, Suit suit, int value) {
    cardBody(cr, kWidth, kHeight, 7);
    if (value == kAce) {
        ace(cr, suit);
    } else if (value >= kJack) {
        CourtFigure::draw(cr, suit, value, 22, 16, 56, 108);
    } else {
        pips(cr, suit, value);
    }
    cornerIndex(cr, suit, value);
}

Canvas CardPainter::face(Suit suit, int value) {
    Canvas canvas(kWidth, kHeight);
    drawFace(canvas.cr(), suit, value);
    return canvas;
}

Canvas CardPainter::back() {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    cardBody(cr, kWidth, kHeight, 7);
    constexpr double kInset = 6;
    const double w = kWidth - 2 * kInset;
    const double h = kHeight - 2 * kInset;
    Shapes::gradientBox(cr, kInset, kInset, w, h, 4, Colour::rgb(40, 78, 160), Colour::rgb(22, 46, 110),
                        Colour::rgb(16, 32, 80), 1.0);
    cairo_save(cr);
    Shapes::roundedRect(cr, kInset, kInset, w, h, 4);
    cairo_clip(cr);
    // A diagonal lattice with a dot at every crossing.
    constexpr double kStep = 9;
    cairo_set_line_width(cr, 0.9);
    cairo_set_source_rgba(cr, 0.75, 0.84, 1.0, 0.45);
    for (double d = -kHeight; d < kWidth + kHeight; d += kStep) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kHeight, kHeight);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - kHeight, kHeight);
    }
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, 0.7);
    for (double y = 0; y < kHeight; y += kStep) {
        for (double x = std::fmod(y, 2 * kStep) == 0 ? 0 : kStep; x < kWidth; x += 2 * kStep) {
            Shapes::circle(cr, x, y, 0.9);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // Central medallion.
    cairo_save(cr);
    cairo_translate(cr, kWidth / 2.0, kHeight / 2.0);
    cairo_scale(cr, 1.0, 1.3);
    Shapes::circle(cr, 0, 0, 20);
    cairo_restore(cr);
    Colour::rgb(22, 46, 110).use(cr);
    cairo_fill_preserve(cr);
    palette::kGold.use(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    Shapes::star(cr, kWidth / 2.0, kHeight / 2.0, 15, 6, 8, 0);
    palette::kGold.use(cr);
    cairo_fill(cr);
    Shapes::circle(cr, kWidth / 2.0, kHeight / 2.0, 4);
    Colour::rgb(40, 78, 160).use(cr);
    cairo_fill(cr);
    return canvas;
}

Canvas CardPainter::small(Suit suit, int value, int width, int height) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cardBody(cr, width, height, 3.5);
    TextStyle style = indexStyle(suit, value, height * 0.42);
    style.widthScale = value == 10 ? 0.78 : 1.0;
    TextPainter::drawCentred(cr, rankText(value), style, width / 2.0, height * 0.31, width - 6);
    SuitShape::fill(cr, suit, width / 2.0, height * 0.72, height * 0.38);
    return canvas;
}

}  // namespace assetgen
