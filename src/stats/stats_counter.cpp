/*
 * Turns the stream of game events into one DealStats per deal. onDeal clears the running deal,
 * bids and doublings fill it, onPlay gathers the cards that onTrick credits to the winner, and
 * onRound files the deal in the game. The handlers depend on that order, and replay feeds recorded
 * events through the same ones.
 */
#include "stats/stats_counter.h"

#include "engine/base/log.h"

namespace {

// The doubling bit of a card: the King of Hearts, or a queen by its suit; 0 for any other card.
int doublingBit(Card card) {
    if (card.suit == kHearts && card.value == kKing) return kKingOfHeartsBit;
    // The suit's value itself serves as the queen's bit in a doubling mask.
    if (card.value == kQueen) return card.suit;
    return 0;
}

bool inSeatRange(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

}  // namespace

StatsCounter::StatsCounter(Setup setup) {
    game_.stake = setup.stake;
    game_.training = setup.training;
    game_.partner = setup.partner;
    game_.complex = setup.complex;
    trick_.reserve(kSeatCount);
}

void StatsCounter::replay(const std::vector<RecordEvent>& events) {
    using Kind = RecordEvent::Kind;
    for (const RecordEvent& e : events) {
        switch (e.kind) {
            case Kind::Deal:
                onDeal(e.deal, e.srand, e.hands);
                break;
            case Kind::Bid:
                onBid(e.seat, e.bid);
                break;
            case Kind::Double:
                onDouble(e.seat, e.mask);
                break;
            case Kind::Play:
                onPlay(e.seat, e.card);
                break;
            case Kind::Trick:
                onTrick(e.leader, e.winner);
                break;
            case Kind::Round:
                onRound(e.deal, e.bid, e.scores, e.totals);
                break;
            case Kind::End:
                onEnd(e.totals, e.win);
                break;
            case Kind::Kingdom:
            case Kind::Pass:
            case Kind::Score:
                break;
        }
    }
}

// With partners, the seat two places on is the team mate: of four seats, 0 plays with 2 and 1 with
// 3. A seat is never its own opponent.
bool StatsCounter::opponents(int seat, int other) const {
    if (seat == other) return false;
    return !game_.partner || (seat + 2) % kSeatCount != other;
}

void StatsCounter::onDeal(int deal, std::int64_t, const DealtHands& hands) {
    deal_ = DealStats{};
    deal_.deal = deal;
    playing_ = false;
    doubledBy_ = {};
    trick_.clear();
    seatsOut_ = 0;
    for (int s = 0; s < kSeatCount; ++s) {
        int count = 0;
        // Empty slots hold kNoSuit and must not count, or the hand would never reach zero in
        // onPlay.
        for (const Card& card : hands[static_cast<std::size_t>(s)]) count += card.suit != kNoSuit ? 1 : 0;
        cardsLeft_[static_cast<std::size_t>(s)] = count;
    }
}

void StatsCounter::onBid(int, BidType bid) {
    deal_.contract = bid;
}

void StatsCounter::onDouble(int seat, int mask) {
    // In Trix the marks of the 2s are shown, not doubled; once play has begun a mask only changes as
    // a doubled card is taken.
    if (playing_ || deal_.contract == kBidTrix || !inSeatRange(seat)) return;
    // A later mask replaces the earlier one, so the last before the first card stands.
    doubledBy_[static_cast<std::size_t>(seat)] = mask;
    if (seat == 0) deal_.doubled = mask;
}

void StatsCounter::onPlay(int seat, Card card) {
    if (!inSeatRange(seat)) return;
    playing_ = true;
    int& left = cardsLeft_[static_cast<std::size_t>(seat)];
    if (left > 0) --left;
    if (deal_.contract == kBidTrix) {
        // The place is the number of seats already out plus one: if two seats emptied their hands
        // earlier, the user gets 3.
        if (left == 0) {
            ++seatsOut_;
            if (seat == 0) deal_.trixPlace = seatsOut_;
        }
        return;
    }
    if (trick_.size() < kSeatCount) trick_.push_back(card);
}

void StatsCounter::onTrick(int, int winner) {
    if (inSeatRange(winner)) takeTrick(winner);
    // Cleared even when the winner is out of range, so these cards cannot leak into the next
    // trick.
    trick_.clear();
}

// The first pass settles doublings whoever won; the second counts the haul, for the user's seat
// alone.
void StatsCounter::takeTrick(int winner) {
    for (const Card& card : trick_) {
        const int bit = doublingBit(card);
        if (bit == 0) continue;
        for (int d = 0; d < kSeatCount; ++d) {
            if ((doubledBy_[static_cast<std::size_t>(d)] & bit) == 0) continue;
            // If the user doubled a queen and an opponent takes it, its bit enters doubledPaid; if
            // the user or the partner takes it, nothing is added.
            if (d == 0 && opponents(0, winner)) deal_.doubledPaid |= bit;
            // Any other seat's doubling counts here, the partner's included. Setting a bit twice
            // changes nothing, so a card doubled by two seats is one card.
            if (d != 0 && winner == 0) deal_.doubledAgainst |= bit;
        }
    }
    if (winner != 0) return;
    ++deal_.tricks;
    for (const Card& card : trick_) {
        if (card.suit == kHearts && card.value == kKing) deal_.kingTaken = 1;
        if (card.value == kQueen) ++deal_.queensTaken;
        if (card.suit == kDiamonds) ++deal_.diamondsTaken;
    }
}

void StatsCounter::onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores&) {
    if (finished_) {
        ENGINE_LOG_WARN("StatsCounter: a deal after the end of the game is not counted");
        return;
    }
    deal_.deal = deal;
    deal_.contract = bid;
    deal_.score = scores[0];
    deal_.othersScore = scores[1] + scores[2] + scores[3];
    // Tricks and penalty cards count only where the contract scores them.
    const bool trickContract = bid != kBidTrix;
    // onPlay gathers no cards in Trix, yet a reported trick would still raise tricks in takeTrick,
    // so the counts are reset.
    if (!trickContract) {
        deal_.tricks = 0;
        deal_.kingTaken = deal_.queensTaken = deal_.diamondsTaken = 0;
    }
    game_.deals.push_back(deal_);
    deal_ = DealStats{};
}

// Must follow the last onRound, which drops deals once finished_ is set. The points fields of the
// game are not filled here.
void StatsCounter::onEnd(const SeatScores& totals, bool win) {
    game_.totals = totals;
    game_.win = win;
    finished_ = true;
}
