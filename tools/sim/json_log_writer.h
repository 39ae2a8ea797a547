#pragma once
// Writes a game as JSON lines, one event per line, and flushes at the end of every game.
//
//   {"event":"play","seat":1,"card":"QS"}

#include <cstdio>
#include <string>

#include "sim/game_observer.h"

namespace sim {

class JsonLogWriter final : public GameObserver {
  public:
    // Not owned; the caller opens and closes the file.
    explicit JsonLogWriter(std::FILE* out) : out_(out) {}
    ~JsonLogWriter() override { flush(); }

    void onGame(const GameSetup& setup) override;
    void onDeal(int deal, std::int64_t srandValue, const Hands& hands) override;
    void onKingdom(int seat) override;
    void onBid(int seat, BidType bid) override;
    void onDouble(int seat, int mask) override;
    void onPlay(int seat, Card card) override;
    void onPass(int seat) override;
    void onScore(int seat, int score, int change) override;
    void onTrick(int leader, int winner) override;
    void onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) override;
    void onEnd(const SeatScores& totals, bool win) override;

    // Writes the lines so far and flushes the file; false when they did not all arrive, with the
    // reason in writeError().
    bool flush();
    // The errno of the first failed write (0 when it was not known).
    [[nodiscard]] int writeError() const { return writeError_; }

  private:
    void begin(const char* event);
    void field(const char* key, long long value);
    void field(const char* key, bool value);
    void field(const char* key, const char* text);
    void field(const char* key, const SeatScores& values);
    void card(Card c);
    void end();

    std::FILE* out_;
    std::string buffer_;
    bool failed_ = false;
    int writeError_ = 0;
};

}  // namespace sim
