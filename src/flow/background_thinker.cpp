/*
 * Passes questions to one worker through slots guarded by mutex_: the caller fills asked_, the
 * worker fills answered_ and answer_ together, and a lookup succeeds only when answered_ equals
 * the knowledge given.
 */
#include "flow/background_thinker.h"

// worker_ is declared last, so the mutex, the condition and the slots exist before run() starts
// using them.
BackgroundThinker::BackgroundThinker(StrongSettings settings)
    : player_(settings), worker_([this] { run(); }) {}

BackgroundThinker::~BackgroundThinker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a decision in progress to finish, since stopping_ is checked only between
    // questions.
    worker_.join();
}

std::optional<int> BackgroundThinker::think(const DealKnowledge& knowledge) {
    const std::optional<StrongChoice> choice = choiceFor(knowledge);
    if (!choice) return std::nullopt;
    return choice->choice;
}

std::optional<StrongChoice> BackgroundThinker::choiceFor(const DealKnowledge& knowledge) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (answered_ && *answered_ == knowledge) return answer_;
    ++waits_;
    // A new question replaces one the worker has not started; one it is working on runs out first.
    if (!asked_ || !(*asked_ == knowledge)) {
        asked_ = knowledge;
        wake_.notify_one();
    }
    return std::nullopt;
}

void BackgroundThinker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // asked_ stays set after its answer; comparing it with answered_ keeps the same question
        // from being decided twice.
        wake_.wait(lock, [this] { return stopping_ || (asked_ && !(answered_ && *answered_ == *asked_)); });
        if (stopping_) return;
        const DealKnowledge question = *asked_;
        // Callers can replace asked_ while the lock is released, so the worker decides on its
        // copy.
        lock.unlock();
        StrongChoice choice = player_.decide(question);
        lock.lock();
        ++decisions_;
        answered_ = question;
        answer_ = std::move(choice);
    }
}

long BackgroundThinker::waits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waits_;
}

long BackgroundThinker::decisions() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return decisions_;
}
