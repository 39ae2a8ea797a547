#pragma once
// A strategy with its table and four seats, set up the way the game sets them up, for tests that
// place a few cards and ask one seat for its choice.

#include <array>
#include <ostream>
#include <string_view>
#include <vector>

#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"
#include "model/trix_table.h"
#include "support/cards.h"

// One seat's choice of card: the closed tricks of the contract so far (groups of four cards), the
// cards of the current trick, and the hand of the seat that plays next.
struct ChoiceCase {
    const char* name;
    bool partner;
    const char* closed;
    const char* trick;
    int seat;
    const char* hand;
    const char* expected;
};

inline std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) {
    return os << c.name;
}

template <class LevelType, class TableType = MainTable>
struct StrategyFixture {
    explicit StrategyFixture(bool partner = false) {
        for (int s = 0; s < 4; ++s) pointers[s] = &seats[s];
        level.setTable(&table);
        level.setPlayers(pointers.data());
        level.partnerMode = partner;
    }

    // The seat's hand, in hand order.
    Hand& give(int seat, std::string_view cards) {
        Hand& hand = *seats[seat].hand;
        fillHand(hand, cards);
        hand.organizeHand();
        return hand;
    }

    // Adds cards to the table: the current trick (trick contracts) or the layout (Trix).
    void lay(std::string_view cards) {
        for (const Card& c : cardsFrom(cards)) table.addCardPlayed(c.suit, c.value);
    }

    // The seat's choice as the game asks for it: a scratch copy reduced to the led suit of the
    // current trick (nobody led when the trick is empty).
    Card choose(int seat, Suit led) {
        level.ledSuit = led;
        Hand scratch;
        scratch.setHand(seats[seat].hand.get());
        scratch.applyRule(led);
        return level.thinkCard(&scratch, seat);
    }

    // Closed tricks, four cards at a time.
    void closedTricks(std::string_view cards) {
        const std::vector<Card> closedCards = cardsFrom(cards);
        for (std::size_t i = 0; i < closedCards.size(); ++i) {
            table.addCardPlayed(closedCards[i].suit, closedCards[i].value);
            if (i % 4 == 3) table.nextTrick();
        }
    }

    // Lays out a case and asks its seat.
    Card play(const ChoiceCase& c) {
        closedTricks(c.closed);
        lay(c.trick);
        give(c.seat, c.hand);
        const std::vector<Card> trickCards = cardsFrom(c.trick);
        return choose(c.seat, trickCards.empty() ? kNoSuit : trickCards.front().suit);
    }

    // The seat leads the current trick.
    Card lead(int seat) { return choose(seat, kNoSuit); }

    std::array<Player, 4> seats;
    std::array<Player*, 4> pointers{};
    TableType table;
    LevelType level;
};
