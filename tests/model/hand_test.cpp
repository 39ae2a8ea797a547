/*
 * Checks the thirteen-slot hand: filling it from a deck, another hand or a card list, sorting it,
 * removing cards, filtering it to the legal ones and asking it questions. Fixed examples come
 * first and settle the edge answers, such as what a query returns when the suit is not held. Two
 * randomized tests then compare the hand with simpler models: SlotWalk answers each query by
 * walking over a copy of the slots, and a standard sort on the card key predicts the order
 * organizeHand must give. Refused calls are checked twice, for the logged warning and for a hand
 * that has not changed.
 */
#include "model/hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/card_deck.h"
#include "support/cards.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace {

TEST(HandTest, NewHandIsThirteenBlanks) {
    const Hand hand;
    EXPECT_TRUE(hand.empty());
    // Blanks are counted as if kNoSuit were a suit, so this is the number of empty slots.
    EXPECT_EQ(hand.countSuit(kNoSuit), 13);
    for (int slot = 0; slot < 13; ++slot) {
        EXPECT_EQ(hand.cardSuit(slot), kNoSuit);
        EXPECT_EQ(hand.cardValue(slot), 0);
        EXPECT_EQ(hand.cardIndex(slot), -1);
    }
}

TEST(HandTest, OrganizeSortsADealtHandIntoHandOrder) {
    CardDeck deck;
    // Seat 0 is dealt deck cards 0, 4, 8 and so on up to 48. A fresh deck would deal them already
    // in order, so the two ends are replaced to give the sort something to do.
    deck.cards[0] = cardFrom("AS");   // seat 0's first card becomes the Ace of Spades ...
    deck.cards[48] = cardFrom("2H");  // ... and its last the 2 of Hearts
    Hand hand;
    hand.setHand(&deck, 0);
    LogCapture log;
    hand.organizeHand();
    EXPECT_TRUE(log.contains("Call Hand::organizeHand()"));
    EXPECT_EQ(toString(hand), "2H 6H TH AH 5C 9C KC 4D 8D QD 3S 7S AS");
}

TEST(HandTest, OrganizeMovesBlanksFirstAndSortsAReversedSuit) {
    Hand hand = handFrom("2H 5C 9D AS");
    hand.organizeHand();
    EXPECT_EQ(toString(hand), "-- -- -- -- -- -- -- -- -- 2H 5C 9D AS") << "blanks sort first";
    Hand full = sortedHandFrom("KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS");
    EXPECT_EQ(toString(full), "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS");
}

TEST(HandTest, SetHandFromDeckLogsAndIgnoresBadArguments) {
    const CardDeck deck;
    Hand hand = handFrom("QS");
    {
        LogCapture log;
        hand.setHand(&deck, 2);
        EXPECT_TRUE(log.contains("Call Hand::setHand()"));
    }
    EXPECT_EQ(toString(hand), "4H 8H QH 3C 7C JC 2D 6D TD AD 5S 9S KS");
    // Seats are 0 to 3. A refused deal logs one warning and must leave the hand from seat 2 as it
    // was, not blank or half filled.
    for (const int start : {-1, 4, 40}) {
        LogCapture log;
        hand.setHand(&deck, start);
        EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 1) << "start " << start;
        EXPECT_EQ(toString(hand), "4H 8H QH 3C 7C JC 2D 6D TD AD 5S 9S KS") << "start " << start;
    }
    // The cast names the deck overload. The 4 of Hearts dealt from seat 2 must still be in slot 0
    // afterwards.
    hand.setHand(static_cast<const CardDeck*>(nullptr), 0);
    EXPECT_EQ(hand.cardValue(0), 4);
}

TEST(HandTest, SetHandCopiesAnotherHandSlotForSlot) {
    const Hand source = handFrom("2H -- KD QS");
    Hand copy = handFrom("AH AC AD AS");
    copy.setHand(&source);
    EXPECT_EQ(toString(copy), toString(source));
    // Copying a hand onto itself must not lose cards, as clearing the target before reading the
    // source would.
    copy.setHand(&copy);
    EXPECT_EQ(toString(copy), toString(source));
    copy.setHand(static_cast<const Hand*>(nullptr));
    EXPECT_EQ(toString(copy), toString(source));
}

struct RuleCase {
    const char* hand;
    // kNoSuit means that no suit has been led, so the whole hand is legal.
    Suit led;
    const char* legal;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.hand << " led " << c.led;
}

class ApplyRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ApplyRuleTest, KeepsOnlyCardsOfTheLedSuitWhenHeld) {
    Hand hand = handFrom(GetParam().hand);
    // The filter blanks illegal cards where they lie and does not close the gaps: with Diamonds
    // led, 3D stays in slot 2 and KD in slot 3, so slot numbers mean the same before and after. If
    // the hand has no card of the led suit, nothing is blanked.
    hand.applyRule(GetParam().led);
    EXPECT_EQ(toString(hand), GetParam().legal);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ApplyRuleTest,
    ::testing::Values(
        RuleCase{"2H 7H 3D KD QS", kDiamonds, "-- -- 3D KD -- -- -- -- -- -- -- -- --"},
        RuleCase{"2H 7H QS", kDiamonds, "2H 7H QS -- -- -- -- -- -- -- -- -- --"},      // cannot follow
        RuleCase{"2H 7H 3D KD QS", kNoSuit, "2H 7H 3D KD QS -- -- -- -- -- -- -- --"},  // leading
        RuleCase{"2H -- 3D", kHearts, "2H -- -- -- -- -- -- -- -- -- -- -- --"},
        RuleCase{"AS", kSpades, "AS -- -- -- -- -- -- -- -- -- -- -- --"}),
    [](const testing::TestParamInfo<RuleCase>& p) {
        // GoogleTest needs a unique name for each case. The hand alone is not enough, since "2H 7H
        // 3D KD QS" appears with Diamonds led and with no suit led.
        return testNameOfCards(p.param.hand) + "_Led" + suitName(p.param.led);
    });

TEST(HandTest, RemoveCardBlanksItsSlotAndKeepsTheOthersInPlace) {
    Hand hand = sortedHandFrom("2H 7H KD QS");
    EXPECT_EQ(hand.removeCard(kHearts, 7), 1);
    EXPECT_EQ(toString(hand), "2H -- KD QS -- -- -- -- -- -- -- -- --");
    // Nine slots were blank from the start and the removed 7 of Hearts adds the tenth.
    EXPECT_EQ(hand.countSuit(kNoSuit), 10);
}

TEST(HandTest, RemovingACardNotHeldLogsAndChangesNothing) {
    Hand hand = handFrom("2H 7H KD QS");
    LogCapture log;
    EXPECT_EQ(hand.removeCard(kHearts, 8), -1);
    EXPECT_EQ(hand.removeCard(kNoSuit, 0), -1) << "a blank is not a card to remove";
    EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 2);
    EXPECT_EQ(toString(hand), "2H 7H KD QS -- -- -- -- -- -- -- -- --");
}

TEST(HandTest, SlotAccessAndSearches) {
    const Hand hand = handFrom("2H -- KD QS");
    EXPECT_EQ(hand.cardSuit(2), kDiamonds);
    EXPECT_EQ(hand.cardValue(2), 13);
    // The deck index of the King of Diamonds: 2 * 13 + 13 - 2 = 37.
    EXPECT_EQ(hand.cardIndex(2), 37);
    EXPECT_EQ(hand.cardIndex(1), -1);
    EXPECT_EQ(hand.findCard(kSpades, 12), 3);
    EXPECT_EQ(hand.findCard(kNoSuit, 0), 1) << "the first blank slot";
    EXPECT_EQ(hand.findCard(kSpades, 15), -1);
    EXPECT_EQ(hand.getCardIndex(cardFrom("QS")), 3);
    EXPECT_EQ(hand.getCardIndex(cardFrom("QH")), -1);
    EXPECT_EQ(hand.findCard(kDiamonds, 12), -1);
    // Slots outside 0 to 12 read exactly like a blank slot, so a caller cannot tell the two apart
    // by these answers.
    for (const int slot : {-1, 13, 99}) {
        EXPECT_EQ(hand.cardSuit(slot), kNoSuit);
        EXPECT_EQ(hand.cardValue(slot), 0);
        EXPECT_EQ(hand.cardIndex(slot), -1);
    }
}

// One suit query on one hand: the expected value, including the documented "none" results.
struct SuitQueryCase {
    const char* name;
    const char* hand;
    // A plain function pointer is enough because the lambdas in the table capture nothing, and it
    // lets one table hold queries with different arguments.
    int (*query)(const Hand&);
    int expected;
};

void PrintTo(const SuitQueryCase& c, std::ostream* os) {
    *os << c.name;
}

class SuitQueryTest : public ::testing::TestWithParam<SuitQueryCase> {};

