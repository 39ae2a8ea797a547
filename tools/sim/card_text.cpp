/*
 * Turns a suit bit and a value into two printable characters without failing on odd input.
 */
#include "sim/card_text.h"

namespace sim {

std::array<char, 2> cardText(Card card) {
    static constexpr char kRanks[] = "23456789TJQKA";
    char suit = '-';
    switch (card.suit) {
        case 2:
            suit = 'H';
            break;
        case 4:
            suit = 'C';
            break;
        case 8:
            suit = 'D';
            break;
        case 16:
            suit = 'S';
            break;
        default:
            return {'-', '-'};
    }
    // Value 12 gives index 10, 'Q'; a known suit with a value outside 2 to 14 gives '?'.
    const char rank = (card.value >= 2 && card.value <= 14) ? kRanks[card.value - 2] : '?';
    return {rank, suit};
}

}  // namespace sim
