#pragma once
// Actions change a node over time: moves, turns, fades, delays, callbacks, and their combinations.
// A node runs one with runAction; the director advances all running actions once per frame.
//
//   card->runAction(engine::Sequence::create(
//       engine::MoveTo::create(0.5f, {640, 100}),
//       engine::CallFunc::create([this] { onLanded(); })));
//
// Timing is a pure function of elapsed time (actionProgress), so a 0.5 s move at 60 frames a second
// ends exactly on its target after 30 frames, and time left over when an action ends within a frame
// passes on to the next action of a sequence or repeat.

#include <limits>

#include "engine/base/ref.h"

namespace engine {

class Node;

// Fraction of an action of the given duration done after elapsed seconds, in [0, 1]. Frame steps
// that sum to the duration up to rounding count as the whole duration.
[[nodiscard]] float actionProgress(double elapsed, double duration);

class Action : public Ref {
  public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    // Binds the action to its node and takes the start values from it; starting again restarts.
    void startWithTarget(Node* target);
    // Advances by dt seconds; returns the part of dt left over once the action has ended.
    double step(double dt);
    // Ends the action where it is; a stopped action does nothing more.
    void stop();

    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] Node* getTarget() const { return target_; }
    [[nodiscard]] virtual double getDuration() const = 0;
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }

  protected:
    Action() = default;
    virtual void onStart() {}
    virtual void onStop() {}
    // Advances by dt; sets the action done through finish() and returns the left-over time then.
    virtual double advance(double dt) = 0;
    void finish() { done_ = true; }

  private:
    Node* target_ = nullptr;  // borrowed: the node's runAction keeps the pair alive
    bool done_ = false;
    int tag_ = -1;
};

// An action that runs over a fixed duration and maps its progress in [0, 1] onto the node.
class IntervalAction : public Action {
  public:
    [[nodiscard]] double getDuration() const override { return duration_; }
    [[nodiscard]] double getElapsed() const { return elapsed_; }

  protected:
    explicit IntervalAction(double duration) : duration_(duration > 0 ? duration : 0) {}
    void onStart() override { elapsed_ = 0; }
    double advance(double dt) override;
    // progress 1 means the end state, exactly.
    virtual void update(float progress) = 0;
    // Moves, turns and fades: under reduced motion they show their end state from the first step
    // (and still last their whole duration).
    [[nodiscard]] virtual bool isMotion() const { return false; }

  private:
    double duration_;
    double elapsed_ = 0;
};

}  // namespace engine
