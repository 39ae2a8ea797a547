/*
 * Draws the basic figures of the generated pictures straight into a cairo context. Four methods
 * (roundedRect, star, crown, circle) only add an outline to the current path and leave the fill,
 * stroke or clip to the caller. The others paint at once and end with an empty path; they also
 * need an empty one on entry, because a leftover outline would be painted with theirs. Apart from
 * gloss, which restores the context, the painting methods leave their source colour or line width
 * set.
 */
#include "assetgen/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

// The radius is capped at half the shorter side, so a 598 x 13 box asked for radius 10.4 gets 6.5.
// Cairo joins the four arcs with straight sides, and the new sub-path keeps a line from being
// drawn from an earlier current point.
void Shapes::roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double r = std::min({radius, w / 2, h / 2});
    constexpr double kQuarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kQuarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kQuarter);
    cairo_arc(cr, x + r, y + h - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void Shapes::softShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                        double opacity) {
    // Concentric boxes of falling alpha approximate a gaussian blur closely enough at these sizes.
    const int steps = std::max(1, static_cast<int>(spread));
    // Runs from the widest box inwards, so the layers pile up and the middle is darkest. With
    // spread 4 and opacity 0.45 the alpha rises from 0.0495 for the widest box to 0.198 for the
    // narrowest.
    for (int i = steps; i >= 1; --i) {
        const double grow = spread * i / steps;
        const double alpha = opacity * (1.0 - static_cast<double>(i) / (steps + 1)) / steps * 2.2;
        // Growing the radius by the same amount as each side keeps the corners concentric.
        roundedRect(cr, x - grow / 2, y - grow / 2 + spread / 3, w + grow, h + grow, radius + grow / 2);
        cairo_set_source_rgba(cr, 0, 0, 0, std::min(alpha, 1.0));
        cairo_fill(cr);
    }
}

void Shapes::gradientBox(cairo_t* cr, double x, double y, double w, double h, double radius, Colour top,
                         Colour bottom, Colour edge, double edgeWidth) {
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    roundedRect(cr, x, y, w, h, radius);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern since cairo_set_source, so only ours is
    // dropped here.
    cairo_pattern_destroy(fill);
    if (edgeWidth > 0) {
        edge.use(cr);
        cairo_set_line_width(cr, edgeWidth);
        cairo_stroke(cr);
    } else {
        // Without an edge the path kept by the fill must be dropped, or it would join the next
        // shape.
        cairo_new_path(cr);
    }
}

// The panel sits above the middle to leave room for the shadow: margin 20 leaves 12 above and 28
// below, where the shadow reaches 15 down.
void Shapes::panel(cairo_t* cr, double w, double h, double margin, double radius) {
    const double x = margin;
    const double y = margin * 0.6;
    const double pw = w - 2 * margin;
    const double ph = h - 2 * margin;
    softShadow(cr, x, y, pw, ph, radius, margin * 0.9, 0.45);
    gradientBox(cr, x, y, pw, ph, radius, palette::kPanel.lighter(0.4), palette::kPanel.darker(0.97),
                palette::kPanelEdge, 2.0);
    // A fine inner line gives the panel a finished, framed edge.
    roundedRect(cr, x + 7, y + 7, pw - 14, ph - 14, radius - 5);
    palette::kPanelEdge.withAlpha(0.55).use(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Shapes::gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double strength) {
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, radius);
    // The clip keeps the highlight inside the rounded corners; the restore at the end lifts it
    // again.
    cairo_clip(cr);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.02);
    roundedRect(cr, x + 3, y + 2, w - 6, h * 0.5, radius * 0.8);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

void Shapes::star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                  double rotation) {
    cairo_new_sub_path(cr);
    // Corners alternate between the outer and inner radius, starting with an outer one pointing
    // straight up when rotation is 0. Five points give ten corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        const double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double px = cx + radius * std::cos(angle);
        const double py = cy + radius * std::sin(angle);
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_close_path(cr);
}

void Shapes::crown(cairo_t* cr, double cx, double cy, double w, double h) {
    const double left = cx - w / 2;
    const double top = cy - h / 2;
    const double bandTop = top + h * 0.72;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left + w * 0.06, bandTop);
    cairo_line_to(cr, left, top + h * 0.22);
    cairo_line_to(cr, left + w * 0.27, top + h * 0.48);
    cairo_line_to(cr, left + w * 0.5, top + h * 0.08);
    cairo_line_to(cr, left + w * 0.73, top + h * 0.48);
    cairo_line_to(cr, left + w, top + h * 0.22);
    cairo_line_to(cr, left + w * 0.94, bandTop);
    cairo_close_path(cr);
    // The band is a separate sub-path 0.04 h below the spikes and ends exactly at the box's bottom
    // (0.72 + 0.04 + 0.24 = 1).
    roundedRect(cr, left + w * 0.06, bandTop + h * 0.04, w * 0.88, h * 0.24, h * 0.06);
}

void Shapes::circle(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

}  // namespace assetgen
