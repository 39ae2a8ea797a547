/*
 * Pins down the per-seat state of a player and the rule by which a computer seat picks its
 * contract. State tests start from a fresh seat, change it through its fields and methods, and
 * check what survives. The contracts still open form a bit mask that a mode change refills, a
 * choice shrinks by one bit and a reset between deals leaves alone. A table of hands then fixes
 * the order of the choosing rules, and a last test plays one kingdom's choices through to an empty
 * mask.
 */
#include "model/player.h"

#include <gtest/gtest.h>

#include "support/cards.h"
#include "support/log_capture.h"

namespace {

TEST(PlayerTest, NewSeatHasAnEmptyHandAndTheFiveContracts) {
    const Player player;
    ASSERT_NE(player.hand, nullptr);
    EXPECT_TRUE(player.hand->empty());
    EXPECT_FALSE(player.played);
    EXPECT_EQ(player.score, 0);
    EXPECT_EQ(player.bids, 31);
    EXPECT_EQ(player.duplicate, 0);
    EXPECT_EQ(player.eatenCards, 0);
    EXPECT_EQ(player.eatenDiamonds, 0);
    EXPECT_EQ(player.eatenTricks, 0);
    EXPECT_FALSE(player.complexMode);
    for (const Suit s : {kHearts, kClubs, kDiamonds, kSpades}) EXPECT_FALSE(player.isEmptySuit(s));
    EXPECT_FALSE(player.noHaveBid());
}

// The open contracts must outlive the reset between deals, or a seat could choose the same
// contract twice in a kingdom. The hand stays too: its three cards print first, and the ten empty
// slots print as dashes.
TEST(PlayerTest, ClearResetsTheContractButKeepsHandBidsAndMode) {
    Player player;
    player.setMode(false);
    fillHand(*player.hand, "2H 7H KD");
    player.bids &= ~kBidQueens;  // chosen in the first deal
    player.played = true;
    player.score = -75;
    player.duplicate = 1;
    player.eatenCards = kHearts | 1;
    player.eatenDiamonds = 3;
    player.eatenTricks = 4;
    player.setEmptySuit(kClubs);
    player.clear();
    EXPECT_FALSE(player.played);
    EXPECT_EQ(player.score, 0);
    EXPECT_EQ(player.duplicate, 0);
    EXPECT_EQ(player.eatenCards, 0);
    EXPECT_EQ(player.eatenDiamonds, 0);
    EXPECT_EQ(player.eatenTricks, 0);
    EXPECT_FALSE(player.isEmptySuit(kClubs));
    EXPECT_EQ(player.bids, 31 & ~kBidQueens);
    EXPECT_EQ(toString(*player.hand), "2H 7H KD -- -- -- -- -- -- -- -- -- --");
}

// A mode change replaces the whole mask instead of adding to it: after the complex mask, the
// classic mode gives exactly 31. Any hand-made change to the mask therefore has to come after the
// mode is set.
TEST(PlayerTest, ModeChoosesTheKingdomsContracts) {
    Player player;
    player.setMode(true);
    EXPECT_TRUE(player.complexMode);
    EXPECT_EQ(player.bids, kBidTrix | kBidComplex);
    player.setMode(false);
    EXPECT_FALSE(player.complexMode);
    EXPECT_EQ(player.bids, 31);
    player.bids = 0;
    EXPECT_TRUE(player.noHaveBid());
}

TEST(PlayerTest, EmptySuitsAreKeptPerSuit) {
    Player player;
    player.setEmptySuit(kDiamonds);
    EXPECT_TRUE(player.isEmptySuit(kDiamonds));
    EXPECT_FALSE(player.isEmptySuit(kHearts));
    EXPECT_FALSE(player.isEmptySuit(kSpades));
    // The capture starts after the valid call, so the two warnings counted belong to the two
    // refused values, one each.
    LogCapture log;
    player.setEmptySuit(kNoSuit);
    player.setEmptySuit(3);
    EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 2);
    EXPECT_FALSE(player.isEmptySuit(kNoSuit));
    // Counting the raw slots shows that the refused calls marked no other slot either; only
    // Diamonds remains.
    int marked = 0;
    for (const bool empty : player.emptySuits) marked += empty ? 1 : 0;
    EXPECT_EQ(marked, 1);
}

