/*
 * Scores each finished trick of the deal and chooses the computer player's doublings and cards.
 * Doublings go in through setDuplicate before play; evaluateScore then pays them out trick by
 * trick and notes which queens and whether the King of Hearts are gone. The lead chooser reads
 * both records to stay out of suits where its side still has a doubled card at stake. The card
 * choosers share small helpers that return a value, with 0 for no card.
 */
#include "ai/complex_level.h"

#include "engine/base/log.h"
#include "model/contract_scores.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"

namespace {
// The doubled card counts towards the five: a Queen with four more cards of her suit is doubled,
// with three more she is not.
constexpr int kDoublingMinLength = 5;

// Diamonds other than the Queen pass as harmless here, so a caller that wants to hold back
// diamonds has to test the suit itself.
bool isPenaltyCard(Suit s, int v) {
    return v == kQueen || (s == kHearts && v == kKing);
}

// The highest card of s that is no penalty card, tried from v - 1 down to 2; 0 when none.
int highestSafeBelow(const Hand& hand, Suit s, int v) {
    // v itself is left out, so a search of the whole suit has to pass kAce + 1.
    for (int w = v - 1; w >= kTwo; --w) {
        if (!isPenaltyCard(s, w) && hand.findCard(s, w) >= 0) return w;
    }
    return 0;
}

// The Queen of s, else the King of s, when the hand holds one; 0 otherwise.
int penaltyFallback(const Hand& hand, Suit s) {
    // The Queen goes first because she costs less than the King of Hearts; a hand left with both
    // in Hearts keeps the King.
    if (hand.findCard(s, kQueen) >= 0) return kQueen;
    if (hand.findCard(s, kKing) >= 0) return kKing;
    return 0;
}
}  // namespace

ComplexLevel::~ComplexLevel() = default;

// Runs after evaluateScore has charged the plain penalty, so amount is the second half of the
// double. Without partners, a queen doubled by seat 1 and taken by seat 0 leaves seat 0 at -25 -
// 25 and seat 1 at +25.
void ComplexLevel::settleDoubling(int taker, int doubler, int amount) {
    if (partnerMode) {
        // The taker's side always pays double; the bonus goes to the other side.
        players[taker]->score -= amount;
        const bool doublerIsOpponent = doubler != taker && doubler != (taker + 2) % kSeatCount;
        // Sides alternate around the table, so the seat after a doubler on the taker's side is an
        // opponent. With taker 0 and doubler 2, seat 3 gets the bonus.
        players[doublerIsOpponent ? doubler : (doubler + 1) % kSeatCount]->score += amount;
    } else if (doubler != taker) {
        // A player who takes a card they doubled themselves pays the plain penalty and nothing
        // more.
        players[taker]->score -= amount;
        players[doubler]->score += amount;
    }
}

// Returns true once the last trick of the deal is scored. An incomplete trick returns false before
// anything changes. Each completed trick must be scored once, since the call advances trickCount
// and adds to the running scores.
bool ComplexLevel::evaluateScore(int leader) {
    ENGINE_LOG_DEBUG("Call ComplexLevel::evaluateScore");
    const std::optional<TrickCards> completed = completeTrick(leader);
    if (!completed) return false;
    const TrickCards& trick = *completed;
    const int queens = trick.queens();
    takenQueens |= queens;
    const bool king = trick.contains(kHearts, kKing);
    if (king) kingTaken = true;
    const int diamonds = trick.countSuit(kDiamonds);
    const int w = trick.winner(leader);
    Player* taker = players[w];

    taker->score -= kTrickPenalty;
    taker->eatenTricks += 1;
    if (diamonds > 0) {
        // A queen of diamonds is charged here as a diamond and again below as a queen: three
        // diamonds with the Queen among them cost 15 + 30 + 25 = 70 before doubling.
        taker->score -= kDiamondPenalty * diamonds;
        taker->eatenDiamonds += diamonds;
    }
    for (int i = 0; i < 4; ++i) {
        const Suit s = kSuitsByIndex[i];
        if ((queens & s) == 0) continue;
        taker->score -= kQueenPenalty;
        taker->eatenCards |= s;
        const int d = queenDoubler[i];
        if (d == -1) continue;
        // The doubling is used up once its card is taken, so the doubler's mark is cleared before
        // the payment.
        players[d]->duplicate &= ~s;
        settleDoubling(w, d, kQueenPenalty);
    }
    if (king) {
        taker->score -= kKingOfHeartsPenalty;
        // The King has a bit of its own because kHearts in these masks stands for the Queen of
        // Hearts.
        taker->eatenCards |= kKingOfHeartsBit;
        if (kingDoubler != -1) {
            players[kingDoubler]->duplicate &= ~kKingOfHeartsBit;
            settleDoubling(w, kingDoubler, kKingOfHeartsPenalty);
        }
    }
    trickCount += 1;
    return trickCount >= kTricksInDeal;
}

