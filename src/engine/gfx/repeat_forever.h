#pragma once
// Runs an action again and again until the node's actions are stopped.
//
//   sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));

#include "engine/gfx/action.h"

namespace engine {

class RepeatForever : public Action {
  public:
    static RepeatForever* create(Action* action);
    [[nodiscard]] double getDuration() const override { return kForever; }

  protected:
    explicit RepeatForever(Action* action) : action_(action) {}
    void onStart() override { action_->startWithTarget(getTarget()); }
    void onStop() override { action_->stop(); }
    double advance(double dt) override;

  private:
    RefPtr<Action> action_;
};

}  // namespace engine
