#pragma once

#include <cairo.h>

#include <array>

#include "assetgen/colour.h"

namespace assetgen {

enum class Suit { Hearts, Clubs, Diamonds, Spades };

// The colours a set of faces gives the suits: the standard deck's red and near-black, or the
// four-colour deck's black spades, red hearts, blue diamonds and green clubs.
enum class Deck { Standard, FourColour };

inline constexpr std::array<Suit, 4> kAllSuits = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};

// The four suit symbols. Each has its own outline (a rounded heart, a three-leaf club with a stem,
// a narrow diamond, a pointed spade with a flared stem), so that they differ by shape and not only
// by colour.
class SuitShape {
  public:
    // Adds the symbol's path, centred at (cx, cy) and `size` tall, to the current path.
    static void path(cairo_t* cr, Suit suit, double cx, double cy, double size);
    // Fills the symbol in its suit colour; upsideDown turns it by 180 degrees about its centre.
    static void fill(cairo_t* cr, Suit suit, double cx, double cy, double size, bool upsideDown = false,
                     Deck deck = Deck::Standard);
    static Colour colour(Suit suit, Deck deck = Deck::Standard);
    static bool isRed(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds; }
    // File-name letter of the suit: h, c, d, s.
    static char letter(Suit suit);
};

}  // namespace assetgen
