#include "engine/gfx/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/gfx/bidi_runs.h"
#include "engine/gfx/director.h"
#include "engine/gfx/font_cache.h"
#include "engine/gfx/renderer.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// One run of a line, ready to draw: its text, direction and the face that has its letters.
struct ShapedRun {
    std::string text;
    bool rightToLeft = false;
    TTF_Font* font = nullptr;
    int width = 0;
};

struct Line {
    std::vector<ShapedRun> runs;
    int width = 0;
};

// Lays a label's text out in lines of runs with the label's font and the fallback font.
class TextLayout {
  public:
    TextLayout(TTF_Font* font, TTF_Font* fallback) : font_(font), fallback_(fallback) {}

    // The lines of a text in screen order, each with its runs left to right; wrapWidth 0 breaks
    // only at explicit line breaks.
    std::vector<Line> layout(const std::string& text, bool rightToLeft, int wrapWidth) {
        std::vector<Line> lines;
        std::size_t start = 0;
        while (true) {
            const std::size_t newline = text.find('\n', start);
            const std::string_view paragraph = std::string_view(text).substr(
                start, newline == std::string::npos ? std::string::npos : newline - start);
            layoutParagraph(paragraph, rightToLeft, wrapWidth, lines);
            if (newline == std::string::npos) break;
            start = newline + 1;
        }
        return lines;
    }

    // Whether any run was drawn with the fallback font.
    [[nodiscard]] bool usedFallback() const { return usedFallback_; }

  private:
    void layoutParagraph(std::string_view paragraph, bool rightToLeft, int wrapWidth,
                         std::vector<Line>& lines) {
        const BidiRuns bidi(paragraph, rightToLeft);
        if (wrapWidth <= 0) {
            lines.push_back(line(paragraph, bidi, 0, paragraph.size()));
            return;
        }
        // Greedy by words: a line grows word by word while it fits; a word wider than the box
        // stands alone on its line.
        std::size_t lineStart = 0;
        std::size_t fitEnd = std::string_view::npos;  // end of the last word that fits
        Line fitLine;
        for (std::size_t wordEnd : wordEnds(paragraph)) {
            Line candidate = line(paragraph, bidi, lineStart, wordEnd);
            if (candidate.width <= wrapWidth || fitEnd == std::string_view::npos) {
                fitEnd = wordEnd;
                fitLine = std::move(candidate);
                continue;
            }
            lines.push_back(std::move(fitLine));
            lineStart = paragraph.find_first_not_of(' ', fitEnd);
            fitEnd = wordEnd;
            fitLine = line(paragraph, bidi, lineStart, wordEnd);
        }
        lines.push_back(std::move(fitLine));
    }

    // The byte offsets where words end (at a space after a word, and at the paragraph's end).
    static std::vector<std::size_t> wordEnds(std::string_view paragraph) {
        std::vector<std::size_t> ends;
        for (std::size_t i = 1; i < paragraph.size(); ++i) {
            if (paragraph[i] == ' ' && paragraph[i - 1] != ' ') ends.push_back(i);
        }
        ends.push_back(paragraph.size());
        return ends;
    }

    Line line(std::string_view paragraph, const BidiRuns& bidi, std::size_t begin, std::size_t end) {
        Line result;
        for (const BidiRun& run : bidi.visualRuns(begin, end)) {
            ShapedRun shaped;
            shaped.text = std::string(paragraph.substr(run.begin, run.size()));
            shaped.rightToLeft = run.isRightToLeft();
            shaped.font = fontFor(shaped.text);
            useDirection(shaped.font, shaped.rightToLeft);
            int height = 0;
            if (TTF_SizeUTF8(shaped.font, shaped.text.c_str(), &shaped.width, &height) != 0) shaped.width = 0;
            TTF_SetFontDirection(shaped.font, TTF_DIRECTION_LTR);
            result.width += shaped.width;
            result.runs.push_back(std::move(shaped));
        }
        return result;
    }

    // The label's font unless it lacks letters of the run and the fallback has more of them.
    TTF_Font* fontFor(const std::string& text) {
        if (!fallback_ || fallback_ == font_) return font_;
        const std::u32string codePoints = BidiRuns::codePoints(text);
        const int missing = missingGlyphs(font_, codePoints);
        if (missing == 0 || missingGlyphs(fallback_, codePoints) >= missing) return font_;
        usedFallback_ = true;
        return fallback_;
    }