TEST_P(SuitQueryTest, Answers) {
    EXPECT_EQ(GetParam().query(handFrom(GetParam().hand)), GetParam().expected) << GetParam().hand;
}

const char* kMixed = "3H 5H JH AH 4C 9D";

// highCard gives the lowest card above a value and lowCard the highest below it: in 3H 5H JH AH,
// highCard(5) is 11 and lowCard(11) is 5. nearestCard looks below first, so for 9 it picks the 5
// over the Jack although the Jack is closer. The Except forms skip one value, but their answers
// for "none" differ: lowCardExcept gives 0, while highCardExcept and highestCardExcept give the
// excluded value even if the hand does not hold it.
INSTANTIATE_TEST_SUITE_P(
    Queries, SuitQueryTest,
    ::testing::Values(
        SuitQueryCase{"HighestCard", kMixed, [](const Hand& h) { return h.highestCard(kHearts); }, 14},
        SuitQueryCase{"HighestCardNotHeld", kMixed, [](const Hand& h) { return h.highestCard(kSpades); }, 0},
        SuitQueryCase{"LowestCard", kMixed, [](const Hand& h) { return h.lowestCard(kHearts); }, 3},
        SuitQueryCase{"LowestCardNotHeld", kMixed, [](const Hand& h) { return h.lowestCard(kSpades); }, 0},
        SuitQueryCase{"HighCard", kMixed, [](const Hand& h) { return h.highCard(kHearts, 5); }, 11},
        SuitQueryCase{"HighCardAboveAce", kMixed, [](const Hand& h) { return h.highCard(kHearts, 14); }, 0},
        SuitQueryCase{"LowCard", kMixed, [](const Hand& h) { return h.lowCard(kHearts, 11); }, 5},
        SuitQueryCase{"LowCardBelowTwo", "2H 3H", [](const Hand& h) { return h.lowCard(kHearts, 2); }, 0},
        SuitQueryCase{"NearestPrefersBelow", "5S JS", [](const Hand& h) { return h.nearestCard(kSpades, 9); },
                      5},
        SuitQueryCase{"NearestElseAbove", "QS KS", [](const Hand& h) { return h.nearestCard(kSpades, 9); },
                      12},
        SuitQueryCase{"NearestNone", "QH", [](const Hand& h) { return h.nearestCard(kSpades, 9); }, 0},
        SuitQueryCase{"HighExceptSkips", "QS KS",
                      [](const Hand& h) { return h.highCardExcept(kSpades, 10, 12); }, 13},
        SuitQueryCase{"HighExceptFallsBackToExcluded", "4S QS",
                      [](const Hand& h) { return h.highCardExcept(kSpades, 10, 12); }, 12},
        SuitQueryCase{"HighExceptNothingAbove", "4S",
                      [](const Hand& h) { return h.highCardExcept(kSpades, 10, 12); }, 12},
        SuitQueryCase{"LowExceptSkips", "8S 9S",
                      [](const Hand& h) { return h.lowCardExcept(kSpades, 10, 9); }, 8},
        SuitQueryCase{"LowExceptNoneIsZero", "9S QS",
                      [](const Hand& h) { return h.lowCardExcept(kSpades, 10, 9); }, 0},
        SuitQueryCase{"HighestExcept", "9H KH AH",
                      [](const Hand& h) { return h.highestCardExcept(kHearts, 14); }, 13},
        SuitQueryCase{"HighestExceptOnlyExcluded", "KH 2S",
                      [](const Hand& h) { return h.highestCardExcept(kHearts, 13); }, 13},
        SuitQueryCase{"HighestExceptSuitNotHeld", "2S",
                      [](const Hand& h) { return h.highestCardExcept(kHearts, 13); }, 13},
        SuitQueryCase{"CountSuit", kMixed, [](const Hand& h) { return h.countSuit(kHearts); }, 4},
        SuitQueryCase{"CountSuitBlanks", "2H -- 4H -- -- 9S",
                      [](const Hand& h) { return h.countSuit(kNoSuit); }, 10},
        SuitQueryCase{"CountSuitAfterThreePlayed", "-- -- -- 2H 3H 4H 5H 6H 7H 8H 9H TH JH",
                      [](const Hand& h) { return h.countSuit(kNoSuit); }, 3},
        SuitQueryCase{"CountLow", kMixed, [](const Hand& h) { return h.countLow(5); }, 3},
        SuitQueryCase{"CountHigh", kMixed, [](const Hand& h) { return h.countHigh(11); }, 2},
        SuitQueryCase{"CountLowIgnoresBlanks", "-- 2H", [](const Hand& h) { return h.countLow(10); }, 1},
        SuitQueryCase{"CountEqual", "2H 2S 9D 2C", [](const Hand& h) { return h.countEqual(2); }, 3}),
    [](const ::testing::TestParamInfo<SuitQueryCase>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

TEST(HandTest, SuitAndConsecutiveChecks) {
    const Hand hand = handFrom("5H 7H 9D");
    EXPECT_TRUE(hand.hasSuit(kHearts));
    EXPECT_FALSE(hand.hasSuit(kClubs));
    EXPECT_TRUE(hand.hasSuit(kNoSuit)) << "a hand with empty slots has blanks";
    EXPECT_FALSE(sortedHandFrom("2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH").hasSuit(kNoSuit));
    // Either neighbour is enough: 6 lies between the 5 and the 7, 4 has only the 5 above it, and 8
    // only the 7 below it.
    EXPECT_TRUE(hand.hasConsecutiveCard(kHearts, 6));
    EXPECT_TRUE(hand.hasConsecutiveCard(kHearts, 4));
    EXPECT_TRUE(hand.hasConsecutiveCard(kHearts, 8));
    EXPECT_FALSE(hand.hasConsecutiveCard(kHearts, 5)) << "the card itself is not its neighbour";
    EXPECT_FALSE(hand.hasConsecutiveCard(kDiamonds, 11));
    EXPECT_FALSE(hand.hasConsecutiveCard(kClubs, 6));
}

TEST(HandTest, LowAndHighCountsSplitTheHand) {
    for (const char* text :
         {"2H 7H KD QS", "-- AS -- 3C TD JD", "", "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH"}) {
        const Hand hand = handFrom(text);
        // Both limits are inclusive and blanks belong to neither side, so 10 and 11 split the held
        // cards without overlap. For "2H 7H KD QS" this is 2 + 2 = 13 - 9.
        EXPECT_EQ(hand.countLow(10) + hand.countHigh(11), 13 - hand.countSuit(kNoSuit)) << text;
    }
}

TEST(HandTest, HighestOfAllTakesTheFirstInHandOrderOnTies) {
    struct Case {
        const char* hand;
        const char* highest;
    };
    for (const Case& c : {Case{"AH 5C AS", "AH"}, Case{"-- 5C KD KS 2S", "KD"}, Case{"2H", "2H"}}) {
        Suit s = kNoSuit;
        int v = 0;
        // Has to be an ASSERT: when the call returns false it writes nothing, and comparing s and
        // v would be pointless.
        ASSERT_TRUE(handFrom(c.hand).highestCardOfAll(&s, &v)) << c.hand;
        EXPECT_EQ(toString(Card{s, v}), c.highest) << c.hand;
    }
}

TEST(HandTest, HighestOfAllOnAnEmptyHandWritesNothing) {
    // Start values other than the blank's, so that a write by the failing call would show.
    Suit s = kClubs;
    int v = 7;
    EXPECT_FALSE(handFrom("-- -- --").highestCardOfAll(&s, &v));
    EXPECT_EQ(s, kClubs);
    EXPECT_EQ(v, 7);
}

TEST(HandTest, EmptyOnlyWhenEverySlotIsBlank) {
    EXPECT_TRUE(handFrom("").empty());
    // The only card sits in the last slot, so a check that stops early would call this hand empty.
    EXPECT_FALSE(handFrom("-- -- -- -- -- -- -- -- -- -- -- -- AS").empty());
}

TEST(HandTest, SetCardsRefusesWhatAHandCannotHold) {
    Hand hand = handFrom("2H 7H KD");
    // Each list breaks one rule: no duplicates, values from 2 to 14, one of the four suits, at
    // most thirteen cards.
    const std::vector<std::vector<Card>> bad = {
        cardsFrom("QS 4C QS"),                                   // a card twice
        {Card{kHearts, 1}},                                      // not a value
        {Card{3, 7}},                                            // not a suit
        cardsFrom("2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH 2S"),  // fourteen
    };
    for (const auto& cards : bad) {
        LogCapture log;
        EXPECT_FALSE(hand.setCards(cards));
        EXPECT_EQ(log.countAt(engine::LogLevel::Warn), 1);
        EXPECT_EQ(toString(hand), "2H 7H KD -- -- -- -- -- -- -- -- -- --");
        // The lookup by card has to survive the refusal together with the slots; the King of
        // Diamonds is still found in slot 2.
        EXPECT_EQ(hand.findCard(kDiamonds, 13), 2);
    }
}

// The queries as the slots define them, one walk per question: what the hand's value sets must answer.
struct SlotWalk {
    // A copy of the slots in hand order, so it does not follow later changes to the hand.
    std::vector<Card> slots;

    // Never true for kNoSuit, which is why the high, low and neighbour queries find nothing among
    // blanks.
    [[nodiscard]] bool holds(Suit s, int v) const {
        return std::any_of(slots.begin(), slots.end(),
                           [&](const Card& c) { return c.suit != kNoSuit && c.suit == s && c.value == v; });
    }
    // Unlike holds, this matches blanks too: kNoSuit with value 0 gives the first empty slot, as
    // findCard does.
    [[nodiscard]] int find(Suit s, int v) const {
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (slots[k].suit == s && slots[k].value == v) return static_cast<int>(k);
        }
        return -1;
    }
    [[nodiscard]] int count(Suit s) const {
        return static_cast<int>(
            std::count_if(slots.begin(), slots.end(), [&](const Card& c) { return c.suit == s; }));
    }
    // The lowest held value above v, skipping x, or none if there is no such card. Passing -1 for
    // x skips nothing. With 3H 5H JH AH, v = 5 gives 11, and with x = 11 as well it gives 14. The
    // test on w >= 2 is needed because v may start as low as -1.
    [[nodiscard]] int high(Suit s, int v, int x, int none) const {
        for (int w = v + 1; w <= 14; ++w) {
            if (w >= 2 && w != x && holds(s, w)) return w;
        }
        return none;
    }
    // The mirror image of high: the highest held value below v, skipping x. The test on w <= 14 is
    // there for v = 16, where the walk starts at 15.
    [[nodiscard]] int low(Suit s, int v, int x, int none) const {
        for (int w = v - 1; w >= 2; --w) {
            if (w <= 14 && w != x && holds(s, w)) return w;
        }
        return none;
    }
    // Blanks are left out before the predicate runs; their value 0 would otherwise satisfy
    // countLow's "at most v".
    template <class Pred>
    [[nodiscard]] int countValues(Pred pred) const {
        return static_cast<int>(std::count_if(
            slots.begin(), slots.end(), [&](const Card& c) { return c.suit != kNoSuit && pred(c.value); }));
    }
};

// Random hands, some sorted, some with blanks, some reduced by the legal-card filter, each asked every
// query for every suit and every value from below the 2 to above the Ace.
TEST(HandTest, EveryQueryAgreesWithAWalkOverTheSlots) {
    // The fixed seed repeats the same hands on each run with the same standard library, so a
    // failing round can be reproduced.
    std::mt19937 rng(2024);
    std::vector<Card> deck;
    for (int i = 0; i < 52; ++i) deck.push_back(Card{get_suit(i / 13), i % 13 + 2});
    for (int round = 0; round < 300; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        std::vector<Card> cards(deck.begin(), deck.begin() + 13);
        Hand hand;
        ASSERT_TRUE(hand.setCards(cards));
        // The remainders 3, 5 and 7 mix sorted, filtered and re-sorted hands in changing
        // combinations; round 0 gets all of them.
        if (round % 3 == 0) hand.organizeHand();
        // At most twelve removals, so at least one card stays in the hand. The empty hand has
        // tests of its own above.
        const int removals = static_cast<int>(rng() % 13);
        for (int k = 0; k < removals; ++k) {
            const int slot = static_cast<int>(rng() % 13);
            // The same slot can be drawn twice. It is blank the second time, and removing a blank
            // would only be refused with a warning.
            if (hand.cardSuit(slot) != kNoSuit) hand.removeCard(hand.cardSuit(slot), hand.cardValue(slot));
        }
        if (round % 5 == 0) hand.applyRule(get_suit(static_cast<int>(rng() % 4)));
        if (round % 7 == 0) hand.organizeHand();
        // Taken after the last change to the hand; built any earlier, the model would describe
        // other slots.
        const SlotWalk walk{std::vector<Card>(hand.slots().begin(), hand.slots().end())};
        SCOPED_TRACE(toString(hand));
        for (const Suit s : {kHearts, kClubs, kDiamonds, kSpades, kNoSuit}) {
            EXPECT_EQ(hand.hasSuit(s), walk.count(s) > 0);
            EXPECT_EQ(hand.countSuit(s), walk.count(s));
            // The highest card is the highest one below 15, and on the next line the lowest is the
            // lowest one above 1, so both reuse the bounded walks.
            EXPECT_EQ(hand.highestCard(s), walk.low(s, 15, -1, 0));
            EXPECT_EQ(hand.lowestCard(s), walk.high(s, 1, -1, 0));
            // Runs past both ends of the valid values 2 to 14, where an unchecked limit in a query
            // would go wrong.
            for (int v = -1; v <= 16; ++v) {
                EXPECT_EQ(hand.findCard(s, v), walk.find(s, v)) << s << " " << v;
                EXPECT_EQ(hand.highCard(s, v), walk.high(s, v, -1, 0)) << s << " " << v;
                EXPECT_EQ(hand.lowCard(s, v), walk.low(s, v, -1, 0)) << s << " " << v;
                EXPECT_EQ(hand.hasConsecutiveCard(s, v), walk.holds(s, v - 1) || walk.holds(s, v + 1));
                for (const int x : {2, 9, 12, 14}) {
                    // The last argument carries the different fallbacks: x itself for
                    // highCardExcept, 0 for lowCardExcept below.
                    EXPECT_EQ(hand.highCardExcept(s, v, x), walk.high(s, v, x, x))
                        << s << " " << v << " " << x;
                    EXPECT_EQ(hand.lowCardExcept(s, v, x), walk.low(s, v, x, 0)) << s << " " << v << " " << x;
                }
            }
            for (int x = 1; x <= 15; ++x) EXPECT_EQ(hand.highestCardExcept(s, x), walk.low(s, 15, x, x));
        }
        for (int v = 0; v <= 15; ++v) {
            EXPECT_EQ(hand.countLow(v), walk.countValues([v](int w) { return w <= v; }));
            EXPECT_EQ(hand.countHigh(v), walk.countValues([v](int w) { return w >= v; }));
            EXPECT_EQ(hand.countEqual(v), walk.countValues([v](int w) { return w == v; }));
        }
        EXPECT_EQ(hand.empty(), walk.count(kNoSuit) == 13);
        Suit s = kNoSuit;
        int v = 1;
        const bool any = hand.highestCardOfAll(&s, &v);
        // The strict comparison keeps the first slot among equal values, the tie rule that
        // highestCardOfAll must follow.
        int best = -1;
        for (std::size_t k = 0; k < walk.slots.size(); ++k) {
            if (walk.slots[k].suit != kNoSuit &&
                (best < 0 || walk.slots[k].value > walk.slots[static_cast<std::size_t>(best)].value))
                best = static_cast<int>(k);
        }
        // Stops the test on a mismatch, so best is a real slot wherever it is used as an index
        // below.
        ASSERT_EQ(any, best >= 0);
        if (any) {
            EXPECT_EQ(toString(Card{s, v}), toString(walk.slots[static_cast<std::size_t>(best)]));
        }
    }
}

// organizeHand gives what the sort on the sort key gives: blanks first, then by key; slot
// queries follow the cards to their new slots.
TEST(HandTest, OrganizeGivesTheSortKeyOrderAndTheCardsTheirNewSlots) {
    std::mt19937 rng(7);
    std::vector<Card> deck;
    for (int i = 0; i < 52; ++i) deck.push_back(Card{get_suit(i / 13), i % 13 + 2});
    for (int round = 0; round < 200; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        std::vector<Card> cards(deck.begin(), deck.begin() + 13);
        // Blanks up to five cards. The same position may come up twice, which leaves fewer blanks
        // but still a valid list, since several blanks do not count as duplicates.
        for (int k = 0; k < round % 6; ++k) cards[rng() % 13] = kBlankCard;
        Hand hand;
        ASSERT_TRUE(hand.setCards(cards));
        hand.organizeHand();
        // Keys of real cards are all different and blanks look alike, so just one result is
        // correct and it can be compared slot by slot.
        std::stable_sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
            return calc_card_value(a) < calc_card_value(b);
        });
        for (int k = 0; k < 13; ++k) {
            ASSERT_EQ(toString(hand.slots()[static_cast<std::size_t>(k)]),
                      toString(cards[static_cast<std::size_t>(k)]));
            if (cards[static_cast<std::size_t>(k)].suit != kNoSuit) {
                // Checks that the lookup moved with the sort; an index kept from before
                // organizeHand would still name the old slot.
                EXPECT_EQ(hand.getCardIndex(cards[static_cast<std::size_t>(k)]), k);
            }
        }
    }
}

}  // namespace
