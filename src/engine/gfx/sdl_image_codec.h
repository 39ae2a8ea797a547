#pragma once
// Decoding pictures with SDL_image and saving them as PNG without alpha. Installed as the engine's
// image codec by installPlatformServices().
//
//   engine::Images::saveAsPng(downloadedBytes, writablePath + userId + ".png");

#include "engine/platform/image_codec.h"

namespace engine {

class SdlImageCodec : public ImageCodec {
  public:
    // Writes a temporary file beside path and renames it, so a failure leaves no partial picture.
    bool saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path) override;
};

}  // namespace engine
