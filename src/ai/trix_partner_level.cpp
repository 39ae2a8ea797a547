/*
 * Decides which pair's 2s should guide the move, then picks a card by suit length among the
 * matching suits. Both functions rely on twoHolder, so they know only the 2s announced through
 * setDuplicate.
 */
#include "ai/trix_partner_level.h"

#include "engine/base/log.h"
#include "model/hand.h"

namespace {
bool hasEnabledCardOfSuit(const Card* cards, int n, Suit s) {
    for (int c = 0; c < n; ++c) {
        if (cards[c].suit == s) return true;
    }
    return false;
}
}  // namespace

TrixPartnerLevel::~TrixPartnerLevel() = default;

Card TrixPartnerLevel::thinkCardInAvailableCards(Card* cards, int n, Hand* hand, int seat) {
    ENGINE_LOG_DEBUG("TrixPartnerLevel::thinkCardInAvailableCards");
    if (cards == nullptr || n <= 0 || hand == nullptr) return Card{kNoSuit, 0};
    const int partner = (seat + 2) % kSeatCount;
    for (int i = 0; i < 4; ++i) {
        if (twoHolder[i] != seat && twoHolder[i] != partner) continue;
        // Any legal card below the Queen will do as a sign that the suit can move toward its 2;
        // the card itself is chosen by thinkCardInDues, which may settle on another suit.
        for (int c = 0; c < n; ++c) {
            if (cards[c].suit == kSuitsByIndex[i] && cards[c].value < kQueen) {
                return thinkCardInDues(cards, n, hand, seat);
            }
        }
    }
    int high = -1;
    for (int c = 0; c < n; ++c) {
        // The first card with a neighbour in the hand ends the search at once, so the high card
        // noted below counts only after the whole list has been passed over.
        if (hand->hasConsecutiveCard(cards[c].suit, cards[c].value)) return cards[c];
        if (cards[c].value >= kQueen && (high < 0 || cards[c].value > cards[high].value)) high = c;
    }
    if (high >= 0) return cards[high];
    // The next seat stands for the other pair: for seat 2 this passes 3, whose partner is (3 + 2)
    // % 4 = 1.
    return thinkCardInDues(cards, n, hand, (seat + 1) % kSeatCount);
}

Card TrixPartnerLevel::thinkCardInDues(Card* cards, int n, Hand* hand, int s) {
    ENGINE_LOG_DEBUG("TrixPartnerLevel::thinkCardInDues");
    if (cards == nullptr || n <= 0 || hand == nullptr) return Card{kNoSuit, 0};
    const int p = (s + 2) % kSeatCount;
    Suit pair[4];
    Suit own[4];
    Suit partners[4];
    int pairCount = 0;
    int ownCount = 0;
    int partnerCount = 0;
    for (int i = 0; i < 4; ++i) {
        if (twoHolder[i] == s || twoHolder[i] == p) pair[pairCount++] = kSuitsByIndex[i];
        if (twoHolder[i] == s) own[ownCount++] = kSuitsByIndex[i];
        if (twoHolder[i] == p) partners[partnerCount++] = kSuitsByIndex[i];
    }
    // With no announced 2 in this pair there is no suit to favour, so the first legal card is
    // taken.
    if (pairCount == 0) return cards[0];
    if (ownCount == partnerCount) return thinkPlayerBestCard(cards, n, pair, pairCount, hand);
    // If s holds two 2s and its partner one, the suits of s are tried first and the partner's only
    // when none of those can be played.
    Suit* more = ownCount > partnerCount ? own : partners;
    const int moreCount = ownCount > partnerCount ? ownCount : partnerCount;
    Suit* fewer = ownCount > partnerCount ? partners : own;
    const int fewerCount = ownCount > partnerCount ? partnerCount : ownCount;
    int playable = 0;
    for (int i = 0; i < moreCount; ++i) {
        if (hasEnabledCardOfSuit(cards, n, more[i])) ++playable;
    }
    // With one playable suit among them, the suit-length choice over the same list plays in that suit.
    if (playable >= 1) return thinkPlayerBestCard(cards, n, more, moreCount, hand);
    // The shorter list may be empty; thinkPlayerBestCard then returns the first legal card.
    return thinkPlayerBestCard(cards, n, fewer, fewerCount, hand);
}
