#include "engine/gfx/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/font_cache.h"
#include "engine/gfx/renderer.h"

namespace engine {
namespace {

bool isArabicCodePoint(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool containsArabic(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) {
            c = lead & 0x07u;
            length = 4;
        } else if (lead >= 0xE0) {
            c = lead & 0x0Fu;
            length = 3;
        } else if (lead >= 0xC0) {
            c = lead & 0x1Fu;
            length = 2;
        }
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        if (isArabicCodePoint(c)) return true;
        i += length;
    }
    return false;
}

int wrappedAlignment(TextHAlignment alignment) {
    switch (alignment) {
        case TextHAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextHAlignment::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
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

void Label::render() {
    freeSurface();
    texture_.reset();
    markDrawDirty();
    TTF_Font* font = FontCache::instance().font(fontFile_, static_cast<int>(std::lround(fontSize_)));
    if (!font) return;
    rightToLeft_ = containsArabic(text_);
    // Fonts are shared, so the script and direction are set for every text.
    TTF_SetFontScriptName(font, rightToLeft_ ? "Arab" : "Latn");
    TTF_SetFontDirection(font, rightToLeft_ ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontWrappedAlign(font, wrappedAlignment(hAlignment_));
    if (text_.empty()) {
        textSize_ = Size(0, static_cast<float>(TTF_FontHeight(font)));
    } else {
        const auto wrap = static_cast<Uint32>(dimensions_.width > 0 ? std::lround(dimensions_.width) : 0);
        surface_ = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
        if (!surface_) {
            ENGINE_LOG_ERROR("Label: cannot render text in \"%s\": %s", fontFile_.c_str(), TTF_GetError());
            textSize_ = Size();
        } else {
            textSize_ = Size(static_cast<float>(surface_->w), static_cast<float>(surface_->h));
        }
    }
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                        dimensions_.height > 0 ? dimensions_.height : textSize_.height));
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ && surface_) {
        texture_.reset(Texture::createFromSurface(surface_, "label:" + text_.substr(0, 32)));
        freeSurface();
    }
    if (!texture_) return;
    const Size content = getContentSize();
    const Size text = textSize_;
    float x = 0;
    if (hAlignment_ == TextHAlignment::Center) x = (content.width - text.width) / 2;
    if (hAlignment_ == TextHAlignment::Right) x = content.width - text.width;
    float y = content.height - text.height;  // top
    if (vAlignment_ == TextVAlignment::Center) y = (content.height - text.height) / 2;
    if (vAlignment_ == TextVAlignment::Bottom) y = 0;
    renderer.drawTexture(*texture_, Rect(0, 0, text.width, text.height), nodeToWorld,
                         Rect(x, y, text.width, text.height), Color4B(getColor(), getOpacity()));
}

}  // namespace engine
