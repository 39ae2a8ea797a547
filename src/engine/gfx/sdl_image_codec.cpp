#include "engine/gfx/sdl_image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>

#include "engine/base/log.h"

namespace engine {

bool SdlImageCodec::saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path) {
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    SurfacePtr decoded(stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
    if (!decoded) {
        ENGINE_LOG_ERROR("Images: %zu bytes for %s do not decode: %s", encoded.size(), path.c_str(),
                         IMG_GetError());
        return false;
    }
    // Without alpha: transparent parts of the picture become black.
    SurfacePtr opaque(SDL_CreateRGBSurfaceWithFormat(0, decoded->w, decoded->h, 24, SDL_PIXELFORMAT_RGB24),
                      SDL_FreeSurface);
    if (!opaque) {
        ENGINE_LOG_ERROR("Images: no memory for %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    SDL_FillRect(opaque.get(), nullptr, SDL_MapRGB(opaque->format, 0, 0, 0));
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(decoded.get(), nullptr, opaque.get(), nullptr);
    const std::string temporary = path + ".part";
    if (IMG_SavePNG(opaque.get(), temporary.c_str()) != 0) {
        ENGINE_LOG_ERROR("Images: cannot write %s: %s", temporary.c_str(), IMG_GetError());
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        ENGINE_LOG_ERROR("Images: cannot move the picture into %s", path.c_str());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
