/*
 * Drives the Trix rules shared by the strategies through a TrixSingleLevel on a Trix table. Each
 * test lays cards, gives a seat its hand and then asks the level for the cards that may be laid,
 * the score, the marks of the 2s or the best card. Results are compared as card text, so the order
 * of a list counts as well as its content. The last test plays a whole deal through DealDriver,
 * where the same rules must work together from doubling to the last card.
 */
#include "ai/trix_level.h"

#include <gtest/gtest.h>

#include <array>

#include "ai/trix_single_level.h"
#include "deal_driver.h"
#include "strategy_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

using TrixFixture = StrategyFixture<TrixSingleLevel, TrixTable>;

// Starts from a dirty list and a count of -1, so a getEnabledCards that left either of them alone
// would be noticed. Entries from the count up to the twelfth must come back blank; only those
// before the count are returned as text.
std::string enabledCards(TrixFixture& f, Hand& hand) {
    Card out[12];
    for (Card& c : out) c = Card{kHearts, 9};  // anything: the list is rewritten
    int count = -1;
    f.level.getEnabledCards(&hand, out, count);
    for (int i = count; i < 12; ++i) EXPECT_EQ(out[i], kBlankCard) << "entry " << i << " beyond the count";
    return toString(std::vector<Card>(out, out + count));
}

// The expected cards are written in the order the level lists them, which need not be the order of
// the hand.
struct EnabledCase {
    const char* name;
    const char* layout;
    const char* hand;
    const char* enabled;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const EnabledCase& c) {
    return os << c.name;
}

class TrixEnabledCardsTest : public testing::TestWithParam<EnabledCase> {};

TEST_P(TrixEnabledCardsTest, ListsTheCardsThatMayBeLaid) {
    const EnabledCase& c = GetParam();
    TrixFixture f;
    f.lay(c.layout);
    Hand& hand = f.give(1, c.hand);
    EXPECT_EQ(enabledCards(f, hand), c.enabled);
}

// With JH TH laid, Hearts takes only the 9 below and the Queen above: 8H has to wait for the 9,
// and 2C for a Jack of Clubs. In the last case JC lets in TC and QC, while JD opens its own suit
// and is listed first because Diamonds come before Clubs.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TrixEnabledCardsTest,
    testing::Values(
        EnabledCase{"only Jacks open a suit", "", "JH 5C JS 9D TD", "JH JS"},
        EnabledCase{"suits listed Hearts, Diamonds, Clubs, Spades", "", "JH JC JD JS", "JH JD JC JS"},
        EnabledCase{"no Jack: nothing", "", "2H 5C QS", ""},
        EnabledCase{"below the lowest and above the highest", "JH TH", "9H QH 8H 2C", "9H QH"},
        EnabledCase{"nothing below the 2", "JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "QS KS", "QS"},
        EnabledCase{"nothing above the Ace", "JS QS KS AS", "TS 9S", "TS"},
        EnabledCase{"a full suit takes nothing", "JS QS KS AS TS 9S 8S 7S 6S 5S 4S 3S 2S", "JD", "JD"},
        EnabledCase{"an opened suit next to an unopened one", "JC", "TC QC JD 9D", "JD TC QC"}),
    CaseName());

// No card has been laid here, so only a Jack can be played: the first hand has none and must pass
// with the blank card, the second has exactly one.
TEST(TrixLevelThinkCard, PassesWithoutAPlayableCardAndPlaysASingleOne) {
    TrixFixture f;
    LogCapture log;
    Hand hand = handFrom("2H 5C QS");
    EXPECT_EQ(f.level.thinkCard(&hand, 1), kBlankCard);
    EXPECT_TRUE(log.contains("TrixLevel::thinkCard"));
    Hand one = handFrom("2H 5C JS");
    EXPECT_EQ(toString(f.level.thinkCard(&one, 1)), "JS");
}

TEST(TrixLevelScore, SeatsGain200To50InTheOrderTheyGoOut) {
    TrixFixture f;
    // The order differs from the seat numbers, so a gain tied to the seat instead of to the order
    // of going out would fail: seat 2 gets 200 and seat 0 gets 150.
    const std::array<int, 4> order = {2, 0, 3, 1};
    const std::array<int, 4> gains = {200, 150, 100, 50};
    for (int k = 0; k < 4; ++k) {
        const int seat = order[k];
        f.give(seat, "5H");
        f.lay("JH");
        EXPECT_FALSE(f.level.evaluateScore(seat)) << "a seat with cards left scores nothing";
        f.seats[seat].hand->removeCard(kHearts, 5);
        // The strategy reports the end of the deal only when the fourth seat has gone out, not
        // after the third.
        EXPECT_EQ(f.level.evaluateScore(seat), k == 3) << "seat out number " << k + 1;
        EXPECT_EQ(f.seats[seat].score, gains[k]);
    }
    EXPECT_EQ(f.level.finishedCount, 4);
}

