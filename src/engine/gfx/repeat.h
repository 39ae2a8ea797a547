#pragma once
// Runs an action a number of times, restarting it from the node's state at each round.
//
//   engine::Repeat::create(engine::RotateBy::create(0.25f, 180), 2);

#include <cstdint>

#include "engine/gfx/action.h"

namespace engine {

class Repeat : public Action {
  public:
    static Repeat* create(Action* action, std::uint32_t times);
    [[nodiscard]] double getDuration() const override { return action_->getDuration() * times_; }

  protected:
    Repeat(Action* action, std::uint32_t times) : action_(action), times_(times) {}
    void onStart() override;
    void onStop() override { action_->stop(); }
    double advance(double dt) override;

  private:
    RefPtr<Action> action_;
    std::uint32_t times_;
    std::uint32_t done_ = 0;
};

}  // namespace engine
