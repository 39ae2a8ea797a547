/*
 * Picks a text key that explains a choice already made, by looking at the seat's own knowledge; it
 * does not judge the choice or run any playout. Contract and doubling decisions map straight to a
 * key, while a card is compared with the trick in progress, or in Trix with its neighbours in
 * hand.
 */
#include "ai/strong/hint_reason.h"

#include "ai/strong/card_set.h"

namespace {

constexpr int kKing = 13;

// The cards of the trick in progress (a trick contract's last events after the closed tricks).
std::vector<Card> currentTrick(const DealKnowledge& k) {
    std::vector<Card> trick;
    // Rounds down to whole tricks: with 6 events, 6 - 2 = 4, so events 4 and 5 form the trick.
    // After a closed trick the result is empty.
    const std::size_t closed = k.events.size() - k.events.size() % 4;
    for (std::size_t i = closed; i < k.events.size(); ++i) trick.push_back(k.events[i].card);
    return trick;
}

// The seat's own hand counts as seen, so a seat holding the King of Hearts is not warned that it
// is still out.
bool seen(const DealKnowledge& k, const Card& card) {
    for (const SeenEvent& e : k.events) {
        if (e.card == card) return true;
    }
    for (const Card& own : k.hand) {
        if (own == card) return true;
    }
    return false;
}

const char* cardReason(const DealKnowledge& k, const Card& card) {
    CardSet hand = 0;
    for (const Card& own : k.hand) hand |= cardBit(own);
    if (k.contract == kBidTrix) {
        // The value limits keep the lookup inside the suit: a 2 has no card below it and a 14 none
        // above.
        const bool neighbour = card.value > 2 && (hand & cardBit(Card{card.suit, card.value - 1})) != 0;
        const bool above = card.value < 14 && (hand & cardBit(Card{card.suit, card.value + 1})) != 0;
        return neighbour || above ? "hint_trix_open" : nullptr;
    }
    const std::vector<Card> trick = currentTrick(k);
    if (trick.empty()) return nullptr;
    const Suit led = trick.front().suit;
    if (card.suit != led) return "hint_throw";
    int highest = 0;
    for (const Card& c : trick) {
        if (c.suit == led && c.value > highest) highest = c.value;
    }
    // A card above the best of the led suit may win the trick, so none of the losing reasons below
    // fits.
    if (card.value > highest) return nullptr;
    const bool kingAtStake = k.contract == kBidKing || k.contract == kBidComplex;
    const Card kingOfHearts{kHearts, kKing};
    if (kingAtStake && led == kHearts && !seen(k, kingOfHearts)) return "hint_king_out";
    const bool diamondsCount = k.contract == kBidDiamonds || k.contract == kBidComplex;
    const CardSet ownDiamonds = hand & suitCards(kDiamonds);
    // x & -x keeps the lowest set bit, so this holds only for the first of the hand's diamonds in
    // bit order.
    if (diamondsCount && led == kDiamonds && ownDiamonds != 0 &&
        cardBit(card) == (ownDiamonds & -ownDiamonds))
        return "hint_lowest_diamond";
    return "hint_lose_trick";
}

}  // namespace

const char* hintReasonKey(const DealKnowledge& k, const StrongChoice& choice) {
    switch (k.kind) {
        case DecisionKind::Contract:
            return "hint_contract";
        case DecisionKind::Doubling:
            return choice.choice != 0 ? "hint_double" : "hint_no_double";
        case DecisionKind::Card:
        default:
            return choice.choice >= 0 && choice.choice < 52 ? cardReason(k, cardOfIndex(choice.choice))
                                                            : nullptr;
    }
}
