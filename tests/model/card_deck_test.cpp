/*
 * Tests the deck's fresh order, its dealing to seats and its seeded shuffle. A shuffle takes its
 * seed either from the process-wide clock, which the tests replace with a fixed second, or from
 * the deck's own sequence begun by seedFrom. In both cases the same starting order and the same
 * seed must give the same deal, so expected orders can be worked out or compared between decks.
 * The clock, the last seed and the C library's generator are shared by the whole process, which
 * makes the order of calls matter in these tests.
 */
#include "model/card_deck.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/hand.h"
#include "support/cards.h"
#include "support/log_capture.h"

namespace {

// Every test that shuffles fixes the clock and puts the real one back afterwards.
class CardDeckTest : public ::testing::Test {
  protected:
    void useClock(std::time_t seconds) {
        // The second is captured by value because the clock is still called after this function
        // has returned.
        CardDeck::setClock([seconds] { return seconds; });
    }
    // The clock is static, so one left fixed would reach later tests in the same process. TearDown
    // also runs after a failed ASSERT.
    void TearDown() override { CardDeck::setClock({}); }
};

bool holdsEachCardOnce(const CardDeck& deck) {
    bool seen[52] = {};
    for (const Card& card : deck.cards) {
        const int index = get_card_index(card);
        // The index is tested for being negative before it is used on `seen`. Missing cards need
        // no check of their own: 52 valid cards without a repeat are the whole deck.
        if (index < 0 || !is_playing_card(card) || seen[index]) return false;
        seen[index] = true;
    }
    return true;
}

bool sameOrder(const CardDeck& a, const CardDeck& b) {
    for (int i = 0; i < 52; ++i) {
        if (!(a.cards[i] == b.cards[i])) return false;
    }
    return true;
}

TEST_F(CardDeckTest, FreshDeckLiesInCardIndexOrder) {
    const CardDeck deck;
    for (int position = 0; position < 52; ++position) {
        EXPECT_EQ(get_card_index(Card{deck.cardSuit(position), deck.cardValue(position)}), position);
    }
    EXPECT_EQ(toString(Card{deck.cardSuit(12), deck.cardValue(12)}), "AH");
    EXPECT_EQ(toString(Card{deck.cardSuit(39), deck.cardValue(39)}), "2S");
}

// A seat gets the positions seat, seat + 4, up to seat + 48. Seat 3 starts with positions 3, 7, 11
// and 15, which are 5H, 9H, KH and 4C.
TEST_F(CardDeckTest, UnshuffledDealGivesEveryFourthCard) {
    const CardDeck deck;
    struct Case {
        int seat;
        const char* hand;
    };
    for (const Case& c : {Case{0, "2H 6H TH AH 5C 9C KC 4D 8D QD 3S 7S JS"},
                          Case{1, "3H 7H JH 2C 6C TC AC 5D 9D KD 4S 8S QS"},
                          Case{3, "5H 9H KH 4C 8C QC 3D 7D JD 2S 6S TS AS"}}) {
        Hand hand;
        hand.setHand(&deck, c.seat);
        EXPECT_EQ(toString(hand), c.hand) << "seat " << c.seat;
    }
}

TEST_F(CardDeckTest, ShuffleKeepsEachCardExactlyOnceOverManyDeals) {
    CardDeck deck;
    for (std::time_t seconds = 1700000000; seconds < 1700000050; ++seconds) {
        useClock(seconds);
        // The deck is not renewed between rounds, so a card lost or doubled by one shuffle would
        // stay wrong in the next ones.
        deck.shuffle();
        ASSERT_TRUE(holdsEachCardOnce(deck)) << "after the shuffle seeded with " << seconds;
    }
}

TEST_F(CardDeckTest, SameSecondGivesTheSameDeal) {
    useClock(1700000123);
    CardDeck first;
    CardDeck second;
    first.shuffle();
    second.shuffle();
    EXPECT_TRUE(sameOrder(first, second));
    EXPECT_FALSE(sameOrder(first, CardDeck{})) << "the shuffle left the fresh order";

    useClock(1700000124);
    CardDeck third;
    third.shuffle();
    EXPECT_FALSE(sameOrder(first, third)) << "a different second gave the same deal";
}

TEST_F(CardDeckTest, NextShuffleStartsFromThePreviousOrder) {
    useClock(1700000500);
    CardDeck twice;
    twice.shuffle();
    twice.shuffle();
    CardDeck once;
    once.shuffle();
    // The same seed makes the same transpositions, so a second pass from the mixed order differs
    // from one pass from the fresh order.
    EXPECT_FALSE(sameOrder(twice, once));
}

TEST_F(CardDeckTest, ShuffleIsOneHundredTranspositionsDrawnAfterSeedingWithTheClock) {
    const std::time_t seconds = 1700000777;
    useClock(seconds);
    CardDeck deck;
    deck.shuffle();
    EXPECT_EQ(CardDeck::lastSeed(), static_cast<unsigned>(seconds));

    // The deal must be reproducible from the logged seed alone, by anyone holding the same C library.
    int order[52];
    // order[i] is the card index at position i. It starts as i because a fresh deck lies in card
    // index order.
    for (int i = 0; i < 52; ++i) order[i] = i;
    // Seeding again restarts the sequence that the shuffle above has already drawn from.
    std::srand(static_cast<unsigned>(seconds));
    for (int pass = 0; pass < 100; ++pass) {
        const int r1 = std::rand();
        const int r2 = std::rand();
        // Each pass uses exactly two draws, so one draw more or less would shift all later pairs.
        // Draws of 105 and 54 swap positions 1 and 2; two equal remainders change nothing.
        swap(order[r1 % 52], order[r2 % 52]);
    }
    for (int i = 0; i < 52; ++i) EXPECT_EQ(get_card_index(deck.cards[i]), order[i]) << "position " << i;
}

TEST_F(CardDeckTest, EmptyClockFallsBackToTheSystemTime) {
    CardDeck::setClock({});
    const auto before = static_cast<unsigned>(std::time(nullptr));
    CardDeck deck;
    deck.shuffle();
    const auto after = static_cast<unsigned>(std::time(nullptr));
    // The bounds are inclusive because all three readings may fall in the same second.
    EXPECT_GE(CardDeck::lastSeed(), before);
    EXPECT_LE(CardDeck::lastSeed(), after);
}

TEST_F(CardDeckTest, ShuffleLogsItsStartAndEnd) {
    useClock(1700000001);
    LogCapture log;
    // The deck is built while the log is captured, so the count of two lines also shows that
    // building it logs nothing.
    CardDeck deck;
    deck.shuffle();
    ASSERT_EQ(log.lines().size(), 2U);
    EXPECT_EQ(log.lines()[0], "Call start CardDeck::shuffle()");
    EXPECT_EQ(log.lines()[1], "Call end CardDeck::shuffle()");
}

TEST_F(CardDeckTest, PositionsOutsideTheDeckAnswerBlankAndLog) {
    const CardDeck deck;
    for (const int position : {-1, 52, 1000}) {
        // A new capture for each position keeps the count at 2: one warning from cardSuit and one
        // from cardValue.
        LogCapture log;
        EXPECT_EQ(deck.cardSuit(position), kNoSuit);
        EXPECT_EQ(deck.cardValue(position), 0);
        EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 2) << "position " << position;
    }
}

