/*
 * Paints a table background in layers on the caller's cairo context: a radial light, a translucent
 * grain built pixel by pixel on a separate canvas, then a shadow towards the edges. A second
 * routine scatters translucent white suit shapes over whatever is already there. Each seeds its
 * own generator, so no random state carries over from one call to the next.
 */
#include "assetgen/felt.h"

#include <cstdint>
#include <random>

#include "assetgen/canvas.h"
#include "assetgen/suit_shape.h"

namespace assetgen {

void Felt::paint(cairo_t* cr, int width, int height, Colour centre, Colour edge, unsigned seed) {
    // The light starts at 45% of the height, a little above the middle. Beyond the outer circle
    // cairo holds the edge colour, so the corners are covered too.
    cairo_pattern_t* light = cairo_pattern_create_radial(width / 2.0, height * 0.45, height * 0.05,
                                                         width / 2.0, height / 2.0, width * 0.62);
    cairo_pattern_add_color_stop_rgb(light, 0, centre.r, centre.g, centre.b);
    cairo_pattern_add_color_stop_rgb(light, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);

    // Grain: a fixed-seed noise layer, so the picture is the same on every build.
    Canvas grain(width, height);
    cairo_surface_t* surface = grain.surface();
    // Cairo must finish its own drawing before the pixels are written directly, and must be told
    // afterwards that they changed.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(0, 255);
    for (int y = 0; y < grain.pixelHeight(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < grain.pixelWidth(); ++x) {
            // Faint diagonal weave plus random speckle; dark or light, a few percent at most.
            // Eight grain levels only: the eye does not see finer steps, and the PNG stays small.
            const int weave = ((x + y) % 4 == 0) ? 18 : 0;
            const int draw = noise(random);
            // One draw serves twice: its low three bits pick the level and bit 7 picks dark or
            // light. The largest value is 7 * 8 + 18 = 74, an alpha of 24 out of 255.
            const int value = ((draw & 0x7) * 8) + weave;
            const bool dark = (draw & 0x80) != 0;
            const std::uint32_t alpha = static_cast<std::uint32_t>(value / 3);
            // Colours are premultiplied, so white at this alpha has channels equal to alpha.
            const std::uint32_t grey = dark ? 0 : alpha;
            row[x] = (alpha << 24) | (grey << 16) | (grey << 8) | grey;
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint_with_alpha(cr, 0.55);

    // Vignette: the edges of the cloth fall into shadow.
    cairo_pattern_t* shade = cairo_pattern_create_radial(width / 2.0, height / 2.0, height * 0.42,
                                                         width / 2.0, height / 2.0, width * 0.72);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.42);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
}

void Felt::suitWatermark(cairo_t* cr, int width, int height, double opacity, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // An area of 1280 by 720 gets 21 symbols; one below 42000 gets none.
    const int count = width * height / 42000;
    for (int i = 0; i < count; ++i) {
        const Suit suit = kAllSuits[static_cast<std::size_t>(i) % kAllSuits.size()];
        const double size = 40 + unit(random) * 70;
        cairo_save(cr);
        cairo_translate(cr, unit(random) * width, unit(random) * height);
        cairo_rotate(cr, (unit(random) - 0.5) * 1.2);
        cairo_new_path(cr);
        SuitShape::path(cr, suit, 0, 0, size);
        cairo_set_source_rgba(cr, 1, 1, 1, opacity * (0.5 + unit(random) * 0.5));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace assetgen
