#pragma once

#include <cairo.h>

#include <string>

#include "assetgen/canvas.h"
#include "assetgen/suit_shape.h"

namespace assetgen {

// The playing cards: faces with corner indices in both corners, pips laid out as on a printed card,
// court pictures and a large Ace; the patterned back; and the small cards of the last-round box.
//
// The index (rank over suit) is large, a fifth of the card's height, and sits in a corner column of
// its own that no pip or picture enters: that corner is what the fan of a hand and the piles of the
// Trix layout leave in sight.
class CardPainter {
  public:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 140;

    static Canvas face(Suit suit, int value, Deck deck = Deck::Standard);
    // Draws a face in a 100 x 140 box at the current transform (callers scale it for other sizes).
    static void drawFace(cairo_t* cr, Suit suit, int value, Deck deck = Deck::Standard);
    static Canvas back();
    // A small card that shows only its rank and suit, large enough to read at a glance.
    static Canvas small(Suit suit, int value, int width, int height, Deck deck = Deck::Standard);
    // "A", "2".."10", "J", "Q", "K".
    static std::string rankText(int value);

  private:
    static void cardBody(cairo_t* cr, double w, double h, double radius);
    static void cornerIndex(cairo_t* cr, Suit suit, int value, Deck deck);
    static void pips(cairo_t* cr, Suit suit, int value, Deck deck);
    static void ace(cairo_t* cr, Suit suit, Deck deck);
};

}  // namespace assetgen