// A deck with its own seed sequence deals what the process-wide clock and srand deal with the same
// seeds, deal after deal, and leaves the process's generator where it was.
TEST_F(CardDeckTest, AnOwnSeedSequenceDealsAsTheClockAndSrandWould) {
    // The last start runs over the end of a 32-bit unsigned seed: its four deals use 4294967294,
    // 4294967295, 0 and 1.
    for (const std::int64_t first : {std::int64_t{1}, std::int64_t{1700000000}, std::int64_t{4294967294}}) {
        CardDeck own;
        own.seedFrom(first);
        CardDeck shared;
        for (int deal = 0; deal < 4; ++deal) {
            useClock(static_cast<std::time_t>(first + deal));
            shared.shuffle();
            // This must follow shared.shuffle(), which seeds the process's generator itself. If
            // own.shuffle() neither draws from nor seeds that generator, the next rand() is the
            // first number after seed 99, as it is again below.
            std::srand(99);
            own.shuffle();
            const int drawn = std::rand();
            std::srand(99);
            EXPECT_EQ(drawn, std::rand()) << "the process's generator was touched";
            EXPECT_EQ(own.seed(), static_cast<unsigned>(first + deal))
                << "first " << first << " deal " << deal;
            EXPECT_EQ(own.seed(), shared.seed());
            EXPECT_TRUE(sameOrder(own, shared)) << "first " << first << " deal " << deal;
        }
    }
}

TEST_F(CardDeckTest, AnOwnSeedSequenceLeavesTheProcessWideLastSeedAlone) {
    useClock(1700000010);
    CardDeck shared;
    shared.shuffle();
    CardDeck own;
    own.seedFrom(5);
    own.shuffle();
    EXPECT_EQ(CardDeck::lastSeed(), 1700000010U);
    EXPECT_EQ(own.seed(), 5U);
    // The copy takes both the card order and the place in the sequence. Each deck then advances by
    // itself: both shuffle with seed 6 from the same order and end up alike.
    CardDeck copy = own;
    copy.shuffle();
    own.shuffle();
    EXPECT_EQ(copy.seed(), 6U) << "a copy carries on the sequence";
    EXPECT_TRUE(sameOrder(copy, own));
}

}  // namespace
