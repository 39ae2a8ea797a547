#pragma once
// A rounded plate that the statistics screen lays its texts and pictures on. Its texts are placed in
// reading order: positions and alignments are given as for English, and in Arabic the plate mirrors
// them (x from the right edge, left and right alignment swapped). A text too wide for the room it is
// given, or whose line is too tall for the room above and below it, shrinks to fit, so every text
// stays inside its plate. The plate's position is its lower-left
// corner.
//
//   auto* plate = StatsPlate::create({560, 240});
//   plate->addText(getString4Key("chart_average"), 0, 30, kBlue, {20, 215}, engine::TextHAlignment::Left);
//   addChild(plate, 2);

#include <string>

#include "engine/gfx/color.h"
#include "engine/gfx/label.h"
#include "engine/gfx/node.h"

namespace engine {
class DrawNode;
}

class StatsPlate : public engine::Node {
  public:
    static constexpr float kPadding = 12;
    static constexpr float kRadius = 16;
    static constexpr engine::Color4B kPaper{250, 250, 252, 240};

    static StatsPlate* create(const engine::Size& size, const engine::Color4B& fill = kPaper);
    bool initWithFill(const engine::Size& size, const engine::Color4B& fill);

    void setFill(const engine::Color4B& fill);
    [[nodiscard]] const engine::Color4B& getFill() const { return fill_; }
    // Whether the plate mirrors its contents (the Arabic screen).
    [[nodiscard]] bool isMirrored() const { return mirrored_; }
    // The x of a reading-order position; the alignment in the plate's own direction.
    [[nodiscard]] float x(float readingX) const;
    [[nodiscard]] engine::TextHAlignment align(engine::TextHAlignment reading) const;

    // A text whose anchor edge (by its alignment) is at `at`, in reading order; maxWidth 0 gives it
    // the room from there to the plate's edge. Null, logged, when the font cannot be opened.
    engine::Label* addText(const std::string& text, int fontIndex, float size, const engine::Color3B& color,
                           engine::Vec2 at, engine::TextHAlignment alignment, float maxWidth = 0);
    // Shrinks the label to `room` when wider, then places its edge (by the alignment) at x.
    static void fitAndPlace(engine::Label* label, float x, float y, engine::TextHAlignment alignment,
                            float room);

  protected:
    ~StatsPlate() override = default;

  private:
    void redraw();

    engine::DrawNode* shape_ = nullptr;  // child; borrowed
    engine::Color4B fill_ = kPaper;
    bool mirrored_ = false;
};
