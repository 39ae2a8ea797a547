#pragma once
// The C library's rand() as one object: the same numbers as srand(seed) followed by rand() calls on
// glibc (its additive feedback generator of degree 31, seeded by a Lehmer sequence and warmed up by
// 310 draws), but with its state here instead of in the process. Decks that shuffle on different
// threads each carry one, and every deal stays the one srand and rand would give.
//
//   GlibcRand rng(1700000000);
//   int r = rng.next();  // == rand() after srand(1700000000)

#include <cstdint>

class GlibcRand {
  public:
    explicit GlibcRand(unsigned initialSeed = 1) { seed(initialSeed); }

    void seed(unsigned value);
    // The next number, 0..2^31-1.
    int next() {
        const std::uint32_t sum = state_[front_] + state_[rear_];
        state_[front_] = sum;
        front_ = front_ + 1 == kDegree ? 0 : front_ + 1;
        rear_ = rear_ + 1 == kDegree ? 0 : rear_ + 1;
        return static_cast<int>(sum >> 1);
    }

  private:
    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;
    static constexpr int kWarmUpDraws = 10 * kDegree;

    std::uint32_t state_[kDegree] = {};
    int front_ = kSeparation;
    int rear_ = 0;
};
