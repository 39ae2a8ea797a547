/*
 * Derives button states by recolouring a picture pixel by pixel. Each public method supplies a
 * small colour rule, and one shared loop unpacks the pixels, applies the rule and packs the result
 * into a copy, leaving the source untouched. The loop keeps the original alpha whatever the rule
 * returns.
 */
#include "assetgen/picture_filter.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace assetgen {
namespace {

struct Pixel {
    double a, r, g, b;  // premultiplied, 0..255
};

Canvas mapPixels(const Canvas& source, const std::function<Pixel(Pixel)>& change) {
    Canvas result = source.copy();
    cairo_surface_t* surface = result.surface();
    // Cairo must finish pending drawing before its memory is accessed directly, and be told
    // afterwards that the pixels changed.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < result.pixelHeight(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < result.pixelWidth(); ++x) {
            const std::uint32_t v = row[x];
            const Pixel in{static_cast<double>(v >> 24), static_cast<double>((v >> 16) & 0xff),
                           static_cast<double>((v >> 8) & 0xff), static_cast<double>(v & 0xff)};
            if (in.a == 0) continue;
            const Pixel out = change(in);
            // A premultiplied channel may not exceed its alpha. The clamp keeps that rule and
            // stops a value from spilling into the next byte; 0.5 rounds to nearest.
            auto channel = [&](double c) {
                return static_cast<std::uint32_t>(std::clamp(c, 0.0, in.a) + 0.5);
            };
            row[x] = (static_cast<std::uint32_t>(in.a) << 24) | (channel(out.r) << 16) |
                     (channel(out.g) << 8) | channel(out.b);
        }
    }
    cairo_surface_mark_dirty(surface);
    return result;
}

}  // namespace

Canvas PictureFilter::pressed(const Canvas& source) {
    return mapPixels(source, [](Pixel p) { return Pixel{p.a, p.r * 0.72, p.g * 0.72, p.b * 0.72}; });
}

Canvas PictureFilter::selected(const Canvas& source) {
    return mapPixels(source, [](Pixel p) {
        constexpr double kLift = 0.22;
        // Moves each channel 22% of the way to alpha, which is white when premultiplied: 100 at
        // alpha 200 becomes 122.
        return Pixel{p.a, p.r + (p.a - p.r) * kLift, p.g + (p.a - p.g) * kLift, p.b + (p.a - p.b) * kLift};
    });
}

Canvas PictureFilter::disabled(const Canvas& source) {
    return mapPixels(source, [](Pixel p) {
        // Luminance, pulled towards a light grey so that the picture reads as unavailable.
        const double grey = (0.299 * p.r + 0.587 * p.g + 0.114 * p.b) * 0.55 + p.a * 0.35;
        // The result lies between 0.35 and 0.9 of alpha, so opaque black turns into grey 89.
        return Pixel{p.a, grey, grey, grey};
    });
}

}  // namespace assetgen
