/*
 * Exercises the score sheet through its public calls: lines go in with a bid type and four seat
 * scores, totals come out as one sum per seat, and the winner is decided from those totals. Every
 * test builds its own sheet, so the autorelease pool is the state they share. Tests that create
 * score lines drain it, which keeps pending references from reaching the next test.
 */
#include "flow/game_result.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

TEST(RoundScoreTest, TypeNameIsTheContractLetter) {
    // The lettered values each have exactly one bit set, from 1 to 32. 0 has none and 3 is 1 + 2,
    // so these two cover values that are not a single contract.
    const std::array<std::pair<int, std::string>, 8> cases = {{
        {1, "K"},
        {2, "Q"},
        {4, "D"},
        {8, "L"},
        {16, "T"},
        {32, "C"},
        {0, ""},
        {3, ""},
    }};
    for (const auto& [bid, letter] : cases) {
        // The RefPtr keeps its own reference for the loop body, so the line stays usable until the
        // checks are done.
        engine::RefPtr<RoundScore> line(RoundScore::create());
        line->bidType = bid;
        EXPECT_EQ(line->getTypeName(), letter) << "bid " << bid;
    }
    engine::AutoreleasePool::drain();
}

TEST(GameResultTest, AQueensDealWithOneQueenEachIsOneLineOfMinus25) {
    GameResult sheet;
    sheet.addRoundScore(2, -25, -25, -25, -25);
    // ASSERT stops the test here on a wrong count, before the lines below dereference entry 0.
    ASSERT_EQ(sheet.getRoundCount(), 1);
    EXPECT_STREQ(sheet.getRoundScore(0)->getTypeName(), "Q");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(sheet.getRoundScore(0)->scores, (std::array<int, 4>{-25, -25, -25, -25}));
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(sheet.getTotalScore(seat), -25);
    engine::AutoreleasePool::drain();
}

TEST(GameResultTest, TotalsArePlainSumsAndAKingdomWithoutDoublingSumsToZero) {
    GameResult sheet;
    // The five lines add up to -75, -100, -130, -195 and +500 across the seats, which cancel to 0.
    sheet.addRoundScore(1, 0, -75, 0, 0);
    sheet.addRoundScore(2, -50, -25, 0, -25);
    sheet.addRoundScore(4, -30, -40, -20, -40);
    sheet.addRoundScore(8, -45, -60, -30, -60);
    sheet.addRoundScore(16, 200, 50, 150, 100);
    // Seat 0 is 0 - 50 - 30 - 45 + 200 = 75.
    EXPECT_EQ(sheet.getTotalScore(0), 75);
    EXPECT_EQ(sheet.getTotalScore(1), -150);
    EXPECT_EQ(sheet.getTotalScore(2), 100);
    EXPECT_EQ(sheet.getTotalScore(3), -25);
    int sum = 0;
    for (int seat = 0; seat < 4; ++seat) sum += sheet.getTotalScore(seat);
    EXPECT_EQ(sum, 0);
    engine::AutoreleasePool::drain();
}

TEST(GameResultTest, SheetHoldsTheOnlyReferenceToItsLinesAfterTheFrame) {
    GameResult sheet;
    sheet.addRoundScore(8, -15, -30, -75, -75);
    // Draining must come before the count is read, because a reference still pending in the pool
    // would be counted too.
    engine::AutoreleasePool::drain();
    EXPECT_EQ(sheet.getRoundScore(0)->referenceCount(), 1u);
    // With one line stored, index 1 is just past the end and -1 is below the start; both give
    // null.
    EXPECT_EQ(sheet.getRoundScore(1), nullptr);
    EXPECT_EQ(sheet.getRoundScore(-1), nullptr);
}

TEST(GameResultTest, KingdomsAreListedInPlayingOrderAndAFifthIsRefused) {
    GameResult sheet;
    EXPECT_EQ(sheet.getKingdomCount(), 0);
    for (int seat : {2, 3, 0, 1}) sheet.addKingdom(seat);
    // This fifth call also repeats a seat already listed. The count stays 4, the order is
    // unchanged, and reading index 4 gives -1.
    sheet.addKingdom(2);
    ASSERT_EQ(sheet.getKingdomCount(), 4);
    EXPECT_EQ(sheet.getKingdom(0), 2);
    EXPECT_EQ(sheet.getKingdom(1), 3);
    EXPECT_EQ(sheet.getKingdom(2), 0);
    EXPECT_EQ(sheet.getKingdom(3), 1);
    EXPECT_EQ(sheet.getKingdom(4), -1);
}

TEST(GameResultTest, ClearEmptiesEverything) {
    GameResult sheet;
    sheet.addKingdom(1);
    sheet.addRoundScore(16, 200, 150, 100, 50);
    sheet.clear();
    EXPECT_EQ(sheet.getKingdomCount(), 0);
    EXPECT_EQ(sheet.getRoundCount(), 0);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(sheet.getTotalScore(seat), 0);
    engine::AutoreleasePool::drain();
}

// One set of final totals by seat and the expected answer for seat 0, playing alone or, with
// partner set, together with seat 2.
struct WinnerCase {
    std::array<int, 4> totals;
    bool partner;
    bool userWins;
};

TEST(GameResultTest, WinnerFollowsTheTotals) {
    // Ties go different ways in the two modes. Alone, 100 against 100 wins; as a team, 100 - 50 =
    // 50 against 50 + 0 = 50 loses, while 100 - 49 = 51 wins.
    const WinnerCase cases[] = {
        {{-100, -100, -50, 250}, false, false},
        {{50, 50, -200, 100}, false, false},
        {{100, 100, -150, -50}, false, true},  // a tie for first place is a win
        {{300, 100, 200, -600}, false, true},
        {{100, 50, -50, 0}, true, false},  // 0 + 2 equal to 1 + 3: the team loses
        {{100, 50, -49, 0}, true, true},
        {{-300, 100, 250, -100}, true, false},
    };
    for (const auto& c : cases) {
        GameResult sheet;
        // A single line makes each seat's total equal to the score passed in.
        sheet.addRoundScore(16, c.totals[0], c.totals[1], c.totals[2], c.totals[3]);
        EXPECT_EQ(sheet.userWins(c.partner), c.userWins)
            << c.totals[0] << " " << c.totals[1] << " " << c.totals[2] << " " << c.totals[3] << " partner "
            << c.partner;
    }
    engine::AutoreleasePool::drain();
}
