#pragma once

#include <cairo.h>

#include <string>

#include "assetgen/colour.h"

namespace assetgen {

// How a text is set: a fontconfig family found among the Debian fonts, its weight and pixel size.
struct TextStyle {
    std::string family = "Noto Sans";
    bool bold = true;
    bool italic = false;
    double pixelSize = 20;
    Colour colour = palette::kTextGrey;
    // Horizontal squeeze (1 = none), used for the wide index "10" on cards.
    double widthScale = 1.0;
};

// Sets text with pango, so that Arabic is shaped right to left with joined letters.
class TextPainter {
  public:
    struct Size {
        double width = 0;
        double height = 0;
    };

    // Size of the text's ink (the drawn glyphs, without line spacing).
    static Size measure(cairo_t* cr, const std::string& text, const TextStyle& style);
    // Draws the text with the centre of its ink at (cx, cy); a text wider than maxWidth (when > 0)
    // is set smaller until it fits.
    static void drawCentred(cairo_t* cr, const std::string& text, TextStyle style, double cx, double cy,
                            double maxWidth = 0);
    // As drawCentred, with a contour of the given colour and width under the glyphs.
    static void drawOutlined(cairo_t* cr, const std::string& text, TextStyle style, double cx, double cy,
                             Colour outline, double outlineWidth, double maxWidth = 0);

  private:
    static void draw(cairo_t* cr, const std::string& text, TextStyle style, double cx, double cy,
                     double maxWidth, const Colour* outline, double outlineWidth);
};

}  // namespace assetgen
