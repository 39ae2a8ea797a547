#pragma once
// Checks the game's events against the rules, independently of the model and the strategies:
// every card played was in its seat's hand and legal (follow suit in the trick contracts; the
// layout's Jack-and-neighbour rule in Trix), a Trix pass only when nothing could be laid, every
// deal's scores add up to its contract's total (doubling only moves points), kingdom owners in order,
// each trick contract ends exactly when its last penalty card has been taken, doubling marks
// name only cards their seat holds (in Trix only shown with partners, and not when one team holds
// all four 2s), and every shown score change adds up to the deal's line.
// Violations are collected as readable lines. Every event costs a few bit operations: the seats'
// cards are kept as one bit set of values per suit.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/game_observer.h"

namespace sim {

class RulesChecker final : public GameObserver {
  public:
    [[nodiscard]] const std::vector<std::string>& violations() const { return violations_; }
    [[nodiscard]] bool ok() const { return violations_.empty(); }

    void onGame(const GameSetup& setup) override;
    void onDeal(int deal, std::int64_t srandValue, const Hands& hands) override;
    void onKingdom(int seat) override;
    void onBid(int seat, BidType bid) override;
    void onPlay(int seat, Card card) override;
    void onPass(int seat) override;
    void onDouble(int seat, int mask) override;
    void onScore(int seat, int score, int change) override;
    void onTrick(int leader, int winner) override;
    void onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) override;
    void onEnd(const SeatScores& totals, bool win) override;

  private:
    void fail(std::string what);
    [[nodiscard]] bool holds(int seat, Card card) const;
    [[nodiscard]] bool holdsSuit(int seat, Suit suit) const;
    [[nodiscard]] bool holdsAny(int seat) const;
    [[nodiscard]] bool canLay(Card card) const;
    [[nodiscard]] bool canLayAny(int seat) const;
    void take(int seat, Card card);
    // After a closed trick: whether the contract has nothing left to score.
    [[nodiscard]] bool contractOver() const;

    GameSetup setup_;
    // By seat and suit index: bit v for each value v the seat still holds.
    std::uint16_t held_[4][4] = {};
    BidType bid_ = 0;
    int owner_ = -1;
    std::array<Card, 4> trick_{};
    int trickSize_ = 0;
    int trickStart_ = -1;
    int expectedNext_ = -1;
    // Trix layout: lowest and highest value laid per suit index, 0 when the suit is not open.
    int low_[4] = {};
    int high_[4] = {};
    std::vector<int> kingdoms_;
    int deals_ = 0;
    int sevenOfHeartsHolder_ = -1;
    // Penalty cards taken so far in the deal, for the end of the trick contracts.
    int tricksClosed_ = 0;
    bool kingTaken_ = false;
    int queensTaken_ = 0;
    int diamondsTaken_ = 0;
    bool over_ = false;
    bool playStarted_ = false;
    // Each seat's doubling mask as last shown, its score as last shown, and the Trix bits of its 2s.
    int masks_[4] = {};
    int scores_[4] = {};
    int twos_[4] = {};
    SeatScores totals_{};
    std::vector<std::string> violations_;
};

}  // namespace sim
