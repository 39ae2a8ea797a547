#include "sim/ordered_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

namespace {

// Jobs that finish out of order (the early ones take longest) still come back in order, each once,
// and each worker index is one of the threads'.
TEST(OrderedRunnerTest, ResultsComeBackInJobOrderWhateverOrderTheyFinishIn) {
    for (const int threads : {1, 2, 4, 8}) {
        std::vector<int> seen;
        std::set<int> workers;
        std::mutex mutex;
        sim::runInOrder<int>(
            200, threads,
            [&](std::size_t job, int worker) {
                if (job % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
                std::lock_guard lock(mutex);
                workers.insert(worker);
                return static_cast<int>(job) * 3;
            },
            [&](int&& result) {
                seen.push_back(result);
                return true;
            });
        ASSERT_EQ(seen.size(), 200U) << threads << " threads";
        for (std::size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], static_cast<int>(i) * 3) << threads;
        for (const int worker : workers) {
            EXPECT_GE(worker, 0);
            EXPECT_LT(worker, threads);
        }
    }
}

// A consumer that stops the run: nothing after it is consumed, and only a bounded number of jobs past
// it were started.
TEST(OrderedRunnerTest, AStopEndsTheRunWithFewJobsStartedPastIt) {
    for (const int threads : {1, 3}) {
        std::atomic<int> started{0};
        int consumed = 0;
        sim::runInOrder<std::size_t>(
            100000, threads,
            [&](std::size_t job, int) {
                ++started;
                return job;
            },
            [&](std::size_t&& job) {
                ++consumed;
                return job < 9;
            });
        EXPECT_EQ(consumed, 10) << threads << " threads";
        EXPECT_LE(started.load(), 10 + static_cast<int>(sim::kResultsWaitingPerThread) * threads + threads)
            << threads << " threads";
    }
}

TEST(OrderedRunnerTest, NoJobsConsumeNothing) {
    int consumed = 0;
    sim::runInOrder<int>(
        0, 4, [](std::size_t, int) { return 1; },
        [&](int&&) {
            ++consumed;
            return true;
        });
    EXPECT_EQ(consumed, 0);
}

}  // namespace
