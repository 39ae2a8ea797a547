#pragma once
// Calls a function once, at once; in a sequence it runs when the action before it ends.
//
//   engine::CallFunc::create([this] { endShowScore(); });
//   engine::CallFunc::create([this](engine::Node* card) { endPlayMove(card); });

#include <functional>

#include "engine/gfx/action.h"

namespace engine {

class CallFunc : public Action {
  public:
    static CallFunc* create(std::function<void()> function);
    static CallFunc* create(std::function<void(Node*)> function);
    [[nodiscard]] double getDuration() const override { return 0; }

  protected:
    explicit CallFunc(std::function<void(Node*)> function) : function_(std::move(function)) {}
    double advance(double dt) override;

  private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
