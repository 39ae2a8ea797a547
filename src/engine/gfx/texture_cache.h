#pragma once
// Pictures loaded once and shared: by resource name (found through the file search paths) or from
// encoded bytes under a key of the caller's choice.
//
//   engine::Texture* bg = engine::TextureCache::instance().addImage("game/bg.png");   // null if missing

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/base/ref.h"
#include "engine/gfx/texture.h"

namespace engine {

class TextureCache {
  public:
    static TextureCache& instance();

    // Null, with one log line naming the file, when it is missing or does not decode.
    Texture* addImage(const std::string& name);
    // Decodes PNG, JPEG, ... bytes; null with a log line when they do not decode.
    Texture* addImageFromBytes(const std::string& key, std::span<const std::uint8_t> encoded);
    [[nodiscard]] Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    // Drops the textures nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();

  private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
