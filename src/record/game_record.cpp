/*
 * Compares record events, names their kinds and finds where the last deal begins. sameEvent looks
 * at just the fields that belong to the kind, and eventName gives the word the record's lines
 * carry; a new kind needs a case in both.
 */
#include "record/game_record.h"

namespace {

bool sameCard(Card a, Card b) {
    return a.suit == b.suit && a.value == b.value;
}

bool sameHands(const DealtHands& a, const DealtHands& b) {
    for (std::size_t s = 0; s < a.size(); ++s) {
        for (std::size_t k = 0; k < a[s].size(); ++k) {
            if (!sameCard(a[s][k], b[s][k])) return false;
        }
    }
    return true;
}

}  // namespace

bool sameEvent(const RecordEvent& a, const RecordEvent& b) {
    // Checked first, as the switch picks the fields by a's kind alone.
    if (a.kind != b.kind) return false;
    using Kind = RecordEvent::Kind;
    switch (a.kind) {
        case Kind::Deal:
            return a.deal == b.deal && a.srand == b.srand && sameHands(a.hands, b.hands);
        case Kind::Kingdom:
        case Kind::Pass:
            return a.seat == b.seat;
        case Kind::Bid:
            return a.seat == b.seat && a.bid == b.bid;
        case Kind::Double:
            return a.seat == b.seat && a.mask == b.mask;
        case Kind::Play:
            return a.seat == b.seat && sameCard(a.card, b.card);
        case Kind::Score:
            return a.seat == b.seat && a.score == b.score && a.change == b.change;
        case Kind::Trick:
            return a.leader == b.leader && a.winner == b.winner;
        case Kind::Round:
            return a.deal == b.deal && a.bid == b.bid && a.scores == b.scores && a.totals == b.totals;
        case Kind::End:
            return a.totals == b.totals && a.win == b.win;
    }
    // Reached for a kind without a case above, which then does not even equal itself.
    return false;
}

const char* eventName(RecordEvent::Kind kind) {
    using Kind = RecordEvent::Kind;
    switch (kind) {
        case Kind::Deal:
            return "deal";
        case Kind::Kingdom:
            return "kingdom";
        case Kind::Bid:
            return "bid";
        case Kind::Double:
            return "double";
        case Kind::Play:
            return "play";
        case Kind::Pass:
            return "pass";
        case Kind::Score:
            return "score";
        case Kind::Trick:
            return "trick";
        case Kind::Round:
            return "round";
        case Kind::End:
            return "end";
    }
    return "?";
}

std::size_t GameRecord::lastDealStart() const {
    // i stays one above the index looked at, since an unsigned index counting down past 0 would
    // wrap. For Deal, Play, Deal, Play it looks at 3, then 2, and returns 2.
    for (std::size_t i = events.size(); i > 0; --i) {
        if (events[i - 1].kind == RecordEvent::Kind::Deal) return i - 1;
    }
    // The same value as for a deal at the very start, so the result alone does not tell the two
    // apart.
    return 0;
}
