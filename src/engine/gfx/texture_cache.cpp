/*
 * Loads pictures by name, uploads each once and shares the texture. textures_ holds a reference to
 * each texture, while fromFiles_ names those read from files, which can therefore be decoded
 * again. When the window's scale crosses a threshold, setWindowPixelScale() exchanges their pixels
 * in place between the standard and the large version, so texture pointers held by sprites stay
 * valid.
 */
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

// A decoded picture that frees its surface by itself. The surface is null when decoding failed,
// and the scale is that of the file really used, which may be the standard one although the large
// one was wanted.
struct TextureCache::Decoded {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    float scale = 1;
};

TextureCache::Decoded TextureCache::decode(const std::string& name) const {
    Decoded decoded;
    if (highResolution_) {
        // The large version has the same name inside its own folder. If it does not exist the
        // standard one is used silently; if it exists but does not decode, a warning comes first.
        const std::string large = findResource(std::string(kHighResolutionFolder) + name);
        if (!large.empty()) {
            decoded.surface.reset(IMG_Load(large.c_str()));
            if (decoded.surface) {
                decoded.scale = kHighResolutionScale;
                return decoded;
            }
            ENGINE_LOG_WARN("Image: cannot decode picture \"%s\": %s; the standard one is used",
                            large.c_str(), IMG_GetError());
        }
    }
    const std::string path = findResource(name);
    if (path.empty()) {
        ENGINE_LOG_ERROR("Image: cannot find picture \"%s\"", name.c_str());
        return decoded;
    }
    decoded.surface.reset(IMG_Load(path.c_str()));
    if (!decoded.surface)
        ENGINE_LOG_ERROR("Image: cannot decode picture \"%s\": %s", path.c_str(), IMG_GetError());
    return decoded;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    const Decoded decoded = decode(name);
    if (!decoded.surface) return nullptr;
    Texture* texture = Texture::createFromSurface(decoded.surface.get(), name, decoded.scale);
    if (texture) {
        // The new texture is autoreleased, so this reference is what keeps it in the cache. A
        // failed load stores nothing and is tried again next time.
        textures_[name].reset(texture);
        fromFiles_.insert(name);
    }
    return texture;
}

void TextureCache::setWindowPixelScale(float pixelsPerUnit) {
    // Just the side of the threshold matters: resizing within one side returns below without
    // decoding anything, and a scale exactly at the threshold counts as standard.
    const bool wanted = pixelsPerUnit > kHighResolutionFrom;
    if (wanted == highResolution_) return;
    highResolution_ = wanted;
    int swapped = 0;
    for (const std::string& name : fromFiles_) {
        auto it = textures_.find(name);
        if (it == textures_.end()) continue;
        Texture* texture = it->second.get();
        const Decoded decoded = decode(name);
        // An equal scale means the same version was found again, as for a picture with no large
        // version, which decodes at scale 1 both times.
        if (!decoded.surface || decoded.scale == texture->pixelScale()) continue;
        const Size now = texture->getContentSize();
        const Size next{static_cast<float>(decoded.surface->w) / decoded.scale,
                        static_cast<float>(decoded.surface->h) / decoded.scale};
        // Sprites have copied their sizes and rectangles from the content size, so it must not
        // change. If the large scale is 2, then 200 x 100 pixels can replace 100 x 50, but 202 x
        // 100 would be 101 wide and is refused.
        if (now.width != next.width || now.height != next.height) {
            ENGINE_LOG_WARN("Image: \"%s\" is %.1f x %.1f at the other resolution against %.1f x %.1f; kept",
                            name.c_str(), next.width, next.height, now.width, now.height);
            continue;
        }
        if (texture->replacePixels(decoded.surface.get(), decoded.scale)) ++swapped;
    }
    ENGINE_LOG_INFO("Image: %s pictures for %.2f window pixels per unit (%d swapped)",
                    highResolution_ ? "large" : "standard", pixelsPerUnit, swapped);
}

Texture* TextureCache::addImageFromBytes(const std::string& key, std::span<const std::uint8_t> encoded) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    // The 1 makes IMG_Load_RW close the stream, on failure too. The decoded surface has its own
    // pixels, so the caller's bytes are not needed after this call.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
    if (!surface) {
        ENGINE_LOG_ERROR("Image: %zu bytes for \"%s\" do not decode: %s", encoded.size(), key.c_str(),
                         IMG_GetError());
        return nullptr;
    }
    Texture* texture = Texture::createFromSurface(surface.get(), key);
    // The key stays out of fromFiles_, since there is no file to decode again; such a texture
    // keeps its pixels when the window's scale changes.
    if (texture) textures_[key].reset(texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    // Sprites that hold the texture keep drawing it, but the next addImage() of this name makes a
    // separate one.
    textures_.erase(key);
    fromFiles_.erase(key);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [this](const auto& entry) {
        // A count of 1 means that the cache holds the last reference. The name leaves fromFiles_
        // here too, so a later change of scale does not go through removed pictures.
        if (entry.second->referenceCount() != 1) return false;
        fromFiles_.erase(entry.first);
        return true;
    });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    fromFiles_.clear();
}

}  // namespace engine
