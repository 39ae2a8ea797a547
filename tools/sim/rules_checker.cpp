/*
 * Replays a game from its events and records a violation wherever an event disagrees with the
 * state built up so far. onDeal fills the hands and clears the deal's state, onKingdom and onBid
 * fix who chooses and leads, and onPlay takes each accepted card out of its hand. onTrick then
 * judges the collected trick, onRound settles the deal and onEnd the game. The handlers rely on
 * that order, since each one reads what the earlier ones stored. A violation does not stop the
 * checking, and the state mostly follows the reported event, so that later events are compared
 * with what was really shown.
 */
#include "sim/rules_checker.h"

#include <algorithm>
#include <cstdio>

#include "sim/card_text.h"

namespace sim {
namespace {

// The inverse of 2 << index: suit 8 gives 2, and 2 << 2 gives 8. An unknown suit gives -1, which
// must be ruled out before it is used to index held_, low_ or high_.
int suitIndexOf(Suit suit) {
    switch (suit) {
        case 2:
            return 0;
        case 4:
            return 1;
        case 8:
            return 2;
        case 16:
            return 3;
        default:
            return -1;
    }
}

// Bit v for a value 2..14, else no bit.
unsigned valueBit(int v) {
    return v >= 2 && v <= 14 ? 1U << v : 0U;
}

std::string describe(Card card) {
    const auto text = cardText(card);
    return std::string(text.data(), text.size());
}

// What the four seats' scores of one deal add up to.
int contractTotal(BidType bid) {
    // Contract 32 totals the sum of contracts 1, 2, 4 and 8: -75 - 100 - 130 - 195 = -500.
    switch (bid) {
        case 1:
            return -75;
        case 2:
            return -100;
        case 4:
            return -130;
        case 8:
            return -195;
        case 16:
            return 500;
        case 32:
            return -500;
        default:
            return 0;
    }
}

}  // namespace

// deals_ counts finished deals, so during a deal it is that deal's number from 0. The two numbers
// need at most 22 characters, so the prefix fits its buffer.
void RulesChecker::fail(std::string what) {
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "game %d deal %d: ", setup_.game, deals_);
    violations_.push_back(prefix + what);
}

// Only what spans a whole game is reset here; onDeal resets the rest. violations_ is kept, so one
// checker collects the violations of several games.
void RulesChecker::onGame(const GameSetup& setup) {
    setup_ = setup;
    kingdoms_.clear();
    deals_ = 0;
    totals_ = {};
}

// The hands must be filled first, because the searches for the 2s and the 7 of Hearts below go
// through holds().
void RulesChecker::onDeal(int /*deal*/, std::int64_t /*srandValue*/, const Hands& hands) {
    for (int s = 0; s < 4; ++s) {
        for (std::uint16_t& values : held_[s]) values = 0;
        for (const Card& card : hands[static_cast<std::size_t>(s)]) {
            const int index = suitIndexOf(card.suit);
            if (index >= 0) held_[s][index] |= static_cast<std::uint16_t>(valueBit(card.value));
        }
    }
    bid_ = 0;
    trickSize_ = 0;
    expectedNext_ = -1;
    tricksClosed_ = 0;
    kingTaken_ = false;
    queensTaken_ = 0;
    diamondsTaken_ = 0;
    over_ = false;
    playStarted_ = false;
    for (int s = 0; s < 4; ++s) {
        masks_[s] = 0;
        scores_[s] = 0;
        twos_[s] = 0;
        for (int index = 0; index < 4; ++index) {
            // The 2 of suit index 0 to 3 has bit 32, 64, 128 or 256, so all four together make
            // 480.
            if (holds(s, Card{2 << index, 2})) twos_[s] |= 32 << index;
        }
    }
    std::fill(std::begin(low_), std::end(low_), 0);
    std::fill(std::begin(high_), std::end(high_), 0);
    // Only the first deal decides who owns the first kingdom; onKingdom reads the seat found here.
    if (deals_ == 0) {
        for (int s = 0; s < 4; ++s) {
            if (holds(s, Card{2, 7})) sevenOfHeartsHolder_ = s;
        }
    }
}

