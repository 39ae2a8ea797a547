/*
 * Checks that makeLevel turns a contract and a partner mode into the right strategy object, and
 * that the object comes back with its mode set but no table or led suit yet. The second test feeds
 * it values that are not exactly one contract and expects a null pointer in both modes.
 */
#include "ai/level_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ai/complex_level.h"
#include "ai/diamond_level.h"
#include "ai/king_level.h"
#include "ai/lotosh_level.h"
#include "ai/queen_level.h"
#include "ai/trix_partner_level.h"
#include "ai/trix_single_level.h"

namespace {

struct FactoryCase {
    const char* name;
    BidType contract;
    bool partner;
    // A reference can be kept here because type_info objects live until the program ends.
    const std::type_info& strategy;
};

class LevelFactoryTest : public testing::TestWithParam<FactoryCase> {};

TEST_P(LevelFactoryTest, EveryContractGetsItsOwnStrategyInTheGivenMode) {
    const FactoryCase& c = GetParam();
    const std::unique_ptr<Level> level = makeLevel(c.contract, c.partner);
    ASSERT_NE(level, nullptr);
    // Applied to a reference to a class with virtual functions, typeid gives the type of the real
    // object. The match is exact, so a class derived from the expected one would fail.
    const Level& made = *level;
    EXPECT_EQ(typeid(made), c.strategy);
    EXPECT_EQ(level->partnerMode, c.partner);
    EXPECT_EQ(level->ledSuit, kNoSuit);
    EXPECT_EQ(level->getTable(), nullptr);
}

// Trix is the contract where the mode picks another class; King and Complex keep one class and
// only carry the flag.
INSTANTIATE_TEST_SUITE_P(
    Contracts, LevelFactoryTest,
    testing::Values(FactoryCase{"King", kBidKing, false, typeid(KingLevel)},
                    FactoryCase{"KingPartners", kBidKing, true, typeid(KingLevel)},
                    FactoryCase{"Queens", kBidQueens, false, typeid(QueenLevel)},
                    FactoryCase{"Diamonds", kBidDiamonds, true, typeid(DiamondLevel)},
                    FactoryCase{"Lotosh", kBidLotosh, false, typeid(LotoshLevel)},
                    FactoryCase{"TrixSolo", kBidTrix, false, typeid(TrixSingleLevel)},
                    FactoryCase{"TrixPartners", kBidTrix, true, typeid(TrixPartnerLevel)},
                    FactoryCase{"Complex", kBidComplex, false, typeid(ComplexLevel)},
                    FactoryCase{"ComplexPartners", kBidComplex, true, typeid(ComplexLevel)}),
    [](const testing::TestParamInfo<FactoryCase>& p) { return std::string(p.param.name); });

TEST(LevelFactory, AValueThatNamesNoContractGetsNoStrategy) {
    // Contracts are single bits, so two joined bits or a whole mask name none. In -1 every bit is
    // set, which would pass a test that only looked for one of them.
    for (const BidType notAContract : {kNoBid, kBidKing | kBidQueens, 64, -1, kClassicBidsMask}) {
        EXPECT_EQ(makeLevel(notAContract, false), nullptr) << notAContract;
        EXPECT_EQ(makeLevel(notAContract, true), nullptr) << notAContract;
    }
}

}  // namespace