  public:
    static int missingGlyphs(TTF_Font* font, const std::u32string& codePoints) {
        int missing = 0;
        for (char32_t c : codePoints) {
            if (c <= 0x20 || (c >= 0x200B && c <= 0x200F)) continue;  // spaces, controls and direction marks
            missing += TTF_GlyphIsProvided32(font, c) ? 0 : 1;
        }
        return missing;
    }

    // Fonts are shared, so the script and direction are set for every run.
    static void useDirection(TTF_Font* font, bool rightToLeft) {
        TTF_SetFontScriptName(font, rightToLeft ? "Arab" : "Latn");
        TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }

  private:
    TTF_Font* font_;
    TTF_Font* fallback_;
    bool usedFallback_ = false;
};

// Lays white glyph coverage over the picture's: the runs are white, so only alpha needs blending,
// and neighbouring runs whose boxes overlap keep each other's ink.
void blendCoverage(SDL_Surface* target, SDL_Surface* glyphs, int left, int top) {
    SurfacePtr converted(SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!converted) return;
    SDL_LockSurface(target);
    SDL_LockSurface(converted.get());
    for (int y = 0; y < converted->h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target->h) continue;
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(converted->pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * converted->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                             static_cast<std::ptrdiff_t>(ty) * target->pitch);
        for (int x = 0; x < converted->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target->w) continue;
            const Uint32 source = from[x] >> 24;
            const Uint32 dest = to[tx] >> 24;
            const Uint32 alpha = source + dest * (255 - source) / 255;
            to[tx] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(converted.get());
    SDL_UnlockSurface(target);
}

// The lines drawn into one picture, each aligned within the widest. Null when nothing has ink.
SDL_Surface* drawLines(const std::vector<Line>& lines, TextHAlignment alignment, int ascent, int lineHeight,
                       int lineStep) {
    int width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    const int height = lineStep * (static_cast<int>(lines.size()) - 1) + lineHeight;
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return nullptr;
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 0));
    int top = 0;
    for (const Line& line : lines) {
        int x = 0;
        if (alignment == TextHAlignment::Center) x = (width - line.width) / 2;
        if (alignment == TextHAlignment::Right) x = width - line.width;
        for (const ShapedRun& run : line.runs) {
            if (run.width <= 0) continue;
            TextLayout::useDirection(run.font, run.rightToLeft);
            SurfacePtr glyphs(
                TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255}),
                SDL_FreeSurface);
            TTF_SetFontDirection(run.font, TTF_DIRECTION_LTR);
            if (glyphs) {
                // Runs in another face share the line's baseline.
                blendCoverage(picture, glyphs.get(), x, top + ascent - TTF_FontAscent(run.font));
            } else {
                ENGINE_LOG_ERROR("Label: cannot render \"%s\": %s", run.text.c_str(), TTF_GetError());
            }
            x += run.width;
        }
        top += lineStep;
    }
    return picture;
}

// The rectangle of the picture's pixels that carry ink (a quarter covered or more), from the top
// left; empty when none do.
Rect inkOf(SDL_Surface* picture) {
    if (!picture || SDL_LockSurface(picture) != 0) return {};
    int minX = picture->w, minY = picture->h, maxX = -1, maxY = -1;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            if ((row[x] >> 24) < 64) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    SDL_UnlockSurface(picture);
    if (maxX < 0) return {};
    return Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                static_cast<float>(maxY - minY + 1));
}

