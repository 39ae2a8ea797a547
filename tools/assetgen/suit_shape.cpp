/*
 * Outlines the suit symbols as curves in a unit box and picks their colours. SuitShape::path moves
 * and scales that box to the wanted place and adds the outline; fill builds on it, adding the half
 * turn, the colour and the winding rule. Club and spade consist of overlapping sub-paths, so a
 * caller that fills a path itself needs the winding rule too, as even-odd would leave holes where
 * they overlap.
 */
#include "assetgen/suit_shape.h"

#include <numbers>

namespace assetgen {
namespace {

// Shapes are drawn in a unit box (-0.5..0.5 both ways) and scaled by the caller.
void heart(cairo_t* cr) {
    // Starts at the bottom tip and runs up the left side; y points down, as on the canvas.
    cairo_move_to(cr, 0, 0.46);
    cairo_curve_to(cr, -0.12, 0.30, -0.50, 0.10, -0.50, -0.17);
    cairo_curve_to(cr, -0.50, -0.42, -0.22, -0.55, 0, -0.30);
    cairo_curve_to(cr, 0.22, -0.55, 0.50, -0.42, 0.50, -0.17);
    cairo_curve_to(cr, 0.50, 0.10, 0.12, 0.30, 0, 0.46);
    cairo_close_path(cr);
}

void diamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.30, 0.25, -0.14, 0.38, 0);
    cairo_curve_to(cr, 0.25, 0.14, 0.12, 0.30, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.30, -0.25, 0.14, -0.38, 0);
    cairo_curve_to(cr, -0.25, -0.14, -0.12, -0.30, 0, -0.5);
    cairo_close_path(cr);
}

void stem(cairo_t* cr) {
    // Clockwise like the arcs and the outlines, so that overlaps add up under the winding rule.
    cairo_move_to(cr, 0.04, 0.05);
    cairo_curve_to(cr, 0.04, 0.30, 0.12, 0.42, 0.22, 0.50);
    cairo_line_to(cr, -0.22, 0.50);
    cairo_curve_to(cr, -0.12, 0.42, -0.04, 0.30, -0.04, 0.05);
    cairo_close_path(cr);
}

void spade(cairo_t* cr) {
    // A pointed tip with hollow flanks, then round shoulders: unlike the club's three round leaves.
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.03, -0.40, 0.18, -0.27, 0.33, -0.13);
    cairo_curve_to(cr, 0.52, 0.04, 0.47, 0.30, 0.26, 0.31);
    cairo_curve_to(cr, 0.14, 0.32, 0.05, 0.26, 0.02, 0.2);
    // This short edge between the lobes lies inside the stem, which starts higher up at 0.05 and
    // is wider, so it never shows.
    cairo_line_to(cr, -0.02, 0.2);
    cairo_curve_to(cr, -0.05, 0.26, -0.14, 0.32, -0.26, 0.31);
    cairo_curve_to(cr, -0.47, 0.30, -0.52, 0.04, -0.33, -0.13);
    cairo_curve_to(cr, -0.18, -0.27, -0.03, -0.40, 0, -0.5);
    cairo_close_path(cr);
    stem(cr);
}

void leaf(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path cairo would draw a line from the previous leaf to this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void club(cairo_t* cr) {
    // Centres and radii are matched to the unit box: the top leaf reaches -0.255 - 0.245 = -0.5,
    // the side leaves 0.26 + 0.24 = 0.5 either way.
    leaf(cr, 0, -0.255, 0.245);
    leaf(cr, -0.26, 0.1, 0.24);
    leaf(cr, 0.26, 0.1, 0.24);
    // The centre fills the gap between the three leaves, leaving deep notches between them.
    leaf(cr, 0, 0.0, 0.07);
    stem(cr);
}

}  // namespace

// Cairo transforms points as they are added, so the outline keeps its place and size after the
// restore, and a later stroke isn't scaled. At cx 100 and size 40 the heart's left edge lies at
// 80.
void SuitShape::path(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    switch (suit) {
        case Suit::Hearts:
            heart(cr);
            break;
        case Suit::Clubs:
            club(cr);
            break;
        case Suit::Diamonds:
            diamond(cr);
            break;
        case Suit::Spades:
            spade(cr);
            break;
    }
    cairo_restore(cr);
}

void SuitShape::fill(cairo_t* cr, Suit suit, double cx, double cy, double size, bool upsideDown, Deck deck) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Turning after the move to (cx, cy) and before the path is added makes the centre the pivot.
    if (upsideDown) cairo_rotate(cr, std::numbers::pi);
    // Drops any pending outline, which would otherwise be filled in the suit colour.
    cairo_new_path(cr);
    path(cr, suit, 0, 0, size);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    colour(suit, deck).use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

Colour SuitShape::colour(Suit suit, Deck deck) {
    if (deck == Deck::Standard) return isRed(suit) ? palette::kRedSuit : palette::kBlackSuit;
    switch (suit) {
        case Suit::Hearts:
            return palette::kFourColourHearts;
        case Suit::Diamonds:
            return palette::kFourColourDiamonds;
        case Suit::Clubs:
            return palette::kFourColourClubs;
        case Suit::Spades:
            // Spades are black in both decks and share the return below the switch.
            break;
    }
    return palette::kBlackSuit;
}

char SuitShape::letter(Suit suit) {
    switch (suit) {
        case Suit::Hearts:
            return 'h';
        case Suit::Clubs:
            return 'c';
        case Suit::Diamonds:
            return 'd';
        case Suit::Spades:
            return 's';
    }
    return '?';
}

}  // namespace assetgen
