#pragma once

#include <cairo.h>

#include <optional>
#include <string>

namespace assetgen {

// One ARGB picture with its drawing context; owns both and frees them when it goes.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Reads a PNG file; empty when the file is missing or does not decode.
    static std::optional<Canvas> loadPng(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // A deep copy of the pixels, for variants that are drawn over an existing picture.
    Canvas copy() const;
    bool savePng(const std::string& path) const;

  private:
    explicit Canvas(cairo_surface_t* adopted);
    void release();

    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace assetgen
