#pragma once

#include <cairo.h>

#include "assetgen/suit_shape.h"

namespace assetgen {

// The pictures of the Jack, Queen and King: a double-headed bust like a printed court card, a
// crowned King with a beard and a sword, a Queen with a tiara, long hair and a flower, a Jack with a
// feathered cap and a staff, dressed in the suit's colour with gold trim.
class CourtFigure {
  public:
    struct Frame {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
    };
    // Draws the whole double-headed picture in the frame of a 100 x 140 card.
    static void draw(cairo_t* cr, Suit suit, int value, Frame frame, Deck deck = Deck::Standard);

  private:
    // One half, in a local box 56 wide whose line y = bottom is the split line.
    static void half(cairo_t* cr, Suit suit, int value, Deck deck, double bottom);
};

}  // namespace assetgen
