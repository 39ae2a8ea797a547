/*
 * Saves a canvas as an 8-bit RGBA PNG. The pixels are first converted from Cairo's layout into one
 * contiguous buffer, then libpng writes them through an array of row pointers into it. Failures to
 * open the file, create the libpng structures or encode the picture are returned as false.
 */
#include "assetgen/png_writer.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace assetgen {
namespace {

// unique_ptr skips its deleter for null, so a failed fopen does not reach fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Cairo keeps colours premultiplied by alpha in native-endian ARGB words; PNG wants straight RGBA.
std::vector<unsigned char> straightRgba(const Canvas& canvas) {
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    std::vector<unsigned char> rgba(static_cast<std::size_t>(canvas.pixelWidth()) * canvas.pixelHeight() * 4);
    std::size_t out = 0;
    for (int y = 0; y < canvas.pixelHeight(); ++y) {
        // Rows are found by stride, since Cairo may pad them beyond four bytes per pixel.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < canvas.pixelWidth(); ++x) {
            const std::uint32_t v = row[x];
            const std::uint32_t a = v >> 24;
            // Divides the alpha back out, with a / 2 added for rounding: 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by zero,
            // so it gives 0.
            auto channel = [a](std::uint32_t c) {
                return static_cast<unsigned char>(a == 0 ? 0 : (c * 255 + a / 2) / a);
            };
            rgba[out++] = channel((v >> 16) & 0xff);
            rgba[out++] = channel((v >> 8) & 0xff);
            rgba[out++] = channel(v & 0xff);
            rgba[out++] = static_cast<unsigned char>(a);
        }
    }
    return rgba;
}

}  // namespace

bool PngWriter::write(const Canvas& canvas, const std::string& path, int compressionLevel) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const std::vector<unsigned char> rgba = straightRgba(canvas);
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(canvas.pixelHeight()));
    // The pointers lead into rgba, so it must neither be resized nor destroyed before the image is
    // written. In a picture 10 pixels wide, row 2 starts at byte 80.
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = rgba.data() + y * canvas.pixelWidth() * 4;
    // libpng reports errors by longjmp; nothing here owns resources that the jump would skip
    // except what the cleanup below releases.
    if (setjmp(png_jmpbuf(png))) {
        // Reached when a libpng call below fails and jumps back. Both vectors were built before
        // the jump point, so they are still intact and are freed by the normal return.
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    // Changes file size and encoding time only; the pixels are the same at every level.
    png_set_compression_level(png, compressionLevel);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.pixelWidth()),
                 static_cast<png_uint_32>(canvas.pixelHeight()), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The cast is needed because libpng's parameter is not const; writing leaves the rows as they
    // are.
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace assetgen