// The renderer's limit, or the usual one before a window exists.
int maxTextureSide() {
    const Renderer* renderer = Director::instance().getRenderer();
    return renderer ? renderer->maxTextureSide() : Renderer::kDefaultMaxTextureSide;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (!label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

namespace {
float g_pixelScale = 1.0f;
}

void Label::setPixelScale(float scale) {
    // Steps of 1/8 keep a window dragged a pixel wider from rendering every label again.
    g_pixelScale = std::clamp(std::round(scale * 8.0f) / 8.0f, 0.25f, 8.0f);
}

float Label::pixelScale() {
    return g_pixelScale;
}

void Label::setFallbackFont(const std::string& fontFile) {
    FontCache::instance().setFallbackFont(fontFile);
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    if (!FontCache::instance().font(fontFile_, static_cast<int>(std::lround(fontSize_)))) {
        ENGINE_LOG_ERROR("Label: no label without font \"%s\"", fontFile.c_str());
        return false;
    }
    render();
    return true;
}

Label::~Label() {
    freeSurface();
}

void Label::freeSurface() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setTextColor(const Color4B& color) {
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    render();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, vAlignment_);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    render();
}

bool Label::setFont(const std::string& fontFile, float fontSize) {
    if (!FontCache::instance().font(fontFile, static_cast<int>(std::lround(fontSize)))) return false;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    render();
    return true;
}

void Label::setLineSpacing(float multipleOfSize) {
    if (multipleOfSize == lineSpacing_) return;
    lineSpacing_ = std::max(0.0f, multipleOfSize);
    render();
}

int Label::lineStepFor(TTF_Font* font, int pointSize, int lineHeight) const {
    if (lineSpacing_ > 0)
        return std::max(1, static_cast<int>(std::lround(lineSpacing_ * static_cast<float>(pointSize))));
    return std::max(TTF_FontLineSkip(font), lineHeight);
}

void Label::setFitSize(const Size& box) {
    if (box.width == fitSize_.width && box.height == fitSize_.height) return;
    fitSize_ = box;
    render();
}

void Label::render() {
    markDrawDirty();
    rasterize();
}

void Label::rasterize() {
    freeSurface();
    texture_.reset();
    ink_ = Rect();
    renderScale_ = g_pixelScale;
    missingLetters_ = 0;
    const float scale = renderScale_;
    int pointSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    TTF_Font* font = FontCache::instance().font(fontFile_, pointSize);
    if (!font) return;
    rightToLeft_ = BidiRuns::startsRightToLeft(text_);
    int wrap = dimensions_.width > 0 ? static_cast<int>(std::lround(dimensions_.width * scale)) : 0;
    if (!text_.empty() && (fitSize_.width > 0 || fitSize_.height > 0)) {
        fitToBox(pointSize, wrap);
        font = FontCache::instance().font(fontFile_, pointSize);
        if (!font) return;
    }
    drawnFontSize_ = static_cast<float>(pointSize) / scale;
    const int ownHeight = TTF_FontHeight(font);
    if (text_.empty()) {
        textSize_ = Size(0, static_cast<float>(ownHeight) / scale);
    } else {
        TextLayout layout(font, FontCache::instance().fallbackFont(pointSize));
        const std::vector<Line> lines = layout.layout(text_, rightToLeft_, wrap);
        for (const Line& line : lines) {
            for (const ShapedRun& run : line.runs) {
                missingLetters_ += TextLayout::missingGlyphs(run.font, BidiRuns::codePoints(run.text));
            }
        }
        // Lines are as tall as the label's font, or the fallback's where it reaches further.
        int ascent = TTF_FontAscent(font);
        int descent = -TTF_FontDescent(font);
        if (layout.usedFallback()) {
            TTF_Font* fallback = FontCache::instance().fallbackFont(pointSize);
            ascent = std::max(ascent, TTF_FontAscent(fallback));
            descent = std::max(descent, -TTF_FontDescent(fallback));
        }
        const int lineHeight = std::max(ownHeight, ascent + descent);
        const int lineStep = lineStepFor(font, pointSize, lineHeight);
        const long long height =
            static_cast<long long>(lineStep) * (static_cast<long long>(lines.size()) - 1) + lineHeight;
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        // A text that no texture could hold is never drawn into a picture: that would take memory
        // and time for nothing (a name of 100 kB is gigabytes of pixels).
        const int limit = maxTextureSide();
        if (widest > limit || height > limit) {
            ENGINE_LOG_ERROR(
                "Label: a text of %zu bytes would be %d x %lld pixels, more than the largest "
                "texture (%d); it is not drawn",
                text_.size(), widest, height, limit);
            textSize_ = Size(0, static_cast<float>(ownHeight) / scale);
        } else {
            surface_ = drawLines(lines, hAlignment_, ascent, lineHeight, lineStep);
            ink_ = inkOf(surface_);
            const int width = surface_ ? surface_->w : 0;
            textSize_ = Size(static_cast<float>(width) / scale, static_cast<float>(height) / scale);
        }
    }
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                        dimensions_.height > 0 ? dimensions_.height : textSize_.height));
}

