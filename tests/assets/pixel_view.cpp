/*
 * Loads a PNG into a cairo canvas and reads its pixels as plain, un-premultiplied colours. The
 * constructor caches the surface's data pointer and stride, at turns them into one colour, and
 * both means are built on at, skipping pixels with alpha of 128 or less.
 */
#include "pixel_view.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace asset_tests {

PixelView::PixelView(assetgen::Canvas canvas) : canvas_(std::move(canvas)) {
    // Cairo may hold back drawing, so the surface is flushed before its memory is read.
    cairo_surface_flush(canvas_.surface());
    data_ = cairo_image_surface_get_data(canvas_.surface());
    stride_ = cairo_image_surface_get_stride(canvas_.surface());
}

std::optional<PixelView> PixelView::load(const std::string& path) {
    auto canvas = assetgen::Canvas::loadPng(path);
    if (!canvas) return std::nullopt;
    return PixelView(std::move(*canvas));
}

Rgba PixelView::at(int x, int y) const {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_);
    const std::uint32_t v = row[x];
    const int a = static_cast<int>(v >> 24);
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would fail.
    if (a == 0) return {};
    // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 = 128.
    auto unpremultiply = [a](std::uint32_t c) { return static_cast<int>((c * 255 + a / 2) / a); };
    return {unpremultiply((v >> 16) & 0xff), unpremultiply((v >> 8) & 0xff), unpremultiply(v & 0xff), a};
}

double PixelView::meanLuminance() const {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const Rgba p = at(x, y);
            if (p.a <= 128) continue;
            sum += 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

double PixelView::meanSaturation() const {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const Rgba p = at(x, y);
            if (p.a <= 128) continue;
            const int high = std::max({p.r, p.g, p.b});
            const int low = std::min({p.r, p.g, p.b});
            sum += high == 0 ? 0 : static_cast<double>(high - low) / high;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

}  // namespace asset_tests
