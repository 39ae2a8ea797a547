#pragma once
// Card notation for tests: two characters per card, rank then suit, separated by spaces.
// Ranks 2..9 T J Q K A, suits H C D S; "--" is a blank slot (a card already played).
//
//   const Hand hand = handFrom("2H 7H KH QS");          // slots 0..3 in the given order, blanks after
//   const Hand sorted = sortedHandFrom("QS 2H KH 7H");  // the same cards in hand order
//   EXPECT_EQ(toString(hand), "2H 7H KH QS -- -- -- -- -- -- -- -- --");
//
// A malformed card or more than 13 cards for a hand is reported as a test failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/card_deck.h"
#include "model/hand.h"

namespace notation_detail {

constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "HCDS";

inline std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

}  // namespace notation_detail

// One card such as "QS"; "--" gives the blank card.
inline Card cardFrom(std::string_view token) {
    using namespace notation_detail;
    if (token == "--") return kBlankCard;
    const std::size_t rank = token.size() == 2 ? kRanks.find(token[0]) : std::string_view::npos;
    const std::size_t suit = token.size() == 2 ? kSuitLetters.find(token[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        ADD_FAILURE() << "not a card: \"" << token << "\"";
        return kBlankCard;
    }
    return Card{get_suit(static_cast<int>(suit)), static_cast<int>(rank) + 2};
}

inline std::vector<Card> cardsFrom(std::string_view text) {
    std::vector<Card> out;
    for (const std::string_view token : notation_detail::tokens(text)) out.push_back(cardFrom(token));
    return out;
}

// Fills the slots of an existing hand in the given order, blanks after.
inline void fillHand(Hand& hand, const std::vector<Card>& cards) {
    if (!hand.setCards(cards)) ADD_FAILURE() << "a hand has 13 slots, for distinct cards and blanks";
}

// The same from notation, e.g. for a Player's hand: fillHand(*player.hand, "2H 7H KD").
inline void fillHand(Hand& hand, std::string_view text) {
    SCOPED_TRACE(text);
    fillHand(hand, cardsFrom(text));
}

inline Hand handFrom(std::string_view text) {
    Hand hand;
    fillHand(hand, text);
    return hand;
}

// The same cards in hand order (Hearts, Clubs, Diamonds, Spades, each ascending), blanks after.
inline Hand sortedHandFrom(std::string_view text) {
    std::vector<Card> cards = cardsFrom(text);
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card& a, const Card& b) { return calc_card_value(a) < calc_card_value(b); });
    Hand hand;
    fillHand(hand, cards);
    return hand;
}

// A deck whose deal (seat s takes positions s, s + 4, ...) gives seat s the cards of hands[s], in order.
inline CardDeck deckDealing(const std::array<std::string_view, 4>& hands) {
    CardDeck deck;
    for (int seat = 0; seat < 4; ++seat) {
        const std::vector<Card> cards = cardsFrom(hands[static_cast<std::size_t>(seat)]);
        if (cards.size() != static_cast<std::size_t>(Hand::kSlotCount)) {
            ADD_FAILURE() << "seat " << seat << " needs 13 cards, not " << cards.size();
        }
        for (std::size_t k = 0; k < cards.size() && k < 13; ++k) deck.cards[seat + 4 * k] = cards[k];
    }
    return deck;
}

// "QS", "--" for the blank (suit 32, value 0), "?<suit>:<value>" for anything else.
inline std::string toString(Card card) {
    using namespace notation_detail;
    if (card == kBlankCard) return "--";
    if (!is_playing_card(card)) return "?" + std::to_string(card.suit) + ":" + std::to_string(card.value);
    return {kRanks[static_cast<std::size_t>(card.value - 2)],
            kSuitLetters[static_cast<std::size_t>(suit_index(card.suit))]};
}

inline std::string toString(const std::vector<Card>& cards) {
    std::string out;
    for (const Card& card : cards) out += (out.empty() ? "" : " ") + toString(card);
    return out;
}

// All 13 slots, blanks included.
inline std::string toString(const Hand& hand) {
    return toString(std::vector<Card>(hand.slots().begin(), hand.slots().end()));
}

// "Hearts", "Clubs", "Diamonds", "Spades"; "NoSuit" for anything else.
inline std::string suitName(Suit suit) {
    constexpr std::array<const char*, 5> kNames = {"Hearts", "Clubs", "Diamonds", "Spades", "NoSuit"};
    return kNames[static_cast<std::size_t>(suit_index(suit))];
}

// Lets GoogleTest print cards in notation in failure messages.
inline void PrintTo(const Card& card, std::ostream* os) {
    *os << toString(card);
}
