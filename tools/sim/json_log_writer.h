#pragma once
// Writes a game as JSON lines, one event per line, in the game record's format (record/record_format.h),
// and flushes at the end of every game.
//
//   {"event":"play","seat":1,"card":"QS"}

#include <cstdio>
#include <string>

#include "record/event_recorder.h"
#include "sim/game_observer.h"

namespace sim {

class JsonLogWriter final : public GameObserver {
  public:
    // Not owned; the caller opens and closes the file.
    explicit JsonLogWriter(std::FILE* out);
    ~JsonLogWriter() override { flush(); }
    JsonLogWriter(const JsonLogWriter&) = delete;
    JsonLogWriter& operator=(const JsonLogWriter&) = delete;

    void onGame(const GameSetup& setup) override;
    void onDeal(int deal, std::int64_t srandValue, const Hands& hands) override {
        recorder_.onDeal(deal, srandValue, hands);
    }
    void onKingdom(int seat) override { recorder_.onKingdom(seat); }
    void onBid(int seat, BidType bid) override { recorder_.onBid(seat, bid); }
    void onDouble(int seat, int mask) override { recorder_.onDouble(seat, mask); }
    void onPlay(int seat, Card card) override { recorder_.onPlay(seat, card); }
    void onPass(int seat) override { recorder_.onPass(seat); }
    void onScore(int seat, int score, int change) override { recorder_.onScore(seat, score, change); }
    void onTrick(int leader, int winner) override { recorder_.onTrick(leader, winner); }
    void onRound(int deal, BidType bid, const SeatScores& scores, const SeatScores& totals) override {
        recorder_.onRound(deal, bid, scores, totals);
    }
    void onEnd(const SeatScores& totals, bool win) override;

    // Writes the lines so far and flushes the file; false when they did not all arrive, with the
    // reason in writeError().
    bool flush();
    // The errno of the first failed write (0 when it was not known).
    [[nodiscard]] int writeError() const { return writeError_; }

  private:
    std::FILE* out_;
    std::string buffer_;
    EventRecorder recorder_;
    bool failed_ = false;
    int writeError_ = 0;
};

}  // namespace sim
