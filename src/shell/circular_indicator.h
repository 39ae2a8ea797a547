#pragma once
// The busy wheel shown while the user's picture downloads: twelve frames of one sprite sheet played
// in a loop (0.1 s each) while it animates, hidden while it does not (unless told to stay visible).
//
//   auto* wheel = CircularIndicator::create();
//   menu->addChild(wheel, 2001, 31);   // hidden: not animating yet
//   wheel->startAnimating();

#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/sprite_batch_node.h"
#include "engine/gfx/sprite_frame.h"

namespace engine {
class Sprite;
}

class CircularIndicator : public engine::SpriteBatchNode {
  public:
    static constexpr int kFrameCount = 12;
    static constexpr float kFrameDelay = 0.1f;

    static CircularIndicator* create();

    // Moves the wheel's sprite, not the node itself.
    void setPosition(const engine::Vec2& position) override;
    void setParent(engine::Node* parent) override;
    bool init() override;
    [[nodiscard]] bool getHidesWhenStopped() const { return hidesWhenStopped_; }
    // Does not change what is shown now.
    void setHidesWhenStopped(bool hides) { hidesWhenStopped_ = hides; }

    void startAnimating();
    void stopAnimating();
    void updateVisibility();
    [[nodiscard]] bool isAnimating() const { return animating_; }
    [[nodiscard]] engine::Sprite* getWheel() const { return wheel_; }
    [[nodiscard]] const std::vector<engine::RefPtr<engine::SpriteFrame>>& getFrames() const {
        return frames_;
    }

  protected:
    ~CircularIndicator() override = default;

  private:
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames_;
    engine::Sprite* wheel_ = nullptr;  // child; borrowed
};
