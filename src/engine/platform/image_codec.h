#pragma once
// Decoding pictures from bytes and saving them as PNG, as the services need it (the downloaded
// user picture). The SDL half of the engine installs the real codec; without one every call fails.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class ImageCodec {
  public:
    virtual ~ImageCodec() = default;
    // Decodes an encoded picture (PNG, JPEG, ...) and saves it at path as a PNG without alpha.
    // Returns false, and writes nothing, when the bytes do not decode or the file cannot be written.
    virtual bool saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path) = 0;
};

class Images {
  public:
    static void setCodec(ImageCodec* codec);  // not owned
    [[nodiscard]] static ImageCodec* codec();
    static bool saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path);
};

}  // namespace engine
