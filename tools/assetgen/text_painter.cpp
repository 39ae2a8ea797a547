#include "assetgen/text_painter.h"

#include <pango/pangocairo.h>

#include <memory>
#include <utility>

namespace assetgen {
namespace {

struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

LayoutPtr makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
    LayoutPtr layout(pango_cairo_create_layout(cr));
    // Unhinted outlines look the same at any position, scale or rotation, which the pictures need
    // (a card's index is painted upright and turned around).
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout.get());
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.family.c_str());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font, style.pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

PangoRectangle inkOf(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    return ink;
}

}  // namespace

TextPainter::Size TextPainter::measure(cairo_t* cr, const std::string& text, const TextStyle& style) {
    const PangoRectangle ink = inkOf(makeLayout(cr, text, style).get());
    return {ink.width * style.widthScale, static_cast<double>(ink.height)};
}

void TextPainter::drawCentred(cairo_t* cr, const std::string& text, TextStyle style, double cx, double cy,
                              double maxWidth) {
    draw(cr, text, std::move(style), cx, cy, maxWidth, nullptr, 0);
}

void TextPainter::drawOutlined(cairo_t* cr, const std::string& text, TextStyle style, double cx, double cy,
                               Colour outline, double outlineWidth, double maxWidth) {
    draw(cr, text, std::move(style), cx, cy, maxWidth, &outline, outlineWidth);
}

void TextPainter::draw(cairo_t* cr, const std::string& text, TextStyle style, double cx, double cy,
                       double maxWidth, const Colour* outline, double outlineWidth) {
    LayoutPtr layout = makeLayout(cr, text, style);
    PangoRectangle ink = inkOf(layout.get());
    while (maxWidth > 0 && ink.width * style.widthScale > maxWidth && style.pixelSize > 6) {
        style.pixelSize *= 0.94;
        layout = makeLayout(cr, text, style);
        ink = inkOf(layout.get());
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (style.widthScale != 1.0) {
        // Laid out for the upright font before the squeeze: pango would lay the text out again for
        // the squeezed transform, with advances that no longer match the squeezed glyphs.
        pango_cairo_update_layout(cr, layout.get());
    }
    cairo_scale(cr, style.widthScale, 1.0);
    cairo_translate(cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
    if (style.widthScale == 1.0) pango_cairo_update_layout(cr, layout.get());
    if (outline != nullptr) {
        pango_cairo_layout_path(cr, layout.get());
        outline->use(cr);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    style.colour.use(cr);
    if (style.widthScale == 1.0) {
        pango_cairo_show_layout(cr, layout.get());
    } else {
        // Under a squeezed transform pango keeps the glyphs' advances of the unsqueezed font; the
        // outlines as a path squeeze whole.
        cairo_new_path(cr);
        pango_cairo_layout_path(cr, layout.get());
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace assetgen
