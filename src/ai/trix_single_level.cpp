/*
 * Picks a card by trying a fixed series of preferences, each used only when the ones before it
 * find nothing, with suit length as the last resort.
 */
#include "ai/trix_single_level.h"

#include "engine/base/log.h"
#include "model/hand.h"

TrixSingleLevel::~TrixSingleLevel() = default;

Card TrixSingleLevel::thinkCardInAvailableCards(Card* cards, int n, Hand* hand, int seat) {
    ENGINE_LOG_DEBUG("TrixSingleLevel::thinkCardInAvailableCards");
    if (cards == nullptr || n <= 0 || hand == nullptr) return Card{kNoSuit, 0};
    // Holding a suit's 2, the seat can open that suit downward without helping anybody finish first.
    for (int i = 0; i < 4; ++i) {
        if (twoHolder[i] != seat) continue;
        for (int c = 0; c < n; ++c) {
            if (cards[c].suit == kSuitsByIndex[i] && cards[c].value < kQueen) return cards[c];
        }
    }
    int high = -1;
    for (int c = 0; c < n; ++c) {
        if (hand->hasConsecutiveCard(cards[c].suit, cards[c].value)) return cards[c];
        // The strict comparison keeps the earlier of two equally high cards.
        if (cards[c].value >= kQueen && (high < 0 || cards[c].value > cards[high].value)) high = c;
    }
    if (high >= 0) return cards[high];
    // thinkPlayerBestCard sorts the suits in place, so it gets a copy and kSuitsByIndex keeps its
    // order.
    std::array<Suit, 4> suits = kSuitsByIndex;
    return thinkPlayerBestCard(cards, n, suits.data(), static_cast<int>(suits.size()), hand);
}
