#pragma once

#include <cairo.h>

#include "assetgen/colour.h"

namespace assetgen {

// Paths and fills shared by the pictures: rounded boxes, soft shadows, gloss, stars, crowns.
class Shapes {
  public:
    static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
    // A blurred dark silhouette of a rounded box, offset down, drawn before the box itself.
    static void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                           double opacity);
    // A rounded box filled with a vertical gradient from top to bottom colour and a thin edge.
    static void gradientBox(cairo_t* cr, double x, double y, double w, double h, double radius, Colour top,
                            Colour bottom, Colour edge, double edgeWidth);
    // The off-white dialog panel with its soft shadow, filling the picture less the shadow margin.
    static void panel(cairo_t* cr, double w, double h, double margin, double radius);
    // A white highlight over the upper half of a rounded box, the usual glossy button look.
    static void gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double strength);
    static void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                     double rotation);
    // A five-point crown standing on a band; (cx, cy) is the centre of its box w x h.
    static void crown(cairo_t* cr, double cx, double cy, double w, double h);
    static void circle(cairo_t* cr, double cx, double cy, double radius);
};

}  // namespace assetgen
