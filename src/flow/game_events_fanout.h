#pragma once
// Hands every event of the controller on to several listeners, in the order they were added: the
// kept record of the game, the statistics, a test's recorder.
//
//   GameEventsFanout events;
//   events.add(&journal);
//   events.add(&statsCounter);
//   controller->setEvents(&events);

#include <algorithm>
#include <vector>

#include "flow/game_events.h"

class GameEventsFanout final : public GameEvents {
  public:
    // Not owned; a listener is added once however often it is passed.
    void add(GameEvents* listener) {
        if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
            listeners_.push_back(listener);
    }
    void remove(GameEvents* listener) { std::erase(listeners_, listener); }

    void onDeal(int deal, std::int64_t srandValue, const DealtHands& hands) override {
        for (GameEvents* l : listeners_) l->onDeal(deal, srandValue, hands);
    }
    void onKingdom(int seat) override {
        for (GameEvents* l : listeners_) l->onKingdom(seat);
    }
    void onBid(int seat, BidType bid) override {
        for (GameEvents* l : listeners_) l->onBid(seat, bid);
    }
    void onDouble(int seat, int mask) override {
        for (GameEvents* l : listeners_) l->onDouble(seat, mask);
    }
    void onPlay(int seat, Card card) override {
        for (GameEvents* l : listeners_) l->onPlay(seat, card);
    }
    void onPass(int seat) override {
        for (GameEvents* l : listeners_) l->onPass(seat);
    }
    void onScore(int seat, int score, int change) override {
        for (GameEvents* l : listeners_) l->onScore(seat, score, change);
    }
    void onTrick(int leader, int winner) override {
        for (GameEvents* l : listeners_) l->onTrick(leader, winner);
    }
    void onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) override {
        for (GameEvents* l : listeners_) l->onRound(deal, bid, scores, totals);
    }
    void onEnd(const SeatScores& totals, bool win) override {
        for (GameEvents* l : listeners_) l->onEnd(totals, win);
    }

  private:
    std::vector<GameEvents*> listeners_;
};