// Owners go round by seat, so seat 0 follows seat 3. The seat is stored even after a violation,
// and the next owner is then expected to follow the one actually reported.
void RulesChecker::onKingdom(int seat) {
    if (kingdoms_.empty()) {
        if (seat != sevenOfHeartsHolder_) fail("the first kingdom is not the holder of the 7 of Hearts");
    } else if (seat != (kingdoms_.back() + 1) % 4) {
        fail("kingdom owners are out of seat order");
    }
    kingdoms_.push_back(seat);
}

void RulesChecker::onBid(int seat, BidType bid) {
    bid_ = bid;
    owner_ = seat;
    if (kingdoms_.empty() || seat != kingdoms_.back())
        fail("the contract was not chosen by the kingdom owner");
    if (setup_.training != 0 && bid != setup_.training) fail("a training game played another contract");
    // The kingdom owner leads the first trick; onTrick later hands the lead to each winner.
    trickStart_ = seat;
    expectedNext_ = seat;
}

// A card with an unknown suit or a value outside 2..14 counts as not held.
bool RulesChecker::holds(int seat, Card card) const {
    const int index = suitIndexOf(card.suit);
    return index >= 0 && (held_[seat][index] & valueBit(card.value)) != 0;
}

bool RulesChecker::holdsSuit(int seat, Suit suit) const {
    const int index = suitIndexOf(suit);
    return index >= 0 && held_[seat][index] != 0;
}

bool RulesChecker::holdsAny(int seat) const {
    return (held_[seat][0] | held_[seat][1] | held_[seat][2] | held_[seat][3]) != 0;
}

// With 9 to 12 laid in a suit, only its 8, its 13 or a Jack passes. A closed suit has low_ 0 and
// takes only its Jack, so that case must be settled before the neighbours are compared.
bool RulesChecker::canLay(Card card) const {
    const int index = suitIndexOf(card.suit);
    if (index < 0) return false;
    if (card.value == 11) return true;
    if (low_[index] == 0) return false;
    return card.value == low_[index] - 1 || card.value == high_[index] + 1;
}

// A Jack always; in an open suit the cards next to its lowest and highest.
bool RulesChecker::canLayAny(int seat) const {
    for (int index = 0; index < 4; ++index) {
        unsigned layable = valueBit(11);
        // At the ends of a suit valueBit gives no bit: with 2 to 14 laid, the neighbours 1 and 15
        // add nothing.
        if (low_[index] != 0) layable |= valueBit(low_[index] - 1) | valueBit(high_[index] + 1);
        if ((held_[seat][index] & layable) != 0) return true;
    }
    return false;
}

void RulesChecker::take(int seat, Card card) {
    const int index = suitIndexOf(card.suit);
    if (index >= 0) held_[seat][index] &= static_cast<std::uint16_t>(~valueBit(card.value));
}

