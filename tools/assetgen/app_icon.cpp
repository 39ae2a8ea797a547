/*
 * Draws the icon as cairo paths in fractions of its side length, so one drawing routine serves
 * every size and both file formats. The PNG and SVG writers differ only in the surface they hand
 * to that routine and in how they learn whether the file was written. Later shapes cover earlier
 * ones, so the order is tile, cards, emblem.
 */
#include "assetgen/app_icon.h"

#include <cairo-svg.h>

#include <numbers>

#include "assetgen/canvas.h"
#include "assetgen/colour.h"
#include "assetgen/emblem.h"
#include "assetgen/shapes.h"
#include "assetgen/suit_shape.h"

namespace assetgen {
namespace {

// A plain card with a suit in its middle: no text, so the SVG needs no font.
void card(cairo_t* cr, double cx, double cy, double w, double h, double angle, Suit suit) {
    cairo_save(cr);
    // Moving the origin to the card's centre first makes the rotation turn the card about its own
    // middle; the save and restore keep both from leaking into the next shape.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    Shapes::roundedRect(cr, -w / 2, -h / 2, w, h, w * 0.1);
    palette::kCardCream.use(cr);
    cairo_fill_preserve(cr);
    palette::kCardEdge.use(cr);
    cairo_set_line_width(cr, w * 0.02);
    cairo_stroke(cr);
    SuitShape::fill(cr, suit, -w * 0.3, -h * 0.36, h * 0.14);
    SuitShape::fill(cr, suit, w * 0.3, h * 0.36, h * 0.14, true);
    cairo_restore(cr);
}

}  // namespace

void AppIcon::draw(cairo_t* cr, double size) {
    const double s = size;
    // The felt tile.
    Shapes::roundedRect(cr, s * 0.04, s * 0.04, s * 0.92, s * 0.92, s * 0.18);
    cairo_pattern_t* felt =
        cairo_pattern_create_radial(s * 0.5, s * 0.42, s * 0.05, s * 0.5, s * 0.5, s * 0.62);
    cairo_pattern_add_color_stop_rgb(felt, 0, palette::kFelt.r, palette::kFelt.g, palette::kFelt.b);
    cairo_pattern_add_color_stop_rgb(felt, 1, palette::kFeltDark.r, palette::kFeltDark.g,
                                     palette::kFeltDark.b);
    cairo_set_source(cr, felt);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(felt);
    palette::kGoldDark.use(cr);
    cairo_set_line_width(cr, s * 0.02);
    cairo_stroke(cr);

    // Two cards fanned behind the emblem.
    const double tilt = 14 * std::numbers::pi / 180;
    card(cr, s * 0.40, s * 0.53, s * 0.40, s * 0.56, -tilt, Suit::Spades);
    card(cr, s * 0.60, s * 0.53, s * 0.40, s * 0.56, tilt, Suit::Hearts);

    // The crowned heart in front.
    Emblem::contract(cr, Contract::King, s * 0.5, s * 0.55, s * 0.46);
}

bool AppIcon::writePng(const std::string& path, int size) {
    Canvas canvas(size, size);
    draw(canvas.cr(), size);
    return canvas.savePng(path);
}

bool AppIcon::writeSvg(const std::string& path, int size) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), size, size);
    cairo_t* cr = cairo_create(surface);
    draw(cr, size);
    cairo_destroy(cr);
    // Finishing writes out the remaining SVG data, so a failed write shows in the status, which
    // must be read before the surface is destroyed.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace assetgen
