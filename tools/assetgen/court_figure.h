#pragma once

#include <cairo.h>

#include "assetgen/suit_shape.h"

namespace assetgen {

// The pictures of the Jack, Queen and King: a double-headed bust like a printed court card, a
// crowned King with a beard and a sword, a Queen with a tiara, long hair and a flower, a Jack with a
// feathered cap and a staff, dressed in the suit's colour with gold trim.
class CourtFigure {
  public:
    // Draws the whole double-headed picture in the frame (x, y, w, h) of a 100 x 140 card.
    static void draw(cairo_t* cr, Suit suit, int value, double x, double y, double w, double h);

  private:
    // One half, in a local box 56 wide and 54 tall whose bottom edge is the split line.
    static void half(cairo_t* cr, Suit suit, int value);
};

}  // namespace assetgen