void RulesChecker::onDouble(int seat, int mask) {
    if (bid_ == 16) {
        // Judged by the 2s as dealt, not by those still in hand, since 2s leave the hands as they
        // are laid.
        const bool oneTeamHoldsAll = (twos_[0] | twos_[2]) == 480 || (twos_[1] | twos_[3]) == 480;
        if (!setup_.partner) fail("the 2s were marked in a solo Trix deal");
        if (oneTeamHoldsAll) fail("the 2s were marked although one team holds all four");
        // A Trix mask must match the 2s still in hand exactly. A seat dealt those of suit index 0
        // and 3 shows 32 + 256 = 288, and 256 once the first is laid.
        int stillHeld = 0;
        for (int index = 0; index < 4; ++index) {
            if (holds(seat, Card{2 << index, 2})) stillHeld |= 32 << index;
        }
        if (mask != stillHeld)
            fail("seat " + std::to_string(seat) + "'s 2s are marked " + std::to_string(mask));
    } else if (!playStarted_) {
        // Before the first card a seat may double any part of what it holds: bit 1 is the King of
        // Hearts, and a Queen's bit is its suit value. In contract 32, a seat with that King and
        // the Queen of suit 8 may show 0, 1, 8 or 9.
        int doublable = 0;
        if ((bid_ == 1 || bid_ == 32) && holds(seat, Card{2, 13})) doublable |= 1;
        if (bid_ == 2 || bid_ == 32) {
            for (Suit suit : {2, 4, 8, 16}) {
                if (holds(seat, Card{suit, 12})) doublable |= suit;
            }
        }
        if ((mask & ~doublable) != 0)
            fail("seat " + std::to_string(seat) + " doubled " + std::to_string(mask) +
                 " without holding those cards");
    } else if ((mask & ~masks_[seat]) != 0) {
        fail("seat " + std::to_string(seat) + "'s doubling grew during play");
    }
    masks_[seat] = mask;
}

void RulesChecker::onScore(int seat, int score, int change) {
    if (change == 0) fail("a score change of 0 was shown");
    if (score != scores_[seat] + change)
        fail("seat " + std::to_string(seat) + "'s shown score does not add up");
    // The shown score is taken over even when it is wrong, so one mistake is not reported again at
    // the next change.
    scores_[seat] = score;
}

void RulesChecker::onPlay(int seat, Card card) {
    playStarted_ = true;
    if (over_) fail("seat " + std::to_string(seat) + " played after the contract was over");
    if (!holds(seat, card)) {
        fail("seat " + std::to_string(seat) + " played " + describe(card) + ", which it does not hold");
        // A card that is not held changes neither the layout nor the trick, so such a trick also
        // closes with too few cards.
        return;
    }
    if (bid_ == 16) {
        if (!canLay(card))
            fail("seat " + std::to_string(seat) + " laid " + describe(card) + " out of sequence");
        // holds() has already accepted the card, so the index cannot be -1 here.
        const int index = suitIndexOf(card.suit);
        if (low_[index] == 0) {
            low_[index] = high_[index] = card.value;
        } else {
            // The layout of a suit is kept only as its two ends: with 9 to 12 laid, an 8 moves
            // low_ to 8 and leaves high_ at 12.
            low_[index] = std::min(low_[index], card.value);
            high_[index] = std::max(high_[index], card.value);
        }
    } else {
        if (expectedNext_ != -1 && seat != expectedNext_)
            fail("seat " + std::to_string(seat) + " played out of turn");
        if (trickSize_ > 0) {
            const Suit led = trick_[0].suit;
            if (card.suit != led && holdsSuit(seat, led))
                fail("seat " + std::to_string(seat) + " played " + describe(card) +
                     " while holding the led suit");
        }
        // Cards past the fourth are not stored but still counted, so onTrick can report a trick of
        // five.
        if (trickSize_ < static_cast<int>(trick_.size())) trick_[static_cast<std::size_t>(trickSize_)] = card;
        ++trickSize_;
        expectedNext_ = (seat + 1) % 4;
    }
    take(seat, card);
}

void RulesChecker::onPass(int seat) {
    if (bid_ != 16) {
        fail("seat " + std::to_string(seat) + " passed outside Trix");
    } else if (canLayAny(seat)) {
        fail("seat " + std::to_string(seat) + " passed while holding a card it could lay");
    }
}

