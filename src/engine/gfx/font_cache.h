#pragma once
// TrueType fonts opened once per (file, size) and shared by every label.
//
//   TTF_Font* font = engine::FontCache::instance().font("fonts/Lobster-Regular.ttf", 45);  // null if missing
//
// It also holds the process-wide fallback face: labels draw the runs of text whose letters their own
// font lacks (Latin names inside Arabic text, say) in it, at the same size.

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

class FontCache {
  public:
    static FontCache& instance();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null, with a log line naming the file, when the font cannot be found or opened.
    TTF_Font* font(const std::string& fontFile, int pointSize);
    // Closes every font; the fallback setting stays.
    void clear();

    // An empty name means no fallback: labels keep their own font for everything.
    void setFallbackFont(const std::string& fontFile);
    [[nodiscard]] const std::string& fallbackFontFile() const { return fallbackFile_; }
    // Null when none is set. A fallback that cannot be opened is logged once and then dropped.
    TTF_Font* fallbackFont(int pointSize);

  private:
    FontCache() = default;
    ~FontCache();
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool started_ = false;
    std::string fallbackFile_;
};

}  // namespace engine
