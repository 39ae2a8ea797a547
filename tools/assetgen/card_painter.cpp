#include "assetgen/card_painter.h"

#include <algorithm>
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
// The corner index: a rank of kRankHeight (the height of a capital K; a rank with a tail, J or Q in
// this face, is made smaller to stay within kRankMaxHeight), at most kRankWidth wide, centred on
// kIndexX, and the suit mark under it. Everything of the index lies left of x = 27 and above y = 49,
// so that the Trix piles (which cover a card below its top 50 pixels) and the fan of the hand
// (which leaves about half of every card's width) both show it whole.
constexpr double kIndexX = 14.5;
constexpr double kRankTop = 3.5;
constexpr double kRankHeight = 26;
constexpr double kRankMaxHeight = 28;
constexpr double kRankWidth = 22;
constexpr double kIndexSuitY = 41;
constexpr double kIndexSuitSize = 16;
// Pip area: column centres and the top and bottom row centres of a 100 x 140 face, clear of the
// index column on either side.
constexpr double kPipLeft = 36;
constexpr double kPipRight = 64;
constexpr double kPipTop = 19;
constexpr double kPipBottom = 121;
constexpr double kPipSize = 15;
// The court picture's frame, between the two index columns.
constexpr double kCourtX = 29;
constexpr double kCourtY = 10;
constexpr double kCourtW = 42;
constexpr double kCourtH = 120;

TextStyle indexStyle(Suit suit, Deck deck, double size) {
    TextStyle style;
    style.family = "Noto Serif";
    style.bold = true;
    style.pixelSize = size;
    style.colour = SuitShape::colour(suit, deck);
    return style;
}

// The rank set so that a capital's ink is `height` tall, the whole rank's ink no taller than
// `maxHeight` and, squeezed sideways where needed ("10", "Q"), no wider than `width`.
TextStyle rankStyle(cairo_t* cr, Suit suit, Deck deck, const std::string& rank, double height,
                    double maxHeight, double width) {
    TextStyle style = indexStyle(suit, deck, 100);
    const TextPainter::Size capital = TextPainter::measure(cr, "K", style);
    const TextPainter::Size ink = TextPainter::measure(cr, rank, style);
    const double scale = std::min(height / capital.height, maxHeight / ink.height);
    style.pixelSize = 100 * scale;
    if (ink.width * scale > width) style.widthScale = width / (ink.width * scale);
    return style;
}

// Draws the rank with the top of its ink at `top`.
void drawRank(cairo_t* cr, const std::string& rank, const TextStyle& style, double cx, double top) {
    const TextPainter::Size ink = TextPainter::measure(cr, rank, style);
    TextPainter::drawCentred(cr, rank, style, cx, top + ink.height / 2);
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

void CardPainter::cornerIndex(cairo_t* cr, Suit suit, int value, Deck deck) {
    // The index is drawn once and its pixels are painted twice, the second time turned by 180
    // degrees about the card's centre, so that both corners are exactly alike.
    constexpr int kIndexW = 28;
    constexpr int kIndexH = 50;
    Canvas index(kIndexW, kIndexH);
    const std::string rank = rankText(value);
    drawRank(index.cr(), rank,
             rankStyle(index.cr(), suit, deck, rank, kRankHeight, kRankMaxHeight, kRankWidth), kIndexX,
             kRankTop);
    SuitShape::fill(index.cr(), suit, kIndexX, kIndexSuitY, kIndexSuitSize, false, deck);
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

void CardPainter::pips(cairo_t* cr, Suit suit, int value, Deck deck) {
    for (const PipLayout::Pip& pip : PipLayout::forValue(value)) {
        const double x = kPipLeft + pip.x * (kPipRight - kPipLeft);
        const double y = kPipTop + pip.y * (kPipBottom - kPipTop);
        SuitShape::fill(cr, suit, x, y, kPipSize, pip.upsideDown, deck);
    }
}

void CardPainter::ace(cairo_t* cr, Suit suit, Deck deck) {
    constexpr double kCx = kWidth / 2.0;
    constexpr double kCy = kHeight / 2.0;
    constexpr double kSize = 46;
    // A fine engraved ring behind the large pip marks the Ace as the card of honour; it stays
    // inside the pip area, clear of both indices.
    Shapes::circle(cr, kCx, kCy, 29);
    SuitShape::colour(suit, deck).withAlpha(0.25).use(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    SuitShape::fill(cr, suit, kCx, kCy, kSize, false, deck);
}

void CardPainter::drawFace(cairo_t* cr, Suit suit, int value, Deck deck) {
    cardBody(cr, kWidth, kHeight, 7);
    if (value == kAce) {
        ace(cr, suit, deck);
    } else if (value >= kJack) {
        CourtFigure::draw(cr, suit, value, {kCourtX, kCourtY, kCourtW, kCourtH}, deck);
    } else {
        pips(cr, suit, value, deck);
    }
    cornerIndex(cr, suit, value, deck);
}

Canvas CardPainter::face(Suit suit, int value, Deck deck) {
    Canvas canvas(kWidth, kHeight);
    drawFace(canvas.cr(), suit, value, deck);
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

Canvas CardPainter::small(Suit suit, int value, int width, int height, Deck deck) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cardBody(cr, width, height, 3.5);
    const std::string rank = rankText(value);
    drawRank(cr, rank, rankStyle(cr, suit, deck, rank, height * 0.34, height * 0.4, width - 7), width / 2.0,
             height * 0.1);
    SuitShape::fill(cr, suit, width / 2.0, height * 0.72, height * 0.38, false, deck);
    return canvas;
}

}  // namespace assetgen
