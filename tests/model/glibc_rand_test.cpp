#include "model/glibc_rand.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

#ifdef __GLIBC__
// The generator must give exactly what srand and rand give, for any seed the shuffle can be handed:
// 0 (which the library takes as 1), small ones, clock values, and seeds past 2^31 that are negative
// as the library's 32-bit words.
TEST(GlibcRandTest, GivesTheCLibrarysNumbersForEverySeed) {
    std::vector<unsigned> seeds = {0U,          1U,           2U,          41U,         12345U,
                                   1700000000U, 2147483646U,  2147483647U, 2147483648U, 2147483653U,
                                   3000000000U, UINT_MAX - 1, UINT_MAX};
    for (unsigned seed = 100; seed < 400; ++seed) seeds.push_back(seed * 2654435761U);
    for (const unsigned seed : seeds) {
        GlibcRand rng(seed);
        std::srand(seed);
        for (int draw = 0; draw < 1000; ++draw) {
            const int expected = std::rand();
            ASSERT_EQ(rng.next(), expected) << "seed " << seed << " draw " << draw;
        }
    }
}

TEST(GlibcRandTest, ReseedingStartsTheSequenceAgain) {
    GlibcRand rng(99);
    for (int draw = 0; draw < 500; ++draw) rng.next();
    rng.seed(7);
    std::srand(7);
    for (int draw = 0; draw < 100; ++draw) ASSERT_EQ(rng.next(), std::rand()) << "draw " << draw;
}
#endif

TEST(GlibcRandTest, CopiesGoOnIndependently) {
    GlibcRand original(1700000000U);
    for (int draw = 0; draw < 37; ++draw) original.next();
    GlibcRand copy = original;
    const int first = original.next();
    original.next();
    EXPECT_EQ(copy.next(), first) << "a copy continues from where the original was";
}

}  // namespace