bool ComplexLevel::getDuplicateList(int seat, int& list) {
    ENGINE_LOG_DEBUG("Call ComplexLevel::getDuplicateList");
    // Cleared before the seat check, so a refused call leaves an empty list as well as returning
    // false.
    list = 0;
    if (!seatsReady(seat, "ComplexLevel::getDuplicateList")) return false;
    const Hand& hand = *players[seat]->hand;
    if (hand.findCard(kHearts, kKing) >= 0) list |= kKingOfHeartsBit;
    for (const Suit s : kSuitsByIndex) {
        if (hand.findCard(s, kQueen) >= 0) list |= s;
    }
    return list != 0;
}

bool ComplexLevel::thinkDuplicate(int seat, int& mask) {
    ENGINE_LOG_DEBUG("Call ComplexLevel::thinkDuplicate");
    mask = 0;
    if (!seatsReady(seat, "ComplexLevel::thinkDuplicate")) return false;
    const Hand& hand = *players[seat]->hand;
    if (hand.findCard(kHearts, kKing) >= 0 && hand.countSuit(kHearts) >= kDoublingMinLength) {
        mask |= kKingOfHeartsBit;
    }
    for (const Suit s : kSuitsByIndex) {
        if (hand.findCard(s, kQueen) >= 0 && hand.countSuit(s) >= kDoublingMinLength) mask |= s;
    }
    return mask != 0;
}

void ComplexLevel::setDuplicate(int seat, int mask) {
    ENGINE_LOG_DEBUG("Call ComplexLevel::setDuplicate");
    // The seat is stored and later used by evaluateScore as an index into players, so a bad one
    // has to be stopped here.
    if (seat < 0 || seat >= kSeatCount) {
        ENGINE_LOG_ERROR("ComplexLevel::setDuplicate: seat %d is not a seat", seat);
        return;
    }
    // Cards missing from the mask keep the doubler they had, which lets the seats report one after
    // another.
    if ((mask & kKingOfHeartsBit) != 0) kingDoubler = seat;
    for (int i = 0; i < 4; ++i) {
        if ((mask & kSuitsByIndex[i]) != 0) queenDoubler[i] = seat;
    }
}

// The last player sees the whole trick and can shed a high card; others go over v by as little as
// possible. With v at 9 and Jack and Ace in hand, the last player gives the Ace, an earlier one
// the Jack. The table must be set, as thinkCardInSuit checks.
int ComplexLevel::highCard(Hand* hand, Suit s, int v) {
    if (table->isLastPlayerInTrick()) {
        const int top = highestSafeBelow(*hand, s, kAce + 1);
        if (top != 0) return top;
    } else {
        for (int w = v + 1; w <= kAce; ++w) {
            if (!isPenaltyCard(s, w) && hand->findCard(s, w) >= 0) return w;
        }
    }
    return penaltyFallback(*hand, s);
}

int ComplexLevel::highestCardInSuit(Hand* hand, Suit s) {
    const int top = highestSafeBelow(*hand, s, kAce + 1);
    return top != 0 ? top : penaltyFallback(*hand, s);
}

int ComplexLevel::nearestCardWithTeam(Hand* hand, Suit s, int v) {
    // Penalty cards are passed over here, unlike in nearestCard, so that a trick the partner is
    // winning is not made dearer.
    const int under = highestSafeBelow(*hand, s, v);
    return under != 0 ? under : highCard(hand, s, v);
}

int ComplexLevel::nearestCard(Hand* hand, Suit s, int v) {
    const int under = hand->lowCard(s, v);
    return under != 0 ? under : highCard(hand, s, v);
}

