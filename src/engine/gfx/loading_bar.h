#pragma once
// A progress bar: the left part of its picture, as wide as the percentage (0 to 100), is shown.
//
//   auto* bar = engine::LoadingBar::create("progress_status.png", 0);
//   bar->setPosition(w / 2, oy + h / 5.6f);
//   addChild(bar, 3, 10);
//   bar->setPercent(counter);

#include <string>

#include "engine/gfx/node.h"
#include "engine/gfx/sprite_frame.h"

namespace engine {

class LoadingBar : public Node {
  public:
    enum class Direction { LeftToRight, RightToLeft };

    // Null, with a log line, when the picture is missing.
    static LoadingBar* create(const std::string& imageName, float percent = 0);
    // Clamped to 0..100.
    void setPercent(float percent);
    [[nodiscard]] float getPercent() const { return percent_; }
    void setDirection(Direction direction);
    [[nodiscard]] Direction getDirection() const { return direction_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    ~LoadingBar() override = default;

  private:
    RefPtr<Texture> texture_;
    float percent_ = 0;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace engine
