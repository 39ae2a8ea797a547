#pragma once
// Text in a TrueType font. The text is laid out in both directions: a text whose first letter is
// Arabic reads right to left, and the numbers and Latin words inside it still read left to right.
// Each run of one direction is shaped on its own (HarfBuzz), so Arabic letters join. With a box width
// the text wraps by words inside it and every line is aligned in it; without one it is one line (or
// several at explicit line breaks) as wide as it needs. A run whose letters the font lacks is drawn
// in the process-wide fallback font, when one is set.
//
//   auto* title = engine::Label::createWithTTF("Settings", "fonts/Lobster-Regular.ttf", 60);
//   title->setTextColor(engine::Color4B(15, 115, 195, 255));
//   auto* help = engine::Label::createWithTTF(text, font, 30, engine::Size(800, 0),
//   engine::TextHAlignment::Left); scoreLabel->setString("12");
//
// The anchor is the centre. The colour is a tint of white glyphs, so changing it costs nothing.

#include <string>

#include "engine/gfx/node.h"
#include "engine/gfx/texture.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
  public:
    // Null, with a log line naming the font, when the font cannot be opened.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(0, 0),
                                TextHAlignment hAlignment = TextHAlignment::Center,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& color);
    [[nodiscard]] Color4B getTextColor() const { return Color4B(getColor(), getOpacity()); }
    // A box width of 0 means no wrapping; a box height of 0 fits the text.
    void setDimensions(float width, float height);
    [[nodiscard]] const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    bool setFont(const std::string& fontFile, float fontSize);
    // The size asked for; the text may be drawn smaller to fit its fit box (getDrawnFontSize).
    [[nodiscard]] float getFontSize() const { return fontSize_; }
    // The box the text must stay inside, for a label on a button, plate or pill (0 = no limit in
    // that direction). A text larger than it is drawn in a smaller size of the font, down to half
    // the size asked for; a text still too wide then wraps at the box's width. The label is as large
    // as the text it draws, so its content size shows whether it fits.
    void setFitSize(const Size& box);
    [[nodiscard]] const Size& getFitSize() const { return fitSize_; }
    [[nodiscard]] float getDrawnFontSize() const { return drawnFontSize_; }
    // Lines this many font sizes apart; 0 (the default) keeps the font's own line distance. The
    // Arabic faces set lines far apart to leave room for stacked marks; a paragraph may close them up.
    void setLineSpacing(float multipleOfSize);
    [[nodiscard]] float getLineSpacing() const { return lineSpacing_; }
    [[nodiscard]] const std::string& getFontFile() const { return fontFile_; }
    // The face for runs of text a label's font has no letters for, at the label's size; an empty
    // name means none (each label keeps its own font). The app sets it once at start-up.
    static void setFallbackFont(const std::string& fontFile);
    // Window pixels per design unit: labels draw their glyphs at that many pixels per unit, so text
    // is sharp in a large or high-DPI window and clear in a small one. The director sets it whenever
    // the window changes size; each label renders anew the next time it is drawn. Sizes stay in
    // design units.
    static void setPixelScale(float scale);
    [[nodiscard]] static float pixelScale();
    // Whether the text is laid out right to left (its first letter is Arabic).
    [[nodiscard]] bool isRightToLeft() const { return rightToLeft_; }
    // The rendered text's own size, which may be smaller than the box.
    [[nodiscard]] Size getTextSize() const { return textSize_; }
    // Where the text is drawn in the label's own coordinates: its size, placed in the box by the
    // alignments.
    [[nodiscard]] Rect textBounds() const;
    // The part of textBounds the letters' ink covers (the line box less the font's empty ascent and
    // descent and the sides' bearings); empty for a text without ink. Layout checks hold text to
    // its plate by it.
    [[nodiscard]] Rect inkBounds() const;
    // How many letters of the text neither the label's font nor the fallback has: they draw as
    // nothing, so a label in the wrong language's font shows blank.
    [[nodiscard]] int missingLetterCount() const { return missingLetters_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    ~Label() override;

  private:
    void render();
    void rasterize();
    // A smaller point size (and a wrap width) for a text larger than the fit box.
    void fitToBox(int& pointSize, int& wrap) const;
    // The distance of two lines' tops in pixels, for a font at a point size whose lines are lineHeight tall.
    [[nodiscard]] int lineStepFor(TTF_Font* font, int pointSize, int lineHeight) const;
    void freeSurface();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    float drawnFontSize_ = 0;
    float lineSpacing_ = 0;
    Size fitSize_;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Center;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    bool rightToLeft_ = false;
    Size textSize_;
    Rect ink_;  // in the rendered text's pixels, from the top left
    int missingLetters_ = 0;
    float renderScale_ = 1.0f;        // the pixel scale the text was rendered at
    SDL_Surface* surface_ = nullptr;  // rendered text waiting for a renderer to upload it
    RefPtr<Texture> texture_;
};

}  // namespace engine