void Label::fitToBox(int& pointSize, int& wrap) const {
    const float scale = renderScale_;
    const int boxWidth = static_cast<int>(std::floor(fitSize_.width * scale));
    const int boxHeight = static_cast<int>(std::floor(fitSize_.height * scale));
    if (wrap > 0 && boxWidth > 0) wrap = std::min(wrap, boxWidth);
    // The text's width and height at a size, laid out as it will be drawn.
    auto measure = [&](int size, int wrapWidth, int& width, int& height) {
        TTF_Font* font = FontCache::instance().font(fontFile_, size);
        if (!font) return false;
        TextLayout layout(font, FontCache::instance().fallbackFont(size));
        const std::vector<Line> lines = layout.layout(text_, rightToLeft_, wrapWidth);
        width = 0;
        for (const Line& line : lines) width = std::max(width, line.width);
        int lineHeight = TTF_FontHeight(font);
        if (TTF_Font* fallback = layout.usedFallback() ? FontCache::instance().fallbackFont(size) : nullptr) {
            lineHeight = std::max(lineHeight, TTF_FontAscent(fallback) - TTF_FontDescent(fallback));
        }
        const int step = lineStepFor(font, size, lineHeight);
        height = step * (static_cast<int>(lines.size()) - 1) + lineHeight;
        return true;
    };
    auto fits = [&](int width, int height) {
        return (boxWidth <= 0 || width <= boxWidth) && (boxHeight <= 0 || height <= boxHeight);
    };
    const int smallest = std::max(1, pointSize / 2);
    int width = 0;
    int height = 0;
    if (!measure(pointSize, wrap, width, height)) return;
    while (!fits(width, height) && pointSize > smallest) {
        // Straight to the size that would fit were text proportional to it, then a point at a time.
        float share = 1.0f;
        if (boxWidth > 0 && width > boxWidth)
            share = std::min(share, static_cast<float>(boxWidth) / static_cast<float>(width));
        if (boxHeight > 0 && height > boxHeight)
            share = std::min(share, static_cast<float>(boxHeight) / static_cast<float>(height));
        const int next =
            std::min(pointSize - 1, static_cast<int>(std::floor(static_cast<float>(pointSize) * share)));
        pointSize = std::max(smallest, next);
        if (!measure(pointSize, wrap, width, height)) return;
    }
    if (boxWidth > 0 && width > boxWidth && wrap == 0) wrap = boxWidth;
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // The window changed size since the text was rendered: render it at the new scale, keeping
    // the label's size (it is already being drawn, so no further frame is asked for).
    if (renderScale_ != g_pixelScale) rasterize();
    if (!texture_ && surface_) {
        texture_.reset(Texture::createFromSurface(surface_, "label:" + text_.substr(0, 32)));
        freeSurface();
    }
    if (!texture_) return;
    const Rect texels(0, 0, static_cast<float>(texture_->pixelsWide()),
                      static_cast<float>(texture_->pixelsHigh()));
    renderer.drawTexture(*texture_, texels, nodeToWorld, textBounds(), Color4B(getColor(), getOpacity()));
}

Rect Label::textBounds() const {
    const Size content = getContentSize();
    const Size text = textSize_;
    float x = 0;
    if (hAlignment_ == TextHAlignment::Center) x = (content.width - text.width) / 2;
    if (hAlignment_ == TextHAlignment::Right) x = content.width - text.width;
    float y = content.height - text.height;  // top
    if (vAlignment_ == TextVAlignment::Center) y = (content.height - text.height) / 2;
    if (vAlignment_ == TextVAlignment::Bottom) y = 0;
    return Rect(x, y, text.width, text.height);
}

Rect Label::inkBounds() const {
    if (ink_.size.width <= 0 || ink_.size.height <= 0) return {};
    const Rect text = textBounds();
    const float scale = renderScale_;
    return Rect(text.minX() + ink_.minX() / scale, text.maxY() - ink_.maxY() / scale, ink_.size.width / scale,
                ink_.size.height / scale);
}

}  // namespace engine
