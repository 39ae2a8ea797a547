#pragma once
// Timed callbacks driven by the frame loop: "call this every N seconds" per target, with pause,
// resume and cancel. The director calls update() once per frame with the frame's time step.
//
//   scheduler.schedule(this, "onStep", [this](float dt) { onStep(dt); }, 0.5f);
//   scheduler.unscheduleAllForTarget(this);
//
// A timer fires once for every full interval that has elapsed, so its call count over a time span
// does not depend on the frame rate. Callbacks may schedule and cancel (themselves included).

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr std::uint32_t kRepeatForever = std::numeric_limits<std::uint32_t>::max();

    // Calls callback every interval seconds (0: every frame), after an initial delay, repeat + 1 times
    // in total (kRepeatForever: until cancelled). Scheduling an existing (target, key) replaces it.
    void schedule(const void* target, std::string key, Callback callback, float interval,
                  std::uint32_t repeat = kRepeatForever, float delay = 0.0f);
    void unschedule(const void* target, std::string_view key);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const void* target, std::string_view key) const;

    // A paused target keeps its timers but they neither advance nor fire.
    void setTargetPaused(const void* target, bool paused);
    [[nodiscard]] bool isTargetPaused(const void* target) const;

    void update(float dt);

  private:
    struct Timer {
        const void* target = nullptr;
        std::string key;
        Callback callback;
        double interval = 0.0;
        double elapsed = 0.0;
        double delayLeft = 0.0;
        std::uint32_t callsLeft = 0;  // kRepeatForever: unlimited
        bool cancelled = false;
        std::uint64_t id = 0;
    };

    Timer* find(const void* target, std::string_view key);
    const Timer* find(const void* target, std::string_view key) const;
    void fire(Timer& timer, double dt);
    void sweep();

    std::vector<Timer> timers_;
    std::vector<Timer> added_;  // scheduled during update(), merged afterwards
    std::unordered_map<const void*, bool> pausedTargets_;
    bool updating_ = false;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