// One row of the table: the mask before choosing, the cards held, and the contract expected. The
// name also becomes part of the test's name, so it must be unique and free of spaces.
struct BidCase {
    const char* name;
    bool complex;
    int bids;
    const char* hand;
    BidType chosen;
};

void PrintTo(const BidCase& c, std::ostream* os) {
    *os << c.name;
}

class ThinkBidTest : public ::testing::TestWithParam<BidCase> {};

TEST_P(ThinkBidTest, ChoosesAndRemovesTheContract) {
    Player player;
    player.setMode(GetParam().complex);
    // Set after the mode, which would otherwise overwrite this mask with its own.
    player.bids = GetParam().bids;
    fillHand(*player.hand, GetParam().hand);
    EXPECT_EQ(player.thinkBid(), GetParam().chosen);
    // Choosing also takes the contract out and leaves the other bits: with only the King open, the
    // mask drops to 0.
    EXPECT_EQ(player.bids, GetParam().bids & ~GetParam().chosen);
}

constexpr int kAll = 31;
// Three hearts, three high cards, a 2, a diamond above 5: no rule before the fallback applies.
const char* kPlain = "3H 5H 9H 2C 6C QC 4D 8D JD 3S 7S KS 9S";

// Classic rows pin these rules: King with four Hearts including its King, or five without it; Trix
// with five cards from Jack up and no 2; Lotosh with no card from Jack up; Diamonds when the
// highest one is at most 5 or none is held. King wins over Trix, and Lotosh over Diamonds. A rule
// whose contract is gone is passed over, and the fallback runs Queens, Diamonds, Lotosh, Trix,
// King. Rows come in pairs around each limit, such as top Diamond 5 against 6.
INSTANTIATE_TEST_SUITE_P(
    Hands, ThinkBidTest,
    ::testing::Values(
        BidCase{"KingOfHeartsWithFourHearts", false, kAll, "3H 5H 9H KH 2C 6C QC 4D 8D JD 3S 7S 9S",
                kBidKing},
        BidCase{"KingOfHeartsWithThreeHearts", false, kAll, "5H 9H KH 2C 6C QC 4D 8D JD 3S 7S 9S 4S",
                kBidQueens},
        BidCase{"FiveHeartsWithoutKing", false, kAll, "2H 3H 5H 9H QH 6C QC 4D 8D JD 3S 7S 9S", kBidKing},
        BidCase{"FourHeartsWithoutKing", false, kAll, "2H 3H 5H 9H 6C QC 4D 8D JD 3S 7S 9S 4S", kBidQueens},
        BidCase{"HeartsButKingTaken", false, kAll & ~kBidKing, "2H 3H 5H 9H QH 6C QC 4D 8D JD 3S 7S 9S",
                kBidQueens},
        BidCase{"NoHighCardLotosh", false, kAll & ~kBidKing, "2H 3H 5H 9H TH 6C 7C 4D 8D TD 3S 7S 9S",
                kBidLotosh},
        BidCase{"NoHighCardLotoshBeforeDiamonds", false, kAll, "3H 5H 9H 2C 6C 7C 8C 3D 4D 3S 7S 9S TS",
                kBidLotosh},
        BidCase{"NoHighCardLotoshTaken", false, kBidDiamonds | kBidTrix | kBidQueens,
                "3H 5H 9H 2C 6C 7C 8C 3D 4D 3S 7S 9S TS", kBidDiamonds},
        BidCase{"FiveHighNoTwoTrix", false, kAll, "3H 5H JH 4C QC KC 6D 9D AD 3S 7S 9S AS", kBidTrix},
        BidCase{"FiveHighWithATwo", false, kAll, "2H 5H JH 4C QC KC 6D 9D AD 3S 7S 9S AS", kBidQueens},
        BidCase{"FourHighNoTwo", false, kAll, "3H 5H JH 4C QC KC 6D 9D 8D 3S 7S 9S AS", kBidQueens},
        BidCase{"KingBeforeTrix", false, kAll, "3H 5H JH KH QC KC 6D 9D AD 3S 7S 9S AS", kBidKing},
        BidCase{"TopDiamondFive", false, kAll, "3H 5H 9H 2C 6C QC 2D 5D JS 3S 7S KS 9S", kBidDiamonds},
        BidCase{"NoDiamond", false, kAll, "3H 5H 9H 2C 6C QC 4C 8C JS 3S 7S KS 9S", kBidDiamonds},
        BidCase{"TopDiamondSix", false, kAll, "3H 5H 9H 2C 6C QC 2D 6D JS 3S 7S KS 9S", kBidQueens},
        BidCase{"FallbackQueens", false, kAll, kPlain, kBidQueens},
        BidCase{"FallbackDiamonds", false, kAll & ~kBidQueens, kPlain, kBidDiamonds},
        BidCase{"FallbackLotosh", false, kBidLotosh | kBidTrix | kBidKing, kPlain, kBidLotosh},
        BidCase{"FallbackTrix", false, kBidTrix | kBidKing, kPlain, kBidTrix},
        BidCase{"OnlyKingLeft", false, kBidKing, kPlain, kBidKing},
        BidCase{"OnlyKingLeftEmptyHand", false, kBidKing, "", kBidKing},
        BidCase{"NothingLeft", false, 0, kPlain, kNoBid},
        BidCase{"ComplexTrixHand", true, 48, "3H 5H JH 4C QC KC 6D 9D AD 3S 7S 9S AS", kBidTrix},
        BidCase{"ComplexHighCardsAndATwo", true, 48, "2H 5H JH 4C QC KC 6D 9D AD 3S 7S 9S AS", kBidComplex},
        BidCase{"ComplexHighCardsAndATwoComplexTaken", true, kBidTrix,
                "2H 5H JH 4C QC KC 6D 9D AD 3S 7S 9S AS", kBidTrix},
        BidCase{"ComplexPlainHand", true, 48, kPlain, kBidComplex},
        BidCase{"ComplexTrixHandTrixTaken", true, kBidComplex, "3H 5H JH 4C QC KC 6D 9D AD 3S 7S 9S AS",
                kBidComplex},
        BidCase{"ComplexNothingLeft", true, 0, kPlain, kNoBid},
        // In the complex variant the classic contracts are never offered, even if set.
        BidCase{"ComplexIgnoresKingHand", true, 48 | kBidKing, "2H 3H 5H 9H KH 6C QC 4D 8D JD 3S 7S 9S",
                kBidComplex}),
    [](const ::testing::TestParamInfo<BidCase>& paramInfo) { return std::string(paramInfo.param.name); });

// The plain hand meets no special rule, so the five deals walk down the fallback: Queens,
// Diamonds, Lotosh, Trix, King. The reset after each deal must not reopen any of them.
TEST(PlayerTest, ChoosingEveryContractEmptiesTheKingdom) {
    Player player;
    fillHand(*player.hand, kPlain);
    int chosen = 0;
    for (int deal = 0; deal < 5; ++deal) {
        const BidType bid = player.thinkBid();
        ASSERT_NE(bid, kNoBid);
        // A shared bit means a repeat. With no repeats, a final 31 proves that each of the five
        // was chosen once.
        EXPECT_EQ(chosen & bid, 0) << "contract " << bid << " chosen twice";
        chosen |= bid;
        player.clear();
    }
    EXPECT_EQ(chosen, 31);
    EXPECT_TRUE(player.noHaveBid());
    EXPECT_EQ(player.thinkBid(), kNoBid);
}

}  // namespace