TEST(TrixLevelScore, LayingATwoClearsItsMarkOnly) {
    TrixFixture f;
    f.give(1, "2C 2D 5S");
    // Bits 64 and 128 mark the 2 of Clubs and the 2 of Diamonds. The run laid below ends with 2C,
    // so 64 goes and 128 stays.
    f.seats[1].duplicate = 64 | 128;
    f.lay("JC TC 9C 8C 7C 6C 5C 4C 3C 2C");
    f.level.evaluateScore(1);
    EXPECT_EQ(f.seats[1].duplicate, 128);
    f.lay("JS");  // the last card is no 2: nothing changes
    f.level.evaluateScore(1);
    EXPECT_EQ(f.seats[1].duplicate, 128);
}

// Each 2 has its own bit: 32 Hearts, 64 Clubs, 128 Diamonds, 256 Spades. Seat 0 with 2H and 2S
// therefore reports 32 + 256 = 288. The mask starts at -1 to show that a seat without a 2 has it
// set to 0.
TEST(TrixLevelDoubling, MarksWhoHoldsEachTwo) {
    TrixFixture f;
    f.give(0, "2H 2S 5C");
    f.give(3, "2C 9D");
    const std::array<int, 4> expected = {32 | 256, 0, 0, 64};
    for (int s = 0; s < 4; ++s) {
        int mask = -1;
        EXPECT_EQ(f.level.thinkDuplicate(s, mask), expected[s] != 0);
        EXPECT_EQ(mask, expected[s]);
        f.level.setDuplicate(s, mask);
    }
    // Indexed by suit in the order of the bits; nobody was given the 2 of Diamonds, so its entry
    // is -1.
    EXPECT_EQ(f.level.twoHolder, (std::array<int, 4>{0, 3, -1, 0}));
    int list = 9;
    EXPECT_FALSE(f.level.getDuplicateList(0, list)) << "nobody is asked to double in Trix";
    EXPECT_EQ(list, 0);
}

struct BestCardCase {
    const char* name;
    const char* layout;
    const char* hand;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const BestCardCase& c) {
    return os << c.name;
}

class TrixBestCardTest : public testing::TestWithParam<BestCardCase> {};

// The enabled cards have to be computed first, because the choice is made among them while suit
// lengths come from the whole hand.
TEST_P(TrixBestCardTest, ChoosesBySuitLength) {
    const BestCardCase& c = GetParam();
    TrixFixture f;
    f.lay(c.layout);
    Hand& hand = f.give(1, c.hand);
    Card cards[12];
    int n = 0;
    f.level.getEnabledCards(&hand, cards, n);
    Suit suits[4] = {kHearts, kClubs, kDiamonds, kSpades};
    LogCapture log;
    EXPECT_EQ(toString(f.level.thinkPlayerBestCard(cards, n, suits, 4, &hand)), c.expected);
    EXPECT_TRUE(log.contains("TrixSingleLevel::thinkPlayerBestCard"));
}

// In the second case both suits have three cards, and Clubs wins with its 4 against the 9 of
// Hearts. In the fourth, Hearts is longer but has no Jack to open it.
INSTANTIATE_TEST_SUITE_P(Hands, TrixBestCardTest,
                         testing::Values(BestCardCase{"the longest playable suit", "", "JH JC 2C 3C", "JC"},
                                         BestCardCase{"equal lengths: the suit with the lowest card", "",
                                                      "JH 9H KH JC 4C 8C", "JC"},
                                         BestCardCase{"equal lengths and equal lowest cards: the later suit",
                                                      "", "JH 4H JS 4S", "JS"},
                                         BestCardCase{"a long suit without a playable card does not count",
                                                      "", "2H 3H 4H 5H JC", "JC"},
                                         BestCardCase{"three tied suits", "", "JH 5H JC 3C JS 4S", "JC"}),
                         CaseName());

// Every seat holds one whole suit: each lays its Jack, then one card of its own suit a turn, so they
// go out in turn order.
TEST(TrixLevelDeal, OneSuitEachGoesOutInTurnOrder) {
    for (const bool partner : {false, true}) {
        DealDriver d(kBidTrix, partner);
        d.deal(kOneSuitEach);
        d.doubling();
        // Seat s holds the whole suit number s, so the marks run 32, 64, 128, 256.
        for (int s = 0; s < 4; ++s) EXPECT_EQ(d.seat(s).duplicate, 32 << s);
        d.play(0);
        ASSERT_TRUE(d.faults().empty());
        EXPECT_TRUE(d.endedByStrategy());
        // The last seat lays its remaining cards too, so the deal runs through the full pack.
        EXPECT_EQ(d.cardsPlayed(), 52);
        EXPECT_EQ(d.seat(0).score, 200);
        EXPECT_EQ(d.seat(1).score, 150);
        EXPECT_EQ(d.seat(2).score, 100);
        EXPECT_EQ(d.seat(3).score, 50);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(d.seat(s).duplicate, 0);
    }
}

}  // namespace
