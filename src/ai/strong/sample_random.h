#pragma once
// The strong player's own pseudo-random numbers (xoshiro256**, seeded through splitmix64): the same
// sequence on every platform and compiler, and no contact with the C library's rand(), which belongs
// to the shuffle of the deck.
//
//   SampleRandom random(SampleRandom::seedFor(dealSeed, decisionIndex));
//   const int pick = random.below(13);  // 0..12

#include <cstdint>

class SampleRandom {
  public:
    explicit SampleRandom(std::uint64_t seed);

    // A seed that differs for every deal and every decision within it.
    static std::uint64_t seedFor(std::uint64_t dealSeed, std::uint64_t decisionIndex);

    std::uint64_t next();
    // Uniform in 0 .. bound - 1 (bound at least 1), without the bias of a plain modulo.
    std::uint32_t below(std::uint32_t bound);

  private:
    std::uint64_t state_[4];
};
