#pragma once
// The score sheet of one game: the kingdom owners in playing order, one line per finished deal,
// and each seat's running total.

#include <array>
#include <vector>

#include "engine/base/ref.h"
#include "flow/round_score.h"

class GameResult {
  public:
    GameResult() = default;
    virtual ~GameResult() = default;
    GameResult(const GameResult&) = delete;
    GameResult& operator=(const GameResult&) = delete;

    // Records the owner of the next kingdom; a fifth kingdom is refused with a log line.
    void addKingdom(int seat);
    [[nodiscard]] int getKingdomCount() const { return kingdomCount; }
    // The seat that owned the i-th kingdom (from 0); -1 outside 0..count-1.
    [[nodiscard]] int getKingdom(int i) const;

    void addRoundScore(BidType bid, int s0, int s1, int s2, int s3);
    [[nodiscard]] int getRoundCount() const { return static_cast<int>(rounds.size()); }
    // The i-th line (from 0), still owned by the sheet; null outside the sheet.
    [[nodiscard]] RoundScore* getRoundScore(int i) const;
    // The seat's total; 0 for a seat outside 0..3.
    [[nodiscard]] int getTotalScore(int seat) const;

    // The user wins solo with a total at least as high as each other seat's (a tie for first is a win);
    // with partners, when seats 0 and 2 together are strictly ahead of seats 1 and 3.
    [[nodiscard]] bool userWins(bool partnerMode) const;

    void clear();

  private:
    std::array<int, kSeatCount> kingdoms{};
    int kingdomCount = 0;
    std::vector<engine::RefPtr<RoundScore>> rounds;
    std::array<int, kSeatCount> totals{};
};
