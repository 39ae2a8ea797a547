#pragma once
// Decoding pictures with SDL_image and saving them as PNG without alpha. Installed as the engine's
// image codec by installPlatformServices().
//
// Only PNG and JPEG are taken, known by their magic bytes and decoded by their own loaders (never
// SDL_image's guess, which would also read XCF, SVG, BMP and more), and only when their header
// claims at most PictureHeader::kMaxSide on each side, so nothing is decoded that the game never
// meant to accept or that would take more memory than it shows.
//
//   engine::Images::saveAsPngInBackground(downloadedBytes, path, 180, onSaved);

#include <memory>
#include <thread>

#include "engine/platform/image_codec.h"

struct SDL_Surface;

namespace engine {

class SdlImageCodec : public ImageCodec {
  public:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    // Starts the PNG and JPEG loaders on the calling thread, so that workers find them ready.
    SdlImageCodec();

    // Writes a temporary file beside path and renames it, so a failure leaves no partial picture.
    bool saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path, int coverSide,
                   std::string& problem) override;

    // The picture as it would be saved: checked by its header, decoded, laid over black (opaque,
    // RGB24) and scaled down to cover coverSide. Null, with problem set, when refused.
    [[nodiscard]] static SurfacePtr decode(std::span<const std::uint8_t> encoded, int coverSide,
                                           std::string& problem);

  private:
    static bool decodeAndSave(std::span<const std::uint8_t> encoded, const std::string& path, int coverSide,
                              std::string& problem);

    std::thread::id ownerThread_;
};

}  // namespace engine
