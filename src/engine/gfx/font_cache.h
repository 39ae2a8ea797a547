#pragma once
// TrueType fonts opened once per (file, size) and shared by every label.
//
//   TTF_Font* font = engine::FontCache::instance().font("fonts/Lobster-Regular.ttf", 45);  // null if missing

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
  public:
    static FontCache& instance();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null, with a log line naming the file, when the font cannot be found or opened.
    TTF_Font* font(const std::string& fontFile, int pointSize);
    void clear();

  private:
    FontCache() = default;
    ~FontCache();
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool started_ = false;
};

}  // namespace engine
