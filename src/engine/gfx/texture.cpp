#include "engine/gfx/texture.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/renderer.h"

namespace engine {

Texture* Texture::createFromSurface(SDL_Surface* surface, std::string name) {
    Renderer* renderer = Director::instance().getRenderer();
    if (!renderer || !surface) {
        ENGINE_LOG_ERROR("Texture: cannot create %s: no renderer or no picture", name.c_str());
        return nullptr;
    }
    SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer->sdlRenderer(), surface);
    if (!sdl) {
        ENGINE_LOG_ERROR("Texture: cannot upload %s: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    auto* texture = new Texture(sdl, surface->w, surface->h, std::move(name), renderer->generation());
    texture->autorelease();
    return texture;
}

Texture::~Texture() {
    // A renderer frees its textures itself when it goes first.
    Renderer* renderer = Director::instance().getRenderer();
    if (texture_ && renderer && renderer->generation() == rendererGeneration_) SDL_DestroyTexture(texture_);
}

}  // namespace engine
