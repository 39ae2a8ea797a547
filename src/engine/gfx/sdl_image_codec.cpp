#include "engine/gfx/sdl_image_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/platform/picture_header.h"

namespace engine {
namespace {

using SurfacePtr = SdlImageCodec::SurfacePtr;

SurfacePtr newSurface(int width, int height, Uint32 format) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

// Halves while the picture stays at least twice the target (each halving averages 2 x 2 pixels),
// then one linear stretch to the target: a small picture that still looks like the large one.
SurfacePtr scaledDown(SurfacePtr picture, int width, int height, std::string& problem) {
    while (picture->w / 2 >= width && picture->h / 2 >= height) {
        SurfacePtr half = newSurface(picture->w / 2, picture->h / 2, picture->format->format);
        if (!half || SDL_SoftStretchLinear(picture.get(), nullptr, half.get(), nullptr) != 0) {
            problem = std::string("cannot scale it: ") + SDL_GetError();
            return nullptr;
        }
        picture = std::move(half);
    }
    if (picture->w == width && picture->h == height) return picture;
    SurfacePtr exact = newSurface(width, height, picture->format->format);
    if (!exact || SDL_SoftStretchLinear(picture.get(), nullptr, exact.get(), nullptr) != 0) {
        problem = std::string("cannot scale it: ") + SDL_GetError();
        return nullptr;
    }
    return exact;
}

std::atomic<unsigned> g_temporaryCounter{0};

}  // namespace

void SdlImageCodec::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SdlImageCodec::SdlImageCodec() : ownerThread_(std::this_thread::get_id()) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SurfacePtr SdlImageCodec::decode(std::span<const std::uint8_t> encoded, int coverSide, std::string& problem) {
    const std::optional<PictureHeader> header = PictureHeader::read(encoded, problem);
    if (!header) return nullptr;
    if (!header->fitsWithin(PictureHeader::kMaxSide)) {
        problem = "its header claims " + std::to_string(header->width) + " x " +
                  std::to_string(header->height) + ", more than " + std::to_string(PictureHeader::kMaxSide) +
                  " on a side";
        return nullptr;
    }
    if (encoded.size() > static_cast<std::size_t>(INT_MAX)) {
        problem = "too many bytes";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!stream) {
        problem = SDL_GetError();
        return nullptr;
    }
    SurfacePtr decoded(header->format == PictureHeader::Format::Png ? IMG_LoadPNG_RW(stream)
                                                                    : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    if (!decoded) {
        problem = std::string("it does not decode: ") + IMG_GetError();
        return nullptr;
    }
    // The decoder follows the same header, but what it made is checked all the same.
    if (decoded->w > static_cast<int>(PictureHeader::kMaxSide) ||
        decoded->h > static_cast<int>(PictureHeader::kMaxSide)) {
        problem = "it decodes larger than its header claims";
        return nullptr;
    }
    // Without alpha: transparent parts of the picture become black.
    SurfacePtr opaque = newSurface(decoded->w, decoded->h, SDL_PIXELFORMAT_RGB888);
    if (!opaque) {
        problem = std::string("no memory for it: ") + SDL_GetError();
        return nullptr;
    }
    SDL_FillRect(opaque.get(), nullptr, SDL_MapRGB(opaque->format, 0, 0, 0));
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(decoded.get(), nullptr, opaque.get(), nullptr);
    decoded.reset();

    if (coverSide > 0) {
        // The smallest size that still covers the square: the shorter side becomes coverSide.
        const double scale =
            std::max(static_cast<double>(coverSide) / opaque->w, static_cast<double>(coverSide) / opaque->h);
        if (scale < 1.0) {
            const int width = std::max(1, static_cast<int>(std::lround(opaque->w * scale)));
            const int height = std::max(1, static_cast<int>(std::lround(opaque->h * scale)));
            opaque = scaledDown(std::move(opaque), width, height, problem);
            if (!opaque) return nullptr;
        }
    }
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(opaque.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) problem = std::string("no memory for it: ") + SDL_GetError();
    return rgb;
}

bool SdlImageCodec::saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path, int coverSide,
                              std::string& problem) {
    const bool saved = decodeAndSave(encoded, path, coverSide, problem);
    // SDL keeps its error text per thread and frees it with the thread only for threads it started
    // itself; a worker of ours lets it go here (the problem has been copied out).
    if (std::this_thread::get_id() != ownerThread_) SDL_TLSCleanup();
    return saved;
}

bool SdlImageCodec::decodeAndSave(std::span<const std::uint8_t> encoded, const std::string& path,
                                  int coverSide, std::string& problem) {
    const SurfacePtr picture = decode(encoded, coverSide, problem);
    if (!picture) return false;
    // A name of its own, so two saves to one path never write the same temporary file.
    const std::string temporary =
        path + ".part" + std::to_string(::getpid()) + "-" + std::to_string(g_temporaryCounter.fetch_add(1));
    if (IMG_SavePNG(picture.get(), temporary.c_str()) != 0) {
        problem = std::string("cannot write ") + temporary + ": " + IMG_GetError();
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        problem = "cannot move the picture into place";
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
