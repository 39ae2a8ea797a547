// A downloaded picture of any bytes: the magic and size check, the decoder behind it and the
// scaling to the avatar's size. Whatever comes out is no larger than the limit and covers the
// avatar only as far as the picture allows.

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "engine/gfx/sdl_image_codec.h"
#include "engine/platform/picture_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SdlImageCodec codec;  // starts the PNG and JPEG loaders once
    const std::span<const std::uint8_t> encoded(data, size);
    std::string problem;
    const auto header = engine::PictureHeader::read(encoded, problem);
    const auto picture = engine::SdlImageCodec::decode(encoded, 180, problem);
    if (!picture) {
        if (problem.empty()) __builtin_trap();
        return 0;
    }
    // Nothing decodes that the header check did not let through.
    if (!header || !header->fitsWithin(engine::PictureHeader::kMaxSide)) __builtin_trap();
    if (picture->w < 1 || picture->h < 1 || picture->w > 2048 || picture->h > 2048) __builtin_trap();
    if (std::min(picture->w, picture->h) > 180) __builtin_trap();  // scaled down to cover 180
    return 0;
}
