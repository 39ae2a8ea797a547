#pragma once
// Runs jobs on several threads and hands their results back in the order of the jobs.
//
// produce(i, worker) makes the result of job i on worker thread `worker` (0..threads-1, so each
// worker can keep its own state); consume(result) takes the results on the calling thread, job 0
// first, each as soon as it and every job before it are done. consume returns false to stop the
// run: no new job starts and the call returns once the started ones are done. A bounded number of
// results wait for their turn, so a run of millions of jobs holds only a few at a time. With one
// thread everything runs on the calling thread, in order.
//
//   runInOrder<Report>(games, threads,
//                      [&](std::size_t g, int worker) { return play(g, contexts[worker]); },
//                      [&](Report&& report) { return write(report); });

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace sim {

// How many finished results per thread may wait for their turn before workers pause.
inline constexpr std::size_t kResultsWaitingPerThread = 16;

template <class Result, class Produce, class Consume>
void runInOrder(std::size_t count, int threads, Produce produce, Consume consume) {
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!consume(produce(i, 0))) return;
        }
        return;
    }
    const std::size_t window = kResultsWaitingPerThread * static_cast<std::size_t>(threads);
    std::mutex mutex;
    std::condition_variable resultReady;
    std::condition_variable roomFreed;
    std::map<std::size_t, Result> done;
    std::size_t nextJob = 0;
    std::size_t nextResult = 0;
    bool stopped = false;

    auto work = [&](int worker) {
        std::unique_lock lock(mutex);
        for (;;) {
            roomFreed.wait(lock,
                           [&] { return stopped || nextJob >= count || nextJob < nextResult + window; });
            if (stopped || nextJob >= count) return;
            const std::size_t job = nextJob++;
            lock.unlock();
            Result result = produce(job, worker);
            lock.lock();
            done.emplace(job, std::move(result));
            if (job == nextResult) resultReady.notify_one();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int worker = 0; worker < threads; ++worker) workers.emplace_back(work, worker);

    while (nextResult < count) {
        std::unique_lock lock(mutex);
        resultReady.wait(lock, [&] { return done.count(nextResult) != 0; });
        auto ready = done.extract(nextResult);
        ++nextResult;
        lock.unlock();
        roomFreed.notify_one();  // one more job may start
        if (!consume(std::move(ready.mapped()))) {
            lock.lock();
            stopped = true;
            lock.unlock();
            roomFreed.notify_all();
            break;
        }
    }
    for (std::thread& worker : workers) worker.join();
}

}  // namespace sim
