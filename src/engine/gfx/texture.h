#pragma once
// A picture uploaded to the renderer. Textures are shared through the TextureCache and kept alive
// by the sprites that draw them.
//
//   engine::Texture* texture = engine::TextureCache::instance().addImage("game/bg.png");
//   if (!texture) { /* logged already */ }

#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/gfx/geometry.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture : public Ref {
  public:
    // Uploads the surface (kept by the caller); null, with a log line, when there is no renderer.
    // `pixelScale` is the picture's pixels per design unit: 2 for a picture drawn at twice the
    // size for large windows, whose content size stays that of the standard picture.
    static Texture* createFromSurface(SDL_Surface* surface, std::string name, float pixelScale = 1);

    // Puts other pixels of the same picture in place (another resolution, same content size), for
    // every sprite that holds the texture; false, with a log line, leaving the old ones, on failure.
    bool replacePixels(SDL_Surface* surface, float pixelScale);

    [[nodiscard]] SDL_Texture* sdlTexture() const { return texture_; }
    [[nodiscard]] int pixelsWide() const { return width_; }
    [[nodiscard]] int pixelsHigh() const { return height_; }
    [[nodiscard]] float pixelScale() const { return scale_; }
    // In design units: the pixels divided by the pixel scale.
    [[nodiscard]] Size getContentSize() const {
        return {static_cast<float>(width_) / scale_, static_cast<float>(height_) / scale_};
    }
    [[nodiscard]] const std::string& getName() const { return name_; }

  protected:
    Texture(SDL_Texture* texture, int width, int height, float scale, std::string name,
            std::uint64_t rendererGeneration)
        : texture_(texture),
          width_(width),
          height_(height),
          scale_(scale),
          name_(std::move(name)),
          rendererGeneration_(rendererGeneration) {}
    ~Texture() override;

  private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    float scale_;
    std::string name_;
    std::uint64_t rendererGeneration_;  // the renderer that owns the SDL texture
};

}  // namespace engine
