#pragma once
// Runs actions one after the other; time left over when one ends goes to the next.
//
//   node->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f),
//                                            engine::MoveTo::create(0.3f, p),
//                                            engine::CallFunc::create([this] { opened(); })));

#include <vector>

#include "engine/gfx/action.h"

namespace engine {

class Sequence : public Action {
  public:
    static Sequence* create(std::vector<Action*> actions);
    template <class... A>
    static Sequence* create(Action* first, A*... rest) {
        return create(std::vector<Action*>{first, rest...});
    }
    [[nodiscard]] double getDuration() const override;

  protected:
    explicit Sequence(std::vector<Action*> actions);
    void onStart() override;
    void onStop() override;
    double advance(double dt) override;

  private:
    std::vector<RefPtr<Action>> actions_;
    std::size_t current_ = 0;
};

}  // namespace engine
