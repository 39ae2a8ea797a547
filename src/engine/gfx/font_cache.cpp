/*
 * Opens each font once per file and size and keeps it in one process-wide map, starting the font
 * library on the first miss. The cache owns the fonts it hands out, so no pointer may be used
 * after clear; a later request starts the library again and reopens the file.
 */
#include "engine/gfx/font_cache.h"

#include <SDL_ttf.h>

#include "engine/base/log.h"
#include "engine/gfx/resource_path.h"

namespace engine {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    clear();
}

TTF_Font* FontCache::font(const std::string& fontFile, int pointSize) {
    const auto key = std::make_pair(fontFile, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!started_) {
        if (TTF_Init() != 0) {
            ENGINE_LOG_ERROR("Font: cannot start the font library: %s", TTF_GetError());
            return nullptr;
        }
        started_ = true;
    }
    // Failures are not stored in the map, so each request for a missing font searches and logs
    // again.
    const std::string path = findResource(fontFile);
    if (path.empty()) {
        ENGINE_LOG_ERROR("Font: cannot find font \"%s\"", fontFile.c_str());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
    if (!font) {
        ENGINE_LOG_ERROR("Font: cannot open font \"%s\": %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(key, font);
    return font;
}

void FontCache::setFallbackFont(const std::string& fontFile) {
    fallbackFile_ = fontFile;
}

TTF_Font* FontCache::fallbackFont(int pointSize) {
    if (fallbackFile_.empty()) return nullptr;
    TTF_Font* fallback = font(fallbackFile_, pointSize);
    if (!fallback) {
        ENGINE_LOG_ERROR("Font: no fallback font, \"%s\" cannot be used", fallbackFile_.c_str());
        fallbackFile_.clear();
    }
    return fallback;
}

void FontCache::clear() {
    // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (started_) {
        TTF_Quit();
        started_ = false;
    }
}

}  // namespace engine
