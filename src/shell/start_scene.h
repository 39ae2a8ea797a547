#pragma once
// The splash screen shown while the app comes up: background, logo in the current language and a
// progress bar that fills over 100 ticks of 0.01 s, after which the main menu fades in. It does not
// wait for the online services.

#include "engine/gfx/geometry.h"
#include "engine/gfx/layer.h"

namespace engine {
class Scene;
}

class StartScene : public engine::Layer {
  public:
    static constexpr int kProgressBarTag = 10;
    static constexpr int kLastTick = 100;

    static engine::Scene* createScene();
    static StartScene* create();
    bool init() override;

    // One tick: fills the bar by one percent, or opens the main menu after the last one.
    void onStart(float dt);
    [[nodiscard]] int getTickCount() const { return ticks_; }

  private:
    engine::Size visibleSize_;
    engine::Vec2 origin_;
    int ticks_ = 0;
};
