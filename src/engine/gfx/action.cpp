/*
 * Runs an action's life on a node: startWithTarget binds it, step passes frame time to advance,
 * and time the action did not need goes back to the caller.
 */
#include "engine/gfx/action.h"

#include <algorithm>

#include "engine/platform/motion.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-6;
}

float actionProgress(double elapsed, double duration) {
    if (duration <= 0.0 || elapsed + kTimeEpsilon >= duration) return 1.0f;
    if (elapsed <= 0.0) return 0.0f;
    return static_cast<float>(elapsed / duration);
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    done_ = false;
    onStart();
}

double Action::step(double dt) {
    if (done_ || !target_) return dt;
    return advance(dt);
}

void Action::stop() {
    if (!target_) return;
    onStop();
    target_ = nullptr;
    done_ = true;
}

double IntervalAction::advance(double dt) {
    elapsed_ += std::max(0.0, dt);
    const float progress = actionProgress(elapsed_, duration_);
    update(isMotion() && Motion::isReduced() ? 1.0f : progress);
    if (progress < 1.0f) return 0.0;
    finish();
    // With a duration of 0.5 s, 0.49 s elapsed and a step of 0.02 s, 0.01 s is returned.
    return std::max(0.0, elapsed_ - duration_);
}

}  // namespace engine
