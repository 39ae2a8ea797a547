/*
 * Keeps a seat's state and picks the computer's contract. bids is a bit mask of the contracts
 * still open: setMode fills it, thinkBid asks chooseComplex or chooseClassic and then takes the
 * chosen bit out, and noHaveBid tells when the mask is empty. The choosers judge the hand against
 * the mask without changing the mask.
 */
#include "model/player.h"

#include "engine/base/log.h"

namespace {

constexpr int kMinHighCardsForTrix = 5;
constexpr int kMinHeartsWithKing = 4;
constexpr int kMinHeartsWithoutKing = 5;
constexpr int kHighestSafeDiamond = 5;

}  // namespace

Player::Player() : hand(std::make_unique<Hand>()) {}

void Player::clear() {
    played = false;
    score = 0;
    duplicate = 0;
    eatenCards = 0;
    eatenDiamonds = 0;
    eatenTricks = 0;
    for (bool& empty : emptySuits) empty = false;
}

void Player::setMode(bool complex) {
    complexMode = complex;
    bids = complex ? kComplexBidsMask : kClassicBidsMask;
}

bool Player::noHaveBid() const {
    return bids == 0;
}

void Player::setEmptySuit(Suit s) {
    const int index = suit_index(s);
    // A larger index would write past the four flags.
    if (index > 3) {
        ENGINE_LOG_WARN("Player::setEmptySuit: %d is not a suit, ignored", s);
        return;
    }
    emptySuits[index] = true;
}

bool Player::isEmptySuit(Suit s) const {
    const int index = suit_index(s);
    return index < 4 && emptySuits[index];
}

BidType Player::thinkBid() {
    const BidType bid = complexMode ? chooseComplex() : chooseClassic();
    bids &= ~bid;
    return bid;
}

BidType Player::chooseComplex() const {
    const auto available = [this](BidType b) { return (bids & b) != 0; };
    const bool trixHand = hand->countHigh(kJack) >= kMinHighCardsForTrix && hand->countEqual(kTwo) == 0;
    if (available(kBidTrix) && trixHand) return kBidTrix;
    if (available(kBidComplex)) return kBidComplex;
    // Reached when Complex is gone, so Trix is taken however poor the hand is for it.
    if (available(kBidTrix)) return kBidTrix;
    return kNoBid;
}

BidType Player::chooseClassic() const {
    const auto available = [this](BidType b) { return (bids & b) != 0; };
    const int hearts = hand->countSuit(kHearts);
    const int high = hand->countHigh(kJack);
    const bool kingOfHearts = hand->findCard(kHearts, kKing) >= 0;
    // With the king four hearts are enough, without it five are needed; the king among three
    // hearts does not pass.
    if (available(kBidKing) &&
        ((kingOfHearts && hearts >= kMinHeartsWithKing) || hearts >= kMinHeartsWithoutKing)) {
        return kBidKing;
    }
    if (available(kBidLotosh) && high == 0) return kBidLotosh;
    if (available(kBidTrix) && high >= kMinHighCardsForTrix && hand->countEqual(kTwo) == 0) return kBidTrix;
    if (available(kBidDiamonds) && hand->highestCard(kDiamonds) <= kHighestSafeDiamond) return kBidDiamonds;
    // No hand test passed, so the first contract still open in this order is taken, even one the
    // hand was just judged unfit for.
    for (const BidType bid : {kBidQueens, kBidDiamonds, kBidLotosh, kBidTrix, kBidKing}) {
        if (available(bid)) return bid;
    }
    return kNoBid;
}
