/*
 * Draws the small symbols used in pictures, placed about a given centre and scaled by a given
 * size. They come in two kinds. The contract emblems and the mini cards are painted in full,
 * colours included. The gear, house, person and robot only add outlines to the current path, so
 * the caller picks the colour and fills or strokes. The gear and the robot also leave the context
 * on the even-odd fill rule, which stays in force until it is changed or restored.
 */
#include "assetgen/emblem.h"

#include <cmath>
#include <numbers>

#include "assetgen/shapes.h"
#include "assetgen/suit_shape.h"
#include "assetgen/text_painter.h"

namespace assetgen {
namespace {

// Draws around the origin after moving and turning, so the card rotates about its own centre.
void cardBack(cairo_t* cr, double cx, double cy, double w, double h, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    Shapes::roundedRect(cr, -w / 2, -h / 2, w, h, w * 0.12);
    palette::kWhite.use(cr);
    cairo_fill_preserve(cr);
    palette::kCardEdge.use(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The inset is a tenth of the width on all four sides, which keeps the white margin even: a 36
    // x 52 card gets a panel of 28.8 x 44.8.
    Shapes::roundedRect(cr, -w / 2 + w * 0.1, -h / 2 + w * 0.1, w * 0.8, h - w * 0.2, w * 0.08);
    Colour::rgb(40, 78, 160).use(cr);
    cairo_fill(cr);
    Shapes::star(cr, 0, 0, w * 0.22, w * 0.09, 8, 0);
    palette::kGold.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void Emblem::miniCard(cairo_t* cr, double cx, double cy, double w, double h, double angle, const char* rank,
                      int suitIndex) {
    // The remainder keeps the index within the four suits, so 5 gives the same suit as 1.
    const Suit suit = kAllSuits[static_cast<std::size_t>(suitIndex) % 4];
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The shadow is drawn inside the turned coordinates, so it tilts with the card, and it goes
    // first to lie beneath it.
    Shapes::softShadow(cr, -w / 2, -h / 2, w, h, w * 0.12, 3, 0.25);
    Shapes::roundedRect(cr, -w / 2, -h / 2, w, h, w * 0.12);
    palette::kCardCream.use(cr);
    cairo_fill_preserve(cr);
    palette::kCardEdge.use(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle style;
    style.family = "Noto Serif";
    style.pixelSize = h * 0.32;
    style.colour = SuitShape::colour(suit);
    TextPainter::drawCentred(cr, rank, style, 0, -h * 0.2);
    SuitShape::fill(cr, suit, 0, h * 0.17, h * 0.34);
    cairo_restore(cr);
}

// Positions and shapes scale with the size, but the outline widths set here are fixed numbers, so
// lines look relatively heavier on a small emblem.
void Emblem::contract(cairo_t* cr, Contract contract, double cx, double cy, double size) {
    const double s = size;
    switch (contract) {
        case Contract::King: {
            SuitShape::fill(cr, Suit::Hearts, cx, cy + s * 0.12, s * 0.62);
            Shapes::crown(cr, cx, cy - s * 0.30, s * 0.46, s * 0.30);
            // Set explicitly because the gear and the robot leave the even-odd rule behind on a
            // context they have used.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            palette::kGold.use(cr);
            cairo_fill_preserve(cr);
            palette::kGoldDark.use(cr);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            break;
        }
        case Contract::Queens: {
            // Four queens fanned, one per suit.
            for (int i = 0; i < 4; ++i) {
                // i - 1.5 runs through -1.5, -0.5, 0.5 and 1.5, giving tilts of -0.42, -0.14, 0.14
                // and 0.42 radians. Its absolute value lowers the outer cards more than the inner
                // ones, which bends the row into a fan.
                const double angle = (i - 1.5) * 0.28;
                miniCard(cr, cx + (i - 1.5) * s * 0.17, cy + s * 0.06 + std::abs(i - 1.5) * s * 0.03,
                         s * 0.36, s * 0.52, angle, "Q", i);
            }
            break;
        }
        case Contract::Diamonds: {
            for (int i = -1; i <= 1; ++i) {
                cairo_save(cr);
                cairo_translate(cr, cx + i * s * 0.24, cy + std::abs(i) * s * 0.06);
                cairo_rotate(cr, i * 0.32);
                SuitShape::fill(cr, Suit::Diamonds, 0, 0, s * 0.58);
                // Starts from an empty path so that the white line traces this diamond alone; the
                // line keeps the overlapping diamonds apart.
                cairo_new_path(cr);
                SuitShape::path(cr, Suit::Diamonds, 0, 0, s * 0.58);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            break;
        }
        case Contract::Lotosh: {
            // A pile of taken tricks: backs stacked at slight angles.
            for (int i = 0; i < 4; ++i) {
                // Each back lies a little right of and above the one before and covers part of it,
                // with tilts of -0.5, -0.18, 0.14 and 0.46 radians.
                cardBack(cr, cx - s * 0.06 + i * s * 0.05, cy + s * 0.08 - i * s * 0.06, s * 0.36, s * 0.52,
                         -0.5 + i * 0.32);
            }
            break;
        }
        case Contract::Trix: {
            // The layout: four columns of cards built up and down from the Jacks.
            for (int column = 0; column < 4; ++column) {
                for (int row = 0; row < 3; ++row) {
                    const char* rank = row == 0 ? "Q" : (row == 1 ? "J" : "10");
                    // Rows are 0.2 of the size apart while a card is 0.3 tall, so each row covers
                    // the bottom third of the one above and leaves its rank in sight. Columns are
                    // 0.235 apart for cards 0.21 wide, so they do not touch.
                    miniCard(cr, cx + (column - 1.5) * s * 0.235, cy + (row - 1) * s * 0.2, s * 0.21, s * 0.3,
                             0, rank, column);
                }
            }
            break;
        }
        case Contract::Complex: {
            Shapes::circle(cr, cx, cy, s * 0.42);
            palette::kGold.withAlpha(0.25).use(cr);
            cairo_fill_preserve(cr);
            palette::kGoldDark.use(cr);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            const double d = s * 0.19;
            SuitShape::fill(cr, Suit::Hearts, cx - d, cy - d, s * 0.3);
            SuitShape::fill(cr, Suit::Spades, cx + d, cy - d, s * 0.3);
            SuitShape::fill(cr, Suit::Clubs, cx - d, cy + d, s * 0.3);
            SuitShape::fill(cr, Suit::Diamonds, cx + d, cy + d, s * 0.3);
            break;
        }
    }
}

void Emblem::gear(cairo_t* cr, double cx, double cy, double radius) {
    constexpr int kTeeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double angle = i * std::numbers::pi * 2 / (kTeeth * 4);
        // Four points make one tooth, 11.25 degrees apart: those at 0 and 11.25 lie on the outer
        // radius, those at 22.5 and 33.75 on the inner one, and the lines between form sloping
        // flanks.
        const double r = (i % 4 == 0 || i % 4 == 1) ? radius : radius * 0.76;
        const double x = cx + r * std::cos(angle);
        const double y = cy + r * std::sin(angle);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    // The hole runs the other way round, so the even-odd fill leaves it open.
    cairo_new_sub_path(cr);
    // Running against the teeth also keeps the hole open under the winding rule, because the two
    // directions cancel out.
    cairo_arc_negative(cr, cx, cy, radius * 0.34, 0, -2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// One closed outline in which the door is a notch in the bottom edge, so it stays open under
// either fill rule.
void Emblem::house(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_move_to(cr, cx, cy - s);
    cairo_line_to(cr, cx + s, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.7, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.7, cy + s * 0.85);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.85);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.35);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.35);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.85);
    cairo_line_to(cr, cx - s * 0.7, cy + s * 0.85);
    cairo_line_to(cr, cx - s * 0.7, cy - s * 0.05);
    cairo_line_to(cr, cx - s, cy - s * 0.05);
    cairo_close_path(cr);
}

// The head ends at 0.02 of the size below the centre and the shoulders begin at 0.05, so a thin
// gap separates them.
void Emblem::person(cairo_t* cr, double cx, double cy, double size) {
    const double s = size;
    Shapes::circle(cr, cx, cy - s * 0.18, s * 0.2);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.38, cy + s * 0.44);
    cairo_curve_to(cr, cx - s * 0.38, cy + s * 0.1, cx - s * 0.2, cy + s * 0.05, cx, cy + s * 0.05);
    cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.05, cx + s * 0.38, cy + s * 0.1, cx + s * 0.38,
                   cy + s * 0.44);
    cairo_close_path(cr);
}

void Emblem::robot(cairo_t* cr, double cx, double cy, double size) {
    const double s = size;
    // Head with antenna, then shoulders; the eyes are cut out by the even-odd rule.
    Shapes::roundedRect(cr, cx - s * 0.24, cy - s * 0.34, s * 0.48, s * 0.36, s * 0.08);
    Shapes::circle(cr, cx - s * 0.1, cy - s * 0.17, s * 0.055);
    Shapes::circle(cr, cx + s * 0.1, cy - s * 0.17, s * 0.055);
    // The antenna ends exactly where the head begins, at 0.34 above the centre. If the two
    // overlapped, the even-odd rule would cut a hole there as it does for the eyes.
    cairo_rectangle(cr, cx - s * 0.015, cy - s * 0.44, s * 0.03, s * 0.1);
    Shapes::circle(cr, cx, cy - s * 0.49, s * 0.04);
    cairo_new_sub_path(cr);
    Shapes::roundedRect(cr, cx - s * 0.38, cy + s * 0.08, s * 0.76, s * 0.36, s * 0.14);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

}  // namespace assetgen
