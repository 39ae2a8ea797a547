#pragma once
// A strong seat that thinks on a worker thread of its own, so that the frame loop never waits for
// it: asked with a piece of knowledge it has no answer for, it hands the knowledge to the worker and
// answers nothing yet; asked again once the worker is done, it answers. The answer depends on the
// knowledge alone, so the game is the same as with a thinker that answers at once.
//
//   BackgroundThinker thinker;
//   controller->setThinker(&thinker);  // every tick: controller->step() picks up the answer
//
// waits() counts the questions that found the worker still thinking: each is a tick on which the
// table went on drawing while the game waited for the answer.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "ai/strong/strong_player.h"
#include "flow/seat_thinker.h"

class BackgroundThinker final : public SeatThinker {
  public:
    explicit BackgroundThinker(StrongSettings settings = {});
    ~BackgroundThinker() override;
    BackgroundThinker(const BackgroundThinker&) = delete;
    BackgroundThinker& operator=(const BackgroundThinker&) = delete;

    std::optional<int> think(const DealKnowledge& knowledge) override;
    // The whole choice (with the values weighed) for `knowledge`, once the worker has it.
    std::optional<StrongChoice> choiceFor(const DealKnowledge& knowledge);

    [[nodiscard]] long waits() const;
    [[nodiscard]] long decisions() const;

  private:
    void run();

    StrongPlayer player_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<DealKnowledge> asked_;     // what the worker is to think about, or thinks about
    std::optional<DealKnowledge> answered_;  // what the last answer is for
    StrongChoice answer_;
    bool stopping_ = false;
    long waits_ = 0;
    long decisions_ = 0;
    std::thread worker_;
};
