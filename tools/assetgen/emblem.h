#pragma once

#include <cairo.h>

#include "assetgen/contract.h"

namespace assetgen {

// Symbolic pictures drawn inside buttons and badges: one per contract, and the few glyph icons of
// the round buttons (gear, house, question mark, person, record, stop).
class Emblem {
  public:
    // The contract's picture centred at (cx, cy) in a box of `size`.
    static void contract(cairo_t* cr, Contract contract, double cx, double cy, double size);
    // A small card face-up showing a rank letter and suit, used inside emblems.
    static void miniCard(cairo_t* cr, double cx, double cy, double w, double h, double angle,
                         const char* rank, int suitIndex);

    static void gear(cairo_t* cr, double cx, double cy, double radius);
    static void house(cairo_t* cr, double cx, double cy, double size);
    static void person(cairo_t* cr, double cx, double cy, double size);
    static void robot(cairo_t* cr, double cx, double cy, double size);
};

}  // namespace assetgen
