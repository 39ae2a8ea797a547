#include "model/glibc_rand.h"

#include <array>

namespace {

constexpr std::uint64_t kModulus = 2147483647;  // 2^31 - 1
constexpr std::uint64_t kMultiplier = 16807;

// x mod (2^31 - 1) for x < 2^62, by folding the high bits onto the low ones (2^31 = 1 there).
constexpr std::uint32_t reduce(std::uint64_t x) {
    x = (x & kModulus) + (x >> 31);
    x = (x & kModulus) + (x >> 31);
    return static_cast<std::uint32_t>(x == kModulus ? 0 : x);
}

// 16807^i mod (2^31 - 1), so that the i-th word of the Lehmer sequence is one product away from the
// seed instead of i steps: the 30 words no longer wait on each other.
constexpr auto kPowers = [] {
    std::array<std::uint32_t, 31> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = static_cast<std::uint32_t>(power);
        power = power * kMultiplier % kModulus;
    }
    return powers;
}();

}  // namespace

void GlibcRand::seed(unsigned value) {
    if (value == 0) value = 1;
    static_assert(kPowers.size() == kDegree);
    static_assert(kWarmUpDraws % kDegree == 0);

    // The library takes the seed as a 32-bit signed word and steps it by word = 16807 * word mod
    // (2^31 - 1) (Schrage's method, exact for negative words too), which leaves every later word the
    // least residue of 16807^i times the seed. `sequence` is the generator's output laid out in a
    // line: the ring read from the front pointer on, then each draw's sum appended. Word p of the
    // ring is element (p - separation) mod degree of that line.
    const auto word = static_cast<std::int32_t>(value);
    const auto residue =
        static_cast<std::uint64_t>((static_cast<std::int64_t>(word) % 2147483647 + 2147483647) % 2147483647);
    std::array<std::uint32_t, kDegree + kWarmUpDraws> sequence{};
    const auto lineIndex = [](int ringWord) { return (ringWord + kDegree - kSeparation) % kDegree; };
    sequence[static_cast<std::size_t>(lineIndex(0))] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < kDegree; ++i)
        sequence[static_cast<std::size_t>(lineIndex(i))] =
            reduce(residue * kPowers[static_cast<std::size_t>(i)]);

    // The 310 draws that warm it up: each adds the words 31 and 3 places back. Three chains held in
    // registers, since each sum waits only on the one 3 places back.
    std::uint32_t a = sequence[kDegree - 3];
    std::uint32_t b = sequence[kDegree - 2];
    std::uint32_t c = sequence[kDegree - 1];
    std::size_t n = kDegree;
    for (; n + 2 < sequence.size(); n += 3) {
        a += sequence[n - kDegree];
        sequence[n] = a;
        b += sequence[n + 1 - kDegree];
        sequence[n + 1] = b;
        c += sequence[n + 2 - kDegree];
        sequence[n + 2] = c;
    }
    for (; n < sequence.size(); ++n) sequence[n] = sequence[n - kDegree] + sequence[n - kSeparation];

    for (int p = 0; p < kDegree; ++p)
        state_[p] = sequence[static_cast<std::size_t>(kWarmUpDraws) + static_cast<std::size_t>(lineIndex(p))];
    front_ = kSeparation;
    rear_ = 0;
}
