#pragma once
// Turns the controller's events into record events and hands each to a sink: the autosave file,
// the replay's comparison, a list in memory.
//
//   EventRecorder recorder([&](const RecordEvent& e) { events.push_back(e); });
//   controller->setEvents(&recorder);

#include <functional>

#include "flow/game_events.h"
#include "record/game_record.h"

class EventRecorder final : public GameEvents {
  public:
    using Sink = std::function<void(const RecordEvent&)>;

    explicit EventRecorder(Sink sink) : sink_(std::move(sink)) {}

    void onDeal(int deal, std::int64_t srandValue, const DealtHands& hands) override;
    void onKingdom(int seat) override;
    void onBid(int seat, BidType bid) override;
    void onDouble(int seat, int mask) override;
    void onPlay(int seat, Card card) override;
    void onPass(int seat) override;
    void onScore(int seat, int score, int change) override;
    void onTrick(int leader, int winner) override;
    void onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) override;
    void onEnd(const SeatScores& totals, bool win) override;

  private:
    void emit(const RecordEvent& event) {
        if (sink_) sink_(event);
    }
    static RecordEvent make(RecordEvent::Kind kind) {
        RecordEvent event;
        event.kind = kind;
        return event;
    }

    Sink sink_;
};
