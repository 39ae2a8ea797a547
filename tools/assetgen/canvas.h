#pragma once

#include <cairo.h>

#include <optional>
#include <string>

namespace assetgen {

// One ARGB picture with its drawing context; owns both and frees them when it goes.
//
// A canvas is drawn in picture units: width() by height(). Its pixels are pixelScale() times as
// many each way (the generator's run for large windows draws every picture at scale 2), so the
// same drawing gives the same picture, only sharper. Code that touches pixels uses pixelWidth()
// and pixelHeight().
class Canvas {
  public:
    Canvas(int width, int height);

    // The scale new canvases are made at (1 unless set); the generator sets it once, up front.
    static void setPixelScale(int scale);
    static int defaultPixelScale();
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Reads a PNG file; empty when the file is missing or does not decode.
    static std::optional<Canvas> loadPng(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    int pixelScale() const { return scale_; }
    int pixelWidth() const { return width_ * scale_; }
    int pixelHeight() const { return height_ * scale_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // A deep copy of the pixels, for variants that are drawn over an existing picture.
    Canvas copy() const;
    bool savePng(const std::string& path) const;

  private:
    Canvas(cairo_surface_t* adopted, int scale);
    Canvas(int width, int height, int scale);
    void release();

    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace assetgen
