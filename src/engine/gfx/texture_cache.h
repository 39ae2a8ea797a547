#pragma once
// Pictures loaded once and shared: by resource name (found through the file search paths) or from
// encoded bytes under a key of the caller's choice.
//
// Every picture of the game also exists drawn at twice its size under "hidpi/" (same name). A
// window that shows a design unit on more than kHighResolutionFrom pixels (a large or high-DPI
// window) gets those, so nothing is blown up from the small picture; their content size stays the
// standard one, and when the window crosses that line the pictures already loaded are swapped in
// place, under every sprite that shows them.
//
//   engine::Texture* bg = engine::TextureCache::instance().addImage("game/bg.png");   // null if missing

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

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

    static constexpr float kHighResolutionFrom = 1.25f;
    static constexpr float kHighResolutionScale = 2.0f;
    static constexpr const char* kHighResolutionFolder = "hidpi/";
    // The window's pixels per design unit (the director tells it whenever the window changes).
    void setWindowPixelScale(float pixelsPerUnit);
    [[nodiscard]] bool usesHighResolution() const { return highResolution_; }

  private:
    TextureCache() = default;
    // The picture `name` at the resolution wanted now: its pixels and their scale.
    struct Decoded;
    [[nodiscard]] Decoded decode(const std::string& name) const;

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::unordered_set<std::string> fromFiles_;  // the keys of textures_ loaded by addImage
    bool highResolution_ = false;
};

}  // namespace engine
