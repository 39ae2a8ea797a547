#pragma once

#include <cairo.h>

#include "assetgen/colour.h"

namespace assetgen {

// The green baize of the card table: a lit centre, darker edges and a fine woven grain.
class Felt {
  public:
    static void paint(cairo_t* cr, int width, int height, Colour centre, Colour edge, unsigned seed);
    // Large, faint suit symbols scattered over a background, as a watermark.
    static void suitWatermark(cairo_t* cr, int width, int height, double opacity, unsigned seed);
};

}  // namespace assetgen
