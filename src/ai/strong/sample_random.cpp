/*
 * Stretches one 64-bit seed into four state words and turns them into a repeatable stream, with
 * unsigned arithmetic that wraps at 64 bits. Bounded draws are built on the upper half of raw
 * draws.
 */
#include "ai/strong/sample_random.h"

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    x += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

SampleRandom::SampleRandom(std::uint64_t seed) {
    // Each call moves seed on, so the four words differ and cannot all be zero, a state in which
    // next() would return zero forever.
    for (std::uint64_t& word : state_) word = splitmix64(seed);
}

std::uint64_t SampleRandom::seedFor(std::uint64_t dealSeed, std::uint64_t decisionIndex) {
    std::uint64_t x = dealSeed * 0x100000001b3ULL + 0x5851f42d4c957f2dULL;
    const std::uint64_t a = splitmix64(x);
    x ^= decisionIndex * 0xd1342543de82ef95ULL;
    return a ^ splitmix64(x);
}

std::uint64_t SampleRandom::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::uint32_t SampleRandom::below(std::uint32_t bound) {
    if (bound <= 1) return 0;
    // Lemire's multiply-and-reject.
    std::uint64_t m = (next() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, the surplus that would favour some results: for 13 it is 9, so a
        // low half under 9 is drawn again.
        const std::uint32_t threshold = (0U - bound) % bound;
        while (low < threshold) {
            m = (next() >> 32) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}
