// The rules checker must catch what it claims to: each case feeds it a short, wrong event stream.

#include "sim/rules_checker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Card card(Suit suit, int value) {
    return Card{suit, value};
}

// A deal where seat 0 holds all hearts, seat 1 all clubs, seat 2 all diamonds, seat 3 all spades,
// except that the 7 of Hearts and the 2 of Clubs change places.
sim::Hands stackedHands() {
    sim::Hands hands{};
    const Suit suits[4] = {2, 4, 8, 16};
    for (int seat = 0; seat < 4; ++seat) {
        for (int v = 2; v <= 14; ++v)
            hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(v - 2)] = card(suits[seat], v);
    }
    std::swap(hands[0][5], hands[1][0]);  // seat 1 holds the 7 of Hearts, seat 0 the 2 of Clubs
    return hands;
}

class RulesCheckerTest : public ::testing::Test {
  protected:
    void start(int contract) {
        sim::GameSetup setup;
        checker.onGame(setup);
        checker.onDeal(0, 1, stackedHands());
        checker.onKingdom(1);
        checker.onBid(1, contract);
    }
    bool reported(const std::string& words) const {
        for (const auto& v : checker.violations()) {
            if (v.find(words) != std::string::npos) return true;
        }
        return false;
    }
    sim::RulesChecker checker;
};

TEST_F(RulesCheckerTest, ALegalTrickPasses) {
    start(8);
    checker.onPlay(1, card(4, 5));
    checker.onPlay(2, card(8, 5));
    checker.onPlay(3, card(16, 5));
    checker.onPlay(0, card(4, 2));
    checker.onTrick(1, 1);
    EXPECT_TRUE(checker.ok()) << checker.violations().front();
}

TEST_F(RulesCheckerTest, CatchesACardNotFollowingSuit) {
    start(8);
    checker.onPlay(1, card(4, 5));
    checker.onPlay(2, card(8, 5));
    checker.onPlay(3, card(16, 5));
    checker.onPlay(0, card(2, 9));  // seat 0 holds the 2 of Clubs
    EXPECT_TRUE(reported("while holding the led suit"));
}

TEST_F(RulesCheckerTest, CatchesACardNotHeldAndAPlayOutOfTurn) {
    start(8);
    checker.onPlay(1, card(2, 9));
    EXPECT_TRUE(reported("does not hold"));
    checker.onPlay(3, card(16, 5));
    EXPECT_TRUE(reported("out of turn"));
}

TEST_F(RulesCheckerTest, CatchesAWrongTrickWinner) {
    start(8);
    checker.onPlay(1, card(4, 5));
    checker.onPlay(2, card(8, 5));
    checker.onPlay(3, card(16, 14));
    checker.onPlay(0, card(4, 2));
    checker.onTrick(1, 3);  // an off-suit Ace never wins
    EXPECT_TRUE(reported("instead of 1"));
}

TEST_F(RulesCheckerTest, CatchesADealThatDoesNotAddUp) {
    start(8);
    checker.onRound(0, 8, {-15, -15, 0, 0}, {-15, -15, 0, 0});
    EXPECT_TRUE(reported("sums to -30"));
    EXPECT_TRUE(reported("before its contract was over"));
    EXPECT_TRUE(reported("differs from its shown score"));
}

TEST_F(RulesCheckerTest, CatchesTrixCardsOutOfSequenceAndAWrongPass) {
    start(16);
    checker.onPlay(1, card(4, 10));  // Clubs not opened yet
    EXPECT_TRUE(reported("out of sequence"));
    checker.onPass(2);  // seat 2 holds the Jack of Diamonds
    EXPECT_TRUE(reported("passed while holding"));
}

TEST_F(RulesCheckerTest, CatchesMarksOfTheTwosInSoloTrixAndDoublingACardNotHeld) {
    start(16);
    checker.onDouble(2, 128);
    EXPECT_TRUE(reported("solo Trix"));
    sim::RulesChecker king;
    king.onGame(sim::GameSetup{});
    king.onDeal(0, 1, stackedHands());
    king.onKingdom(1);
    king.onBid(1, 1);
    king.onDouble(2, 1);  // seat 2 has no King of Hearts
    EXPECT_FALSE(king.ok());
}

TEST_F(RulesCheckerTest, CatchesAResultThatDoesNotFollowTheTotals) {
    start(8);
    checker.onEnd({100, 0, 0, 0}, false);
    EXPECT_TRUE(reported("does not follow the totals"));
    EXPECT_TRUE(reported("deals instead of 20"));
}

}  // namespace
