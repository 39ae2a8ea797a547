#pragma once
// Counts a game for the statistics as the controller reports it: for every deal the contract, the
// user's score against the computer seats', the doublings the user made and suffered, the tricks and
// penalty cards the user took and the place in Trix; at the end the result and the totals. A game
// taken up again from its record counts the same when its events are replayed into the counter.
//
//   StatsCounter counter({.stake = 10, .partner = false, .complex = false});
//   controller->setEvents(&counter);
//   ...
//   if (counter.finished()) Statistics::recordGame(counter.game());

#include <array>
#include <vector>

#include "record/game_record.h"
#include "stats/game_stats.h"

class StatsCounter final : public GameEvents {
  public:
    struct Setup {
        int stake = 0;
        int training = 0;
        bool partner = false;
        bool complex = false;
    };

    explicit StatsCounter(Setup setup);

    // The game so far (its deals up to the last one scored), its result once finished().
    [[nodiscard]] const GameStats& game() const { return game_; }
    [[nodiscard]] bool finished() const { return finished_; }
    // Counts the events of a record, as if the controller reported them.
    void replay(const std::vector<RecordEvent>& events);

    void onDeal(int deal, std::int64_t srandValue, const DealtHands& hands) override;
    void onBid(int seat, BidType bid) override;
    void onDouble(int seat, int mask) override;
    void onPlay(int seat, Card card) override;
    void onTrick(int leader, int winner) override;
    void onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) override;
    void onEnd(const SeatScores& totals, bool win) override;

  private:
    [[nodiscard]] bool opponents(int seat, int other) const;
    void takeTrick(int winner);

    GameStats game_;
    bool finished_ = false;

    // The deal being played.
    DealStats deal_;
    bool playing_ = false;                     // a card has been played: doublings are settled, not made
    std::array<int, kSeatCount> doubledBy_{};  // each seat's doubling mask
    std::array<int, kSeatCount> cardsLeft_{};
    std::vector<Card> trick_;
    int seatsOut_ = 0;  // Trix: seats whose hand has run out
};
