#pragma once
// Runs actions together; it ends when the longest of them ends.
//
//   engine::Spawn::create(engine::MoveTo::create(0.5f, p), engine::RotateTo::create(0.5f, 90));

#include <vector>

#include "engine/gfx/action.h"

namespace engine {

class Spawn : public Action {
  public:
    static Spawn* create(std::vector<Action*> actions);
    template <class... A>
    static Spawn* create(Action* first, A*... rest) {
        return create(std::vector<Action*>{first, rest...});
    }
    [[nodiscard]] double getDuration() const override;

  protected:
    explicit Spawn(std::vector<Action*> actions);
    void onStart() override;
    void onStop() override;
    double advance(double dt) override;

  private:
    std::vector<RefPtr<Action>> actions_;
};

}  // namespace engine
