/*
 * Counts where the cards of a deal lie, in hands and on the table, without changing either. The
 * table's concrete type decides which part of its array counts as played, and the full check
 * tallies hands and table together by deck index.
 */
#include "model/card_census.h"

#include <span>

#include "model/hand.h"
#include "model/main_table.h"
#include "model/trix_table.h"

namespace {

// The span looks into the table's own array, so it holds only while the table lives. A trick table
// counts the finished tricks before trickBase plus the trickLength cards of the current one. A
// table of neither type gives an empty span.
std::span<const Card> playedCards(const Table& table) {
    if (const auto* tricks = dynamic_cast<const MainTable*>(&table)) {
        return {tricks->tableCards, static_cast<std::size_t>(tricks->trickBase + tricks->trickLength)};
    }
    if (const auto* layout = dynamic_cast<const TrixTable*>(&table)) {
        return {layout->tableCards, static_cast<std::size_t>(layout->cardCount)};
    }
    return {};
}

}  // namespace

int cardsHeld(const Hand& hand) {
    int n = 0;
    for (const Card& card : hand.slots()) n += card.suit != kNoSuit ? 1 : 0;
    return n;
}

int cardsOnTable(const Table& table) {
    return static_cast<int>(playedCards(table).size());
}

bool everyCardOnce(const std::array<const Hand*, kSeatCount>& hands, const Table* table, Card* problem) {
    // One counter for each deck index: the 2 of Hearts is 0 and the Ace of Spades is 14 - 2 + 39 =
    // 51.
    std::array<int, kDeckSize> copies{};
    Card stray = kBlankCard;
    const auto count = [&](const Card& card) {
        if (card.suit == kNoSuit) return;
        if (!is_playing_card(card)) {
            // Blanks have already returned above, so a blank stray can stand for none found yet,
            // and the first bad card is kept.
            if (stray == kBlankCard) stray = card;
            return;
        }
        ++copies[static_cast<std::size_t>(get_card_index(card))];
    };
    for (const Hand* hand : hands) {
        if (hand == nullptr) continue;
        for (const Card& card : hand->slots()) count(card);
    }
    if (table != nullptr) {
        for (const Card& card : playedCards(*table)) count(card);
    }
    // A stray card is reported ahead of any missing or doubled one.
    if (stray != kBlankCard) {
        if (problem != nullptr) *problem = stray;
        return false;
    }
    for (int i = 0; i < kDeckSize; ++i) {
        if (copies[static_cast<std::size_t>(i)] != 1) {
            if (problem != nullptr) *problem = card_at_index(i);
            return false;
        }
    }
    return true;
}
