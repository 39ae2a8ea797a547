/*
 * Wraps an SDL texture made from a surface, with its pixel size and scale. Creation and
 * replacePixels() both upload through the director's current renderer and record that renderer's
 * generation. The generation is compared before a texture is destroyed, because one made by an
 * earlier renderer was freed together with it.
 */
#include "engine/gfx/texture.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/node.h"
#include "engine/gfx/renderer.h"

namespace engine {

namespace {
SDL_Texture* upload(Renderer* renderer, SDL_Surface* surface, const std::string& name) {
    if (!renderer || !surface) {
        ENGINE_LOG_ERROR("Texture: cannot create %s: no renderer or no picture", name.c_str());
        return nullptr;
    }
    SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer->sdlRenderer(), surface);
    if (!sdl) {
        ENGINE_LOG_ERROR("Texture: cannot upload %s: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    // Makes the picture's transparency count when drawn, whatever blend mode the surface carried.
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    return sdl;
}
}  // namespace

Texture* Texture::createFromSurface(SDL_Surface* surface, std::string name, float pixelScale) {
    // Written as a negated comparison so that NaN is refused as well. getContentSize() divides by
    // the scale, so zero must not get in.
    if (!(pixelScale > 0)) {
        ENGINE_LOG_ERROR("Texture: %s: pixel scale %g is not positive", name.c_str(), pixelScale);
        return nullptr;
    }
    Renderer* renderer = Director::instance().getRenderer();
    SDL_Texture* sdl = upload(renderer, surface, name);
    if (!sdl) return nullptr;
    auto* texture =
        new Texture(sdl, surface->w, surface->h, pixelScale, std::move(name), renderer->generation());
    texture->autorelease();
    return texture;
}

bool Texture::replacePixels(SDL_Surface* surface, float pixelScale) {
    if (!(pixelScale > 0)) {
        ENGINE_LOG_ERROR("Texture: %s: pixel scale %g is not positive", name_.c_str(), pixelScale);
        return false;
    }
    Renderer* renderer = Director::instance().getRenderer();
    // The new pixels are uploaded before the old texture is given up, so a failure leaves the
    // picture as it was.
    SDL_Texture* sdl = upload(renderer, surface, name_);
    if (!sdl) return false;
    // If the renderer has changed since, the old pointer is already dead and is just overwritten.
    if (texture_ && renderer->generation() == rendererGeneration_) SDL_DestroyTexture(texture_);
    texture_ = sdl;
    width_ = surface->w;
    height_ = surface->h;
    scale_ = pixelScale;
    rendererGeneration_ = renderer->generation();
    // Sprites keep pointing at the same Texture object and notice no change, so the redraw must be
    // requested here.
    Node::markDrawDirty();
    return true;
}

Texture::~Texture() {
    // A renderer frees its textures itself when it goes first.
    Renderer* renderer = Director::instance().getRenderer();
    if (texture_ && renderer && renderer->generation() == rendererGeneration_) SDL_DestroyTexture(texture_);
}

}  // namespace engine
