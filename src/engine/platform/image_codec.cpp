#include "engine/platform/image_codec.h"

#include "engine/base/log.h"

namespace engine {
namespace {
ImageCodec* g_codec = nullptr;
}

void Images::setCodec(ImageCodec* codec) {
    g_codec = codec;
}
ImageCodec* Images::codec() {
    return g_codec;
}

bool Images::saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path) {
    if (!g_codec) {
        ENGINE_LOG_ERROR("Images: no image codec installed, cannot save %s", path.c_str());
        return false;
    }
    return g_codec->saveAsPng(encoded, path);
}

}  // namespace engine
