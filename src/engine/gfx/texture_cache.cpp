#include "engine/gfx/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/gfx/resource_path.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    const std::string path = findResource(name);
    if (path.empty()) {
        ENGINE_LOG_ERROR("Image: cannot find picture \"%s\"", name.c_str());
        return nullptr;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!surface) {
        ENGINE_LOG_ERROR("Image: cannot decode picture \"%s\": %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    Texture* texture = Texture::createFromSurface(surface.get(), name);
    if (texture) textures_[name].reset(texture);
    return texture;
}

Texture* TextureCache::addImageFromBytes(const std::string& key, std::span<const std::uint8_t> encoded) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
    if (!surface) {
        ENGINE_LOG_ERROR("Image: %zu bytes for \"%s\" do not decode: %s", encoded.size(), key.c_str(),
                         IMG_GetError());
        return nullptr;
    }
    Texture* texture = Texture::createFromSurface(surface.get(), key);
    if (texture) textures_[key].reset(texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
