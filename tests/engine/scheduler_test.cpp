/*
 * Drives Scheduler with hand-fed frame steps: each test schedules lambdas that bump a counter or
 * append to a record, passes seconds in through update(), then checks what ran. A timer is
 * identified by a target address together with a text key, and cancelling, replacing and pausing
 * go through that identity. No test sleeps, so the expected counts follow from the steps alone.
 */
#include "engine/base/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"

namespace engine {
namespace {

struct CallCountCase {
    const char* name;
    float interval;
    double frameStep;
    int frames;
    int expectedCalls;
};

class SchedulerCallCount : public ::testing::TestWithParam<CallCountCase> {};

// Total time divided by the interval gives the count: 180 frames of 1/60 s make 3 s, so 0.5 s
// fires 6 times, while 29 frames reach only 0.483 s and fire nothing. At 0.01 s a single update
// has to fire more than once to reach 100 calls in 60 frames. An interval of 0 fires once per
// update.
TEST_P(SchedulerCallCount, FiresOncePerElapsedInterval) {
    const auto& c = GetParam();
    Scheduler scheduler;
    int calls = 0;
    // The value is never read; the address stands for the owner of the timer.
    int target = 0;
    scheduler.schedule(
        &target, "tick", [&](float) { ++calls; }, c.interval);
    for (int i = 0; i < c.frames; ++i) scheduler.update(static_cast<float>(c.frameStep));
    EXPECT_EQ(calls, c.expectedCalls);
}

INSTANTIATE_TEST_SUITE_P(Intervals, SchedulerCallCount,
                         ::testing::Values(CallCountCase{"ThreeSecondsOfTheTableTick", 0.5f, 1.0 / 60, 180,
                                                         6},
                                           CallCountCase{"TheSlowTick", 1.0f, 1.0 / 60, 180, 3},
                                           CallCountCase{"NotYetHalfASecond", 0.5f, 1.0 / 60, 29, 0},
                                           CallCountCase{"FasterThanFrames", 0.01f, 1.0 / 60, 60, 100},
                                           CallCountCase{"EveryFrame", 0.0f, 1.0 / 60, 10, 10},
                                           CallCountCase{"CoarseFrames", 0.5f, 0.25, 8, 4}),
                         CaseName());

TEST(Scheduler, CancelFromInsideItsOwnCallbackStopsFurtherCalls) {
    Scheduler scheduler;
    int target = 0;
    int calls = 0;
    scheduler.schedule(
        &target, "tick",
        [&](float) {
            // The timer is removed while update() is still running its callback, so removal has to
            // work in the middle of a call.
            if (++calls == 3) scheduler.unschedule(&target, "tick");
        },
        0.1f);
    for (int i = 0; i < 60; ++i) scheduler.update(0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(scheduler.isScheduled(&target, "tick"));
}

TEST(Scheduler, CancelAllForATargetLeavesOthers) {
    Scheduler scheduler;
    int a = 0, b = 0;
    int callsA = 0, callsB = 0;
    scheduler.schedule(
        &a, "one", [&](float) { ++callsA; }, 0);
    scheduler.schedule(
        &a, "two", [&](float) { ++callsA; }, 0);
    scheduler.schedule(
        &b, "one", [&](float) { ++callsB; }, 0);
    scheduler.unscheduleAllForTarget(&a);
    scheduler.update(0.1f);
    EXPECT_EQ(callsA, 0);
    EXPECT_EQ(callsB, 1);
}

TEST(Scheduler, PausedTargetNeitherAdvancesNorFires) {
    Scheduler scheduler;
    int target = 0;
    int calls = 0;
    scheduler.schedule(
        &target, "tick", [&](float) { ++calls; }, 0.5f);
    scheduler.update(0.4f);
    scheduler.setTargetPaused(&target, true);
    // These 5 s would fire ten times if the pause were ignored. The 0.4 s gathered earlier must be
    // kept, or the last 0.1 s could not complete the interval.
    for (int i = 0; i < 10; ++i) scheduler.update(0.5f);
    EXPECT_EQ(calls, 0);
    scheduler.setTargetPaused(&target, false);
    scheduler.update(0.1f);  // completes the interval begun before the pause
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, RepeatAndDelayLimitTheCalls) {
    Scheduler scheduler;
    int target = 0;
    std::vector<int> order;
    scheduler.schedule(
        &target, "twice", [&](float) { order.push_back(2); }, 0.1f, 1);
    scheduler.schedule(
        &target, "once", [&](float) { order.push_back(1); }, 0, 0, 0.25f);
    // A repeat count of 1 gives two calls, at 0.1 s and 0.2 s. The 0.25 s delay is first passed at
    // 0.3 s, so the single call comes last.
    for (int i = 0; i < 10; ++i) scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{2, 2, 1}));
}

TEST(Scheduler, TimerAddedDuringUpdateStartsNextFrame) {
    Scheduler scheduler;
    int target = 0;
    int late = 0;
    scheduler.schedule(
        &target, "adder",
        [&](float) {
            // With interval 0 the new timer would already run in this same update if the scheduler
            // took in additions while walking its timers.
            scheduler.schedule(
                &target, "late", [&](float) { ++late; }, 0);
            scheduler.unschedule(&target, "adder");
        },
        0);
    scheduler.update(0.1f);
    EXPECT_EQ(late, 0);
    scheduler.update(0.1f);
    EXPECT_EQ(late, 1);
}

TEST(Scheduler, SchedulingAnExistingKeyReplacesIt) {
    Scheduler scheduler;
    int target = 0;
    std::string last;
    scheduler.schedule(
        &target, "tick", [&](float) { last = "old"; }, 0);
    // If both timers stayed, the text would end as "oldnew" or "old", depending on their order.
    scheduler.schedule(
        &target, "tick", [&](float) { last += "new"; }, 0);
    scheduler.update(0.1f);
    EXPECT_EQ(last, "new");
}

}  // namespace
}  // namespace engine
