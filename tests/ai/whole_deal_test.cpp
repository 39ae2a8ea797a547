// Whole deals of every contract in both modes, on many seeded deals, every seat a computer player:
// what must hold in every deal, whatever the cards.

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "deal_driver.h"
#include "engine/base/log.h"

namespace {

// One contract in one mode, run over all the seeded deals.
struct ContractCase {
    BidType contract;
    bool partner;
    int total;  // what the four scores add up to at the end of the deal
};

// Gives names such as KingSolo or TrixPartners. GoogleTest needs parameter names that are unique
// and made of letters, digits or underscores, so contract and mode are joined without a separator.
std::string contractName(const ContractCase& c) {
    const char* name = "";
    switch (c.contract) {
        case kBidKing:
            name = "King";
            break;
        case kBidQueens:
            name = "Queens";
            break;
        case kBidDiamonds:
            name = "Diamonds";
            break;
        case kBidLotosh:
            name = "Lotosh";
            break;
        case kBidTrix:
            name = "Trix";
            break;
        case kBidComplex:
            name = "Complex";
            break;
        default:
            break;
    }
    return std::string(name) + (c.partner ? "Partners" : "Solo");
}

std::ostream& operator<<(std::ostream& os, const ContractCase& c) {
    return os << contractName(c);
}

std::string caseName(const testing::TestParamInfo<ContractCase>& info) {
    return contractName(info.param);
}

// Raises the log level for the many deals of a case and puts the old level back afterwards, so
// that tests run later keep the level they expect.
class WholeDealTest : public testing::TestWithParam<ContractCase> {
  protected:
    void SetUp() override {
        previous_ = engine::logLevel();
        engine::setLogLevel(engine::LogLevel::Warn);
    }
    void TearDown() override { engine::setLogLevel(previous_); }

    static constexpr int kDeals = 300;

  private:
    engine::LogLevel previous_ = engine::LogLevel::Debug;
};

TEST_P(WholeDealTest, EveryCardIsHeldAndLegalAndTheScoresAddUp) {
    const ContractCase c = GetParam();
    for (unsigned seed = 1; seed <= kDeals; ++seed) {
        // Names the seed in every failure below, so the failing deal can be played again alone.
        SCOPED_TRACE("seed " + std::to_string(seed));
        DealDriver driver(c.contract, c.partner);
        driver.deal(shuffledHands(seed));
        driver.doubling();
        // The starting seat changes with the seed: seeds 1, 2, 3, 4 start at seats 1, 2, 3, 0.
        driver.play(static_cast<int>(seed % 4));

        // A deal with a fault makes the figures below meaningless, so the whole case stops at the
        // first one. The message is built only on failure, when there is a first fault to read.
        ASSERT_TRUE(driver.faults().empty()) << driver.faults().front();
        EXPECT_EQ(driver.scoreSum(), c.total);

        int eatenCards = 0;
        int eatenDiamonds = 0;
        int eatenTricks = 0;
        for (int s = 0; s < 4; ++s) {
            const Player& p = driver.seat(s);
            // The masks of the seats before this one are already joined, so a shared bit means
            // that two seats recorded the same card.
            EXPECT_EQ(eatenCards & p.eatenCards, 0) << "a card taken twice";
            eatenCards |= p.eatenCards;
            eatenDiamonds += p.eatenDiamonds;
            eatenTricks += p.eatenTricks;
            // Every doubled card has been taken by the end, so its mark is gone.
            if (c.contract != kBidKing) {
                EXPECT_EQ(p.duplicate, 0) << "seat " << s;
            }
            if (c.contract == kBidLotosh) {
                // Over 13 tricks this adds up to -195, the total of the contract; the check per
                // seat also catches points given to the wrong seat.
                EXPECT_EQ(p.score, -15 * p.eatenTricks);
            }
            if (c.contract == kBidDiamonds) {
                EXPECT_EQ(p.score, -10 * p.eatenDiamonds);
            }
        }

        switch (c.contract) {
            case kBidKing:
                EXPECT_TRUE(driver.endedByStrategy());
                // kingTrick counts from 0: a King taken in trick 4 means five tricks were played.
                EXPECT_EQ(driver.tricksPlayed(), driver.kingTrick() + 1) << "King ends with its trick";
                EXPECT_EQ(eatenCards, 1);
                // Only the King's own bit is checked, because the deal stops with his trick and
                // other cards may never be played.
                for (int s = 0; s < 4; ++s) EXPECT_EQ(driver.seat(s).duplicate & 1, 0);
                break;
            case kBidQueens:
                EXPECT_TRUE(driver.endedByStrategy());
                // Together with the check for cards taken twice, this means each Queen was taken
                // by exactly one seat.
                EXPECT_EQ(eatenCards, kAllSuitsMask);
                break;
            case kBidDiamonds:
                EXPECT_TRUE(driver.endedByStrategy());
                EXPECT_EQ(eatenDiamonds, 13);
                break;
            case kBidLotosh:
            case kBidComplex:
                EXPECT_TRUE(driver.endedByStrategy());
                EXPECT_EQ(driver.tricksPlayed(), 13);
                EXPECT_FALSE(driver.cardsLeft());
                EXPECT_EQ(eatenTricks, 13);
                if (c.contract == kBidComplex) {
                    EXPECT_EQ(eatenDiamonds, 13);
                    // The four Queens and bit 1 for the King, since this contract counts all the
                    // penalties at once.
                    EXPECT_EQ(eatenCards, kAllSuitsMask | 1);
                }
                break;
            case kBidTrix:
                EXPECT_TRUE(driver.endedByStrategy());
                EXPECT_EQ(driver.cardsPlayed(), 52);
                for (int s = 0; s < 4; ++s) {
                    const int score = driver.seat(s).score;
                    EXPECT_TRUE(score == 200 || score == 150 || score == 100 || score == 50) << score;
                }
                break;
            default:
                FAIL() << "not a contract";
        }
    }
}

// Complex is the sum of the four penalty contracts: -75 - 100 - 130 - 195 = -500. Trix gives 200 +
// 150 + 100 + 50 = 500. The totals are the same in both modes and hold whatever was doubled, so
// doubling may move points between seats but not change their sum.
INSTANTIATE_TEST_SUITE_P(
    AllContracts, WholeDealTest,
    testing::Values(ContractCase{kBidKing, false, -75}, ContractCase{kBidKing, true, -75},
                    ContractCase{kBidQueens, false, -100}, ContractCase{kBidQueens, true, -100},
                    ContractCase{kBidDiamonds, false, -130}, ContractCase{kBidDiamonds, true, -130},
                    ContractCase{kBidLotosh, false, -195}, ContractCase{kBidLotosh, true, -195},
                    ContractCase{kBidTrix, false, 500}, ContractCase{kBidTrix, true, 500},
                    ContractCase{kBidComplex, false, -500}, ContractCase{kBidComplex, true, -500}),
    caseName);

}  // namespace