Card ComplexLevel::thinkCardInSuit(Hand* hand, Suit s, int) {
    ENGINE_LOG_DEBUG("Call ComplexLevel::thinkCardInSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    const int h = table->highestCardInTrick(s);
    if (partnerMode && table->isTeamHighest(s)) {
        return Card{
            s, table->isLastPlayerInTrick() ? highestCardInSuit(hand, s) : nearestCardWithTeam(hand, s, h)};
    }
    // Under the Ace the King cannot win, and he is tested before the Queen because he costs more:
    // holding King, Queen and 5 of Hearts, the player drops the King.
    if (s == kHearts && h == kAce && hand->findCard(kHearts, kKing) >= 0) return Card{kHearts, kKing};
    if (h >= kKing && hand->findCard(s, kQueen) >= 0) return Card{s, kQueen};
    return Card{s, nearestCard(hand, s, h)};
}

Card ComplexLevel::highestCardOutSuit(Hand* hand, Suit s) {
    Card best{kNoSuit, kBelowAnyValue};
    Card first{kNoSuit, kBelowAnyValue};
    for (int i = 0; i < Hand::kSlotCount; ++i) {
        const Suit cs = hand->cardSuit(i);
        if (cs == kNoSuit) continue;
        const int v = hand->cardValue(i);
        if (first.suit == kNoSuit) first = Card{cs, v};
        if (cs == kDiamonds || isPenaltyCard(cs, v)) continue;
        // Strictly greater, so of equal values the one in the earlier slot is kept.
        if (v > best.value) best = Card{cs, v};
    }
    if (best.suit != kNoSuit) return best;
    // Only penalty cards and diamonds are left: a diamond costs the partner least, unless it is the Queen.
    if (s != kDiamonds && hand->hasSuit(kDiamonds) && hand->highestCard(kDiamonds) != kQueen) {
        return Card{kDiamonds, hand->highestCard(kDiamonds)};
    }
    return first;
}

Card ComplexLevel::thinkCardOutSuit(Hand* hand, Suit s, int seat) {
    ENGINE_LOG_DEBUG("Call ComplexLevel::thinkCardOutSuit");
    if (table == nullptr) return Card{kNoSuit, 0};
    if (partnerMode && table->isTeamHighest(s)) return highestCardOutSuit(hand, s);
    if (hand->findCard(kHearts, kKing) >= 0) return Card{kHearts, kKing};
    for (int i = 0; i < 4; ++i) {
        // A queen this seat doubled goes before other queens, as she brings the seat's side a
        // bonus when the other side takes her.
        if (kSuitsByIndex[i] != s && queenDoubler[i] == seat &&
            hand->findCard(kSuitsByIndex[i], kQueen) >= 0) {
            return Card{kSuitsByIndex[i], kQueen};
        }
    }
    for (const Suit q : kSuitsByIndex) {
        if (q != s && hand->findCard(q, kQueen) >= 0) return Card{q, kQueen};
    }
    if (hand->hasSuit(kDiamonds)) return Card{kDiamonds, hand->highestCard(kDiamonds)};
    Card best{kNoSuit, kBelowAnyValue};
    hand->highestCardOfAll(&best.suit, &best.value);
    return best;
}

Card ComplexLevel::lowestCardExcept(Hand* hand, int, int mask) {
    for (const Suit s : {kDiamonds, kClubs, kSpades, kHearts}) {
        if ((mask & s) != 0 || !hand->hasSuit(s) || table->isFinishedSuit(hand, s)) continue;
        const int v = hand->lowestCard(s);
        // A 2 or 3 is taken at once, so the order of suits above decides between several low
        // cards.
        if (v <= 3 || table->isLowestCard(s, v)) return Card{s, v};
    }
    Card out{kNoSuit, kQueen};  // only cards below the Queen
    for (int i = 0; i < Hand::kSlotCount; ++i) {
        const Suit s = hand->cardSuit(i);
        if (s == kNoSuit || (mask & s) != 0) continue;
        // Starting from the Queen's value keeps Queens, Kings and Aces out; a hand with nothing
        // lower outside the mask gives no lead.
        if (hand->cardValue(i) < out.value) out = Card{s, hand->cardValue(i)};
    }
    return out.suit != kNoSuit ? out : Card{kNoSuit, 0};
}

Card ComplexLevel::thinkCardFirst(Hand* hand, int seat) {
    ENGINE_LOG_DEBUG("Call ComplexLevel::thinkCardFirst");
    if (table == nullptr || !seatsReady(seat, "ComplexLevel::thinkCardFirst")) return Card{kNoSuit, 0};
    const int partner = partnerMode ? (seat + 2) % kSeatCount : seat;
    // A doubler of -1 matches neither seat, so undoubled cards put no suit in the mask.
    const auto ours = [&](int doubler) { return doubler == seat || doubler == partner; };
    // Keep away from the suits of our side's doubled cards that are still out.
    int mask = 0;
    // This mask names suits to avoid, not cards, so the King and the Queen of Hearts share the
    // kHearts bit.
    if (ours(kingDoubler) && !kingTaken) mask |= kHearts;
    for (int i = 0; i < 4; ++i) {
        if (ours(queenDoubler[i]) && (takenQueens & kSuitsByIndex[i]) == 0) mask |= kSuitsByIndex[i];
    }
    Card lead = lowestCardExcept(hand, 0, mask);
    if (lead.suit != kNoSuit) return lead;
    // An unwelcome suit is still better than leading high, so the search is repeated with no suit
    // barred.
    lead = lowestCardExcept(hand, 0, 0);
    if (lead.suit != kNoSuit) return lead;
    // No card below the Queen is left at this point, so this finds an Ace or a King other than
    // that of Hearts.
    for (int i = 0; i < Hand::kSlotCount; ++i) {
        const Suit s = hand->cardSuit(i);
        if (s != kNoSuit && !isPenaltyCard(s, hand->cardValue(i))) return Card{s, hand->cardValue(i)};
    }
    // With penalty cards alone remaining, the diamond found here is the Queen; the King of Hearts
    // comes last as the dearest.
    if (hand->hasSuit(kDiamonds)) return Card{kDiamonds, hand->lowestCard(kDiamonds)};
    for (const Suit s : kSuitsByIndex) {
        if (hand->findCard(s, kQueen) >= 0) return Card{s, kQueen};
    }
    if (hand->findCard(kHearts, kKing) >= 0) return Card{kHearts, kKing};
    return Card{kNoSuit, 0};
}
