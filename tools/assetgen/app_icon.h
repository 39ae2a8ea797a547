#pragma once
// The game's icon for the desktop's menus: a felt tile with two fanned cards and the crowned heart
// of the King of Hearts, drawn once as paths so that it can be written both as PNG and as SVG.

#include <cairo.h>

#include <string>

namespace assetgen {

class AppIcon {
  public:
    // Draws the icon into the square (0, 0, size, size).
    static void draw(cairo_t* cr, double size);
    // Writes the icon as a size × size PNG; false when the file cannot be written.
    static bool writePng(const std::string& path, int size);
    // Writes the icon as a scalable SVG drawn on a size × size canvas.
    static bool writeSvg(const std::string& path, int size);
};

}  // namespace assetgen
