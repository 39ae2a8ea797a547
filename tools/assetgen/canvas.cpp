/*
 * Ties a cairo image surface and its context into one movable object. Construction ends in the
 * adopting constructor, which sets the device scale before creating the context; release() undoes
 * it for both the destructor and move assignment. Loading and copying paint into a new canvas, so
 * no two canvases share a surface.
 */
#include "assetgen/canvas.h"

#include <utility>

namespace assetgen {

namespace {
// Read without a lock whenever a canvas is made without an explicit scale, so set it before other
// threads start. Existing canvases keep theirs.
int g_pixelScale = 1;
}

void Canvas::setPixelScale(int scale) {
    // Zero and negative values become 1, because the scale is also a divisor.
    g_pixelScale = scale < 1 ? 1 : scale;
}

int Canvas::defaultPixelScale() {
    return g_pixelScale;
}

Canvas::Canvas(int width, int height) : Canvas(width, height, g_pixelScale) {}

Canvas::Canvas(int width, int height, int scale)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale), scale) {}

// Takes ownership of the surface and divides its pixels back into units: 144 pixels at scale 2
// give a width of 72.
Canvas::Canvas(cairo_surface_t* adopted, int scale)
    : width_(cairo_image_surface_get_width(adopted) / scale),
      height_(cairo_image_surface_get_height(adopted) / scale),
      scale_(scale),
      surface_(adopted) {
    // Device scale: every drawing call, a picture painted from another canvas included, is in
    // picture units.
    cairo_surface_set_device_scale(surface_, scale, scale);
    cr_ = cairo_create(surface_);
}

Canvas::~Canvas() {
    release();
}

// The source keeps its size but loses both pointers, so its release() frees nothing.
Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      scale_(other.scale_),
      surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        release();
        width_ = other.width_;
        height_ = other.height_;
        scale_ = other.scale_;
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
    }
    return *this;
}

void Canvas::release() {
    if (cr_ != nullptr) cairo_destroy(cr_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
}

std::optional<Canvas> Canvas::loadPng(const std::string& path) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        return std::nullopt;
    }
    // Normalise to ARGB32 so that pixel readers need to handle one format only; a file is read
    // pixel for pixel.
    Canvas canvas(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded), 1);
    cairo_set_source_surface(canvas.cr(), loaded, 0, 0);
    cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(canvas.cr());
    cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_OVER);
    cairo_surface_destroy(loaded);
    cairo_surface_flush(canvas.surface());
    return canvas;
}

Canvas Canvas::copy() const {
    // Passes on its own scale, which may differ from the current default.
    Canvas duplicate(width_, height_, scale_);
    cairo_surface_flush(surface_);
    cairo_set_source_surface(duplicate.cr(), surface_, 0, 0);
    // SOURCE replaces the pixels, alpha included, instead of blending.
    cairo_set_operator(duplicate.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(duplicate.cr());
    cairo_set_operator(duplicate.cr(), CAIRO_OPERATOR_OVER);
    cairo_surface_flush(duplicate.surface());
    return duplicate;
}

bool Canvas::savePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace assetgen
