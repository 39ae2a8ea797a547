/*
 * Checks which text key explains a recommended move, by building a seat's knowledge from short
 * card notation and passing it with a choice to hintReasonKey. The same situation is tried with
 * different cards where the reason depends on the card and not only on the trick.
 */
#include "ai/strong/hint_reason.h"

#include <gtest/gtest.h>

#include <string>

#include "strong/knowledge_notation.h"

namespace {

TEST(HintReasonTest, APlainChoiceHasItsReasonAndAnyOtherNone) {
    struct Case {
        const char* name;
        BidType contract;
        const char* hand;
        // Cards played so far, oldest first, as seat:card; "1:QD" is the Queen of Diamonds from
        // seat 1. Four of them fill a trick, so a fifth opens the next.
        const char* events;
        const char* card;
        const char* reason;  // "" for none
    };
    const Case cases[] = {
        {"under the Ace of Hearts while the King is out", kBidKing, "3H 9H 2C", "1:AH", "3H",
         "hint_king_out"},
        {"under a heart once the King has fallen", kBidKing, "3H 9H 2C", "1:KH 2:AH 3:2H 0:4H 1:8H", "3H",
         "hint_lose_trick"},
        {"the lowest diamond under the Queen", kBidDiamonds, "3D 9D 2C", "1:QD", "3D", "hint_lowest_diamond"},
        {"not the lowest diamond: just under the winner", kBidDiamonds, "3D 9D 2C", "1:QD", "9D",
         "hint_lose_trick"},
        {"a discard", kBidLotosh, "3D 9D 2C", "1:QS", "9D", "hint_throw"},
        {"taking the trick has no plain reason", kBidLotosh, "3H KH", "1:QH", "KH", ""},
        {"leading has no plain reason", kBidQueens, "3H KH", "", "3H", ""},
        {"a Trix card that frees the next", kBidTrix, "JH TH 2C", "", "JH", "hint_trix_open"},
        {"a Trix card alone in its run", kBidTrix, "JH 8H 2C", "", "JH", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DealKnowledge k = knowledgeOf(2, c.contract, 1, c.hand, c.events);
        StrongChoice choice;
        choice.choice = get_card_index(cardFrom(c.card));
        // A null key means that there is no plain reason. It is turned into an empty text first,
        // since a std::string must not be built from a null pointer.
        const char* reason = hintReasonKey(k, choice);
        EXPECT_EQ(std::string(reason ? reason : ""), c.reason);
    }
    DealKnowledge doubling = knowledgeOf(1, kBidKing, 0, "KH 2H", "");
    // With this kind the choice is no longer a card index: 1 doubles and 0 declines.
    doubling.kind = DecisionKind::Doubling;
    StrongChoice doubles;
    doubles.choice = 1;
    EXPECT_STREQ(hintReasonKey(doubling, doubles), "hint_double");
    doubles.choice = 0;
    EXPECT_STREQ(hintReasonKey(doubling, doubles), "hint_no_double");
}

}  // namespace
