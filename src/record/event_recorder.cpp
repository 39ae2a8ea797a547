/*
 * Packs each controller callback into a RecordEvent and passes it to the sink. make starts an
 * event of the right kind, the method fills in the fields that kind uses, and emit calls the sink
 * before the callback returns. The event is a local, so a sink that keeps it has to copy it. With
 * an empty sink the event is dropped.
 */
#include "record/event_recorder.h"

using Kind = RecordEvent::Kind;

void EventRecorder::onDeal(int deal, std::int64_t srandValue, const DealtHands& hands) {
    // Fields a kind does not use keep their defaults; sameEvent and appendEvent pick fields by
    // kind, so a field added here has to be added there too.
    RecordEvent event = make(Kind::Deal);
    event.deal = deal;
    event.srand = srandValue;
    event.hands = hands;
    emit(event);
}

void EventRecorder::onKingdom(int seat) {
    RecordEvent event = make(Kind::Kingdom);
    event.seat = seat;
    emit(event);
}

void EventRecorder::onBid(int seat, BidType bid) {
    RecordEvent event = make(Kind::Bid);
    event.seat = seat;
    event.bid = bid;
    emit(event);
}

void EventRecorder::onDouble(int seat, int mask) {
    RecordEvent event = make(Kind::Double);
    event.seat = seat;
    event.mask = mask;
    emit(event);
}

void EventRecorder::onPlay(int seat, Card card) {
    RecordEvent event = make(Kind::Play);
    event.seat = seat;
    event.card = card;
    emit(event);
}

void EventRecorder::onPass(int seat) {
    RecordEvent event = make(Kind::Pass);
    event.seat = seat;
    emit(event);
}

void EventRecorder::onScore(int seat, int score, int change) {
    RecordEvent event = make(Kind::Score);
    event.seat = seat;
    event.score = score;
    event.change = change;
    emit(event);
}

void EventRecorder::onTrick(int leader, int winner) {
    RecordEvent event = make(Kind::Trick);
    event.leader = leader;
    event.winner = winner;
    emit(event);
}

void EventRecorder::onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) {
    RecordEvent event = make(Kind::Round);
    event.deal = deal;
    event.bid = bid;
    event.scores = scores;
    event.totals = totals;
    emit(event);
}

void EventRecorder::onEnd(const SeatScores& totals, bool win) {
    RecordEvent event = make(Kind::End);
    event.totals = totals;
    event.win = win;
    emit(event);
}
