#include "model/glibc_rand.h"

void GlibcRand::seed(unsigned value) {
    if (value == 0) value = 1;
    // state[i] = 16807 * state[i - 1] mod (2^31 - 1), on 32-bit signed words as the library computes it.
    auto word = static_cast<std::int32_t>(value);
    state_[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < kDegree; ++i) {
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        std::int64_t next = 16807 * lo - 2836 * hi;
        if (next < 0) next += 2147483647;
        word = static_cast<std::int32_t>(next);
        state_[i] = static_cast<std::uint32_t>(word);
    }
    // The 310 draws that warm it up, ten rounds of the ring written out: each round leaves the two
    // positions where they started.
    static_assert(kWarmUpDraws % kDegree == 0);
    for (int round = 0; round < kWarmUpDraws / kDegree; ++round) {
        for (int rear = 0; rear + kSeparation < kDegree; ++rear) state_[rear + kSeparation] += state_[rear];
        for (int rear = kDegree - kSeparation; rear < kDegree; ++rear)
            state_[rear + kSeparation - kDegree] += state_[rear];
    }
    front_ = kSeparation;
    rear_ = 0;
}
