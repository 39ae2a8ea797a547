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
    static Texture* createFromSurface(SDL_Surface* surface, std::string name);

    [[nodiscard]] SDL_Texture* sdlTexture() const { return texture_; }
    [[nodiscard]] int pixelsWide() const { return width_; }
    [[nodiscard]] int pixelsHigh() const { return height_; }
    [[nodiscard]] Size getContentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }
    [[nodiscard]] const std::string& getName() const { return name_; }

  protected:
    Texture(SDL_Texture* texture, int width, int height, std::string name, std::uint64_t rendererGeneration)
        : texture_(texture),
          width_(width),
          height_(height),
          name_(std::move(name)),
          rendererGeneration_(rendererGeneration) {}
    ~Texture() override;

  private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    std::string name_;
    std::uint64_t rendererGeneration_;  // the renderer that owns the SDL texture
};

}  // namespace engine
