/*
 * Converts between a card and its two-character text through one rank string, where a rank's
 * position plus 2 is the card's value, and two suit switches that have to stay in step.
 */
#include "record/card_notation.h"

namespace {

constexpr std::string_view kRanks = "23456789TJQKA";

char suitLetter(Suit suit) {
    switch (suit) {
        case 2:
            return 'H';
        case 4:
            return 'C';
        case 8:
            return 'D';
        case 16:
            return 'S';
        default:
            return '-';
    }
}

}  // namespace

std::string cardNotation(Card card) {
    const char suit = suitLetter(card.suit);
    // The suit alone decides a blank; a known suit with a value outside 2 to 14 gets '?' as its
    // rank, which parseCardNotation refuses.
    if (suit == '-') return "--";
    const char rank =
        (card.value >= 2 && card.value <= 14) ? kRanks[static_cast<std::size_t>(card.value - 2)] : '?';
    return std::string{rank, suit};
}

std::optional<Card> parseCardNotation(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    const std::size_t rank = kRanks.find(text[0]);
    if (rank == std::string_view::npos) return std::nullopt;
    Suit suit = kNoSuit;
    switch (text[1]) {
        case 'H':
            suit = 2;
            break;
        case 'C':
            suit = 4;
            break;
        case 'D':
            suit = 8;
            break;
        case 'S':
            suit = 16;
            break;
        default:
            return std::nullopt;
    }
    // 'Q' is at position 10, so it becomes value 12.
    return Card{suit, static_cast<int>(rank) + 2};
}