// Checks the winner, then counts the penalty cards and passes on the lead.
void RulesChecker::onTrick(int leader, int winner) {
    if (trickSize_ != 4) {
        fail("a trick closed with " + std::to_string(trickSize_) + " cards");
    } else {
        if (leader != trickStart_) fail("the trick was not led by the expected seat");
        // Only the led suit can win. If seat 2 leads a 9, seat 3 follows with the 12 and the
        // others discard, best is 1 and the winner (2 + 1) % 4 = 3.
        std::size_t best = 0;
        for (std::size_t p = 1; p < 4; ++p) {
            if (trick_[p].suit == trick_[0].suit && trick_[p].value > trick_[best].value) best = p;
        }
        const int expected = (leader + static_cast<int>(best)) % 4;
        if (winner != expected)
            fail("the trick went to seat " + std::to_string(winner) + " instead of " +
                 std::to_string(expected));
    }
    // Penalty cards are counted even when the trick failed the checks; the limit of 4 keeps the
    // loop inside trick_.
    for (int p = 0; p < std::min(trickSize_, 4); ++p) {
        const Card& card = trick_[static_cast<std::size_t>(p)];
        if (card.suit == 2 && card.value == 13) kingTaken_ = true;
        if (card.value == 12) ++queensTaken_;
        if (card.suit == 8) ++diamondsTaken_;
    }
    ++tricksClosed_;
    // Has to come after the counts above, which contractOver() reads.
    over_ = contractOver();
    trickSize_ = 0;
    trickStart_ = winner;
    expectedNext_ = winner;
}

// Contracts 8 and 32 have no early end and run for all 13 tricks.
bool RulesChecker::contractOver() const {
    switch (bid_) {
        case 1:
            return kingTaken_;
        case 2:
            return queensTaken_ == 4;
        case 4:
            return diamondsTaken_ == 13;
        default:
            return tricksClosed_ == 13;
    }
}

void RulesChecker::onRound(int /*deal*/, BidType bid, const SeatScores& scores, const SeatScores& totals) {
    // over_ is set only when a trick closes, so Trix is checked by its empty hands instead.
    if (bid != 16 && !over_) fail("the deal ended before its contract was over");
    if (bid == 16) {
        for (int s = 0; s < 4; ++s) {
            if (holdsAny(s)) fail("the Trix deal ended with cards in seat " + std::to_string(s) + "'s hand");
        }
    }
    for (int s = 0; s < 4; ++s) {
        if (scores[static_cast<std::size_t>(s)] != scores_[s])
            fail("seat " + std::to_string(s) + "'s line on the sheet differs from its shown score");
    }
    int sum = 0;
    for (int s = 0; s < 4; ++s) {
        sum += scores[static_cast<std::size_t>(s)];
        totals_[static_cast<std::size_t>(s)] += scores[static_cast<std::size_t>(s)];
    }
    // Doubling only moves points between seats, so every contract's deal has a fixed sum.
    if (sum != contractTotal(bid))
        fail("the deal of contract " + std::to_string(bid) + " sums to " + std::to_string(sum));
    if (totals != totals_) fail("the sheet's totals are not the sums of its lines");
    // Counted last, so that the violations found above still carry this deal's number.
    ++deals_;
}

void RulesChecker::onEnd(const SeatScores& totals, bool win) {
    // Four kingdoms of one deal each in training, two in complex and five in classic give 4, 8 and
    // 20.
    const int expectedDeals = setup_.training != 0 ? 4 : (setup_.complex ? 8 : 20);
    if (deals_ != expectedDeals)
        fail("the game had " + std::to_string(deals_) + " deals instead of " + std::to_string(expectedDeals));
    if (kingdoms_.size() != 4) fail("the game had " + std::to_string(kingdoms_.size()) + " kingdoms");
    const int t0 = totals[0], t1 = totals[1], t2 = totals[2], t3 = totals[3];
    // A tie is lost with partners but won alone: team sums of 0 and 0 lose, while solo totals of
    // 120, 120, -40 and -200 win for seat 0.
    const bool expected = setup_.partner ? t0 + t2 > t1 + t3 : (t0 >= t1 && t0 >= t2 && t0 >= t3);
    if (win != expected) fail("the result does not follow the totals");
}

}  // namespace sim
