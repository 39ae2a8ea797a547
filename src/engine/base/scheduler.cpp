/*
 * Calls timers, each known by target and key, as update() passes frame time to them. While
 * update() loops, nothing is moved or erased in timers_: new timers wait in added_, removed ones
 * are only marked cancelled, and sweep() settles both at the end. That lets a callback schedule or
 * unschedule timers, its own included, while the loop holds a reference into the list.
 */
#include "engine/base/scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// Frame steps such as 1/60 do not add up exactly; an interval counts as elapsed within this margin.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::Timer* Scheduler::find(const void* target, std::string_view key) {
    for (auto* list : {&added_, &timers_}) {
        for (auto& timer : *list) {
            if (!timer.cancelled && timer.target == target && timer.key == key) return &timer;
        }
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const void* target, std::string_view key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::schedule(const void* target, std::string key, Callback callback, float interval,
                         std::uint32_t repeat, float delay) {
    // At most one live timer exists per target and key; the old one is only marked, since its
    // callback may be running.
    if (Timer* existing = find(target, key)) existing->cancelled = true;
    Timer timer;
    timer.target = target;
    timer.key = std::move(key);
    timer.callback = std::move(callback);
    timer.interval = std::max(0.0f, interval);
    timer.delayLeft = std::max(0.0f, delay);
    // repeat counts the calls after the first: 0 gives one call, 2 gives three.
    timer.callsLeft = repeat == kRepeatForever ? kRepeatForever : repeat + 1;
    timer.id = nextId_++;
    (updating_ ? added_ : timers_).push_back(std::move(timer));
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    if (Timer* timer = find(target, key)) timer->cancelled = true;
    if (!updating_) sweep();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto* list : {&added_, &timers_}) {
        for (auto& timer : *list) {
            if (timer.target == target) timer.cancelled = true;
        }
    }
    // Drops the pause as well, so a later object at the same address does not start paused.
    pausedTargets_.erase(target);
    if (!updating_) sweep();
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&added_, &timers_}) {
        for (auto& timer : *list) timer.cancelled = true;
    }
    pausedTargets_.clear();
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return find(target, key);
}

void Scheduler::setTargetPaused(const void* target, bool paused) {
    if (paused) {
        pausedTargets_[target] = true;
    } else {
        pausedTargets_.erase(target);
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.contains(target);
}

void Scheduler::fire(Timer& timer, double dt) {
    // Marked before the callback runs, so that on its last call the key is already free to be
    // scheduled again.
    if (timer.callsLeft != kRepeatForever && --timer.callsLeft == 0) timer.cancelled = true;
    // Copy: the callback may reschedule its own key, which replaces the stored function.
    Callback callback = timer.callback;
    callback(static_cast<float>(dt));
}

void Scheduler::update(float dt) {
    updating_ = true;
    const std::size_t count = timers_.size();  // timers added while updating start next frame
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = timers_[i];
        if (timer.cancelled || isTargetPaused(timer.target)) continue;
        double available = dt;
        if (timer.delayLeft > 0.0) {
            if (available + kTimeEpsilon < timer.delayLeft) {
                timer.delayLeft -= available;
                continue;
            }
            // The time past the delay counts towards the interval: with calls left, delay 0.5,
            // interval 0.25 and dt 1.0 give one call with 1.0, then two with 0.25.
            available -= timer.delayLeft;
            timer.delayLeft = 0.0;
            timer.elapsed = 0.0;
            fire(timer, dt);
            if (timer.interval <= 0.0) continue;  // an every-frame timer fires once per frame
            // The margin can let a delay end slightly early, leaving a tiny negative rest.
            available = std::max(0.0, available);
        }
        if (timer.interval <= 0.0) {
            if (!timer.cancelled && available > 0.0) fire(timer, dt);
            continue;
        }
        timer.elapsed += available;
        // One long frame can fire several times, and the remainder carries over. The conditions
        // are tested again before each call, as the callback may cancel or pause its own timer.
        while (!timer.cancelled && !isTargetPaused(timer.target) &&
               timer.elapsed + kTimeEpsilon >= timer.interval) {
            timer.elapsed -= timer.interval;
            fire(timer, timer.interval);
        }
    }
    updating_ = false;
    sweep();
}

void Scheduler::sweep() {
    std::erase_if(timers_, [](const Timer& timer) { return timer.cancelled; });
    for (auto& timer : added_) {
        if (!timer.cancelled) timers_.push_back(std::move(timer));
    }
    added_.clear();
}

}  // namespace engine
