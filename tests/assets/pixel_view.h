#pragma once

#include <optional>
#include <string>

#include "assetgen/canvas.h"

namespace asset_tests {

struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

// Read access to the pixels of a decoded PNG, with colours un-premultiplied.
class PixelView {
  public:
    explicit PixelView(assetgen::Canvas canvas);
    static std::optional<PixelView> load(const std::string& path);

    int width() const { return canvas_.width(); }
    int height() const { return canvas_.height(); }
    Rgba at(int x, int y) const;
    // Mean luminance (0..255) and mean saturation (0..1) of the pixels whose alpha is above 128.
    double meanLuminance() const;
    double meanSaturation() const;

  private:
    assetgen::Canvas canvas_;
    const unsigned char* data_ = nullptr;
    int stride_ = 0;
};

}  // namespace asset_tests
