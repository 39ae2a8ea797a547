#pragma once
// Plays a record back through the real game controller, headless: every deal is shuffled with the
// srand of its deal line, the user's decisions (contract, doubling, card) are answered from the
// record, and every event the controller produces must be the record's next one. Resume, undo,
// the replay viewer and trix-sim --check all rest on it: a game is deterministic given its deals'
// srand values and the user's decisions.
//
// The player stops at the first divergence, when the record's events up to `stop` are used up and
// the game would need a step of its own, or when the game waits for a decision the record does
// not hold. What the controller waits for then is in the outcome, so a table can be rebuilt on it.
//
//   engine::RefPtr<GameController> game(GameController::create());
//   game->setServices(&services);
//   game->setPlayMode(record.setup.partner, record.setup.complex);
//   ReplayOutcome outcome = RecordPlayer::play(*game, record);
//   if (outcome.divergence) report(outcome.divergence->line, outcome.divergence->message);

#include <cstddef>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "flow/game_view.h"
#include "flow/inline_thinker.h"
#include "record/event_recorder.h"
#include "record/game_record.h"

class GameController;

// What the controller waits for when the replay stops.
enum class ReplayWait {
    Step,        // it has a step of its own to run (a computer seat's turn, a deal, a trick to score)
    UserBid,     // the contract dialog: `offered` holds the user's contracts
    UserDouble,  // the doubling dialog: `offered` holds the cards that may be doubled
    UserCard,    // the user's card
    NextRound,   // the score sheet of the deal just ended, until newRound
    GameOver,    // the game has ended
};

struct ReplayDivergence {
    int line = 0;  // the record's line where the game and the record part, from 1
    std::string message;
};

struct ReplayOutcome {
    ReplayWait wait = ReplayWait::Step;
    int offered = 0;
    // The record's events that the game reproduced, from the first.
    std::size_t consumed = 0;
    // Every event the controller produced: the record's first `consumed`, then those that follow
    // from them within the same steps (the rest of a record cut short by a crash).
    std::vector<RecordEvent> produced;
    std::optional<ReplayDivergence> divergence;
};

class RecordPlayer final : public GameView {
  public:
    static constexpr std::size_t kWholeRecord = std::numeric_limits<std::size_t>::max();

    // Plays the record's events [0, stop) through `controller`, which must be fresh: initialised,
    // with its services (the training contract) and play mode set, and never stepped. Its screen
    // and event listener are the player's meanwhile and are put back afterwards; so is the clock of
    // the shuffle.
    static ReplayOutcome play(GameController& controller, const GameRecord& record,
                              std::size_t stop = kWholeRecord);
    // Goes on from where an earlier play of the same record on `controller` stopped (`from`), as a
    // table does once it has been rebuilt: the decision the game waits for is asked again, and the
    // record is played on from there up to `stop`.
    static ReplayOutcome playOn(GameController& controller, const GameRecord& record,
                                const ReplayOutcome& from, std::size_t stop = kWholeRecord);

    // GameView
    void onSetHand(int seat, Hand* hand) override;
    void onWantBid(int bids) override;
    void onShowBid(int seat, BidType bid) override;
    void onWantDuplicate(int list) override;
    void onShowDuplicate(int seat, int mask) override;
    void onPlayTurn(int seat, bool pass) override;
    void onTouchEnable(bool enable) override;
    void onTouchEnable(int suitMask, bool enable) override;
    void onTouchEnable(Card* cards, int count) override;
    void onPlayCard(int seat, int slot) override;
    void showLastCards() override;
    void removePlayedCards(int winner) override;
    void onShowScore(int seat, int score, int change) override;
    void onRoundFinished() override;
    void onGameFinished(bool win) override;

  private:
    struct Landing {
        int seat;
        int slot;
        std::size_t decision;  // index of the user's play in the record; unused for computer seats
    };

    RecordPlayer(GameController& controller, const GameRecord& record, std::size_t stop);
    ReplayOutcome run(const ReplayOutcome* from);
    void compare(const RecordEvent& produced);
    // The record's next event when it is the user's decision of `kind`; else null, with the outcome
    // set to wait (the record is used up) or to diverge.
    const RecordEvent* nextUserDecision(RecordEvent::Kind kind, ReplayWait wait, int offered,
                                        const char* asked);
    // The user is to play; `firstEnabledSlot` is the first card the table would let the user touch.
    void userCard(int firstEnabledSlot);
    // The card the computer deciding for the user plays: the strategy's (or the strong level's), else
    // the first that may be played.
    [[nodiscard]] int computerUserSlot(int firstEnabledSlot);
    void diverge(int line, std::string message);
    [[nodiscard]] int currentLine() const;
    [[nodiscard]] bool recordUsedUp() const { return cursor_ >= stop_; }
    [[nodiscard]] std::time_t nextSrand() const;

    GameController& controller_;
    const GameRecord& record_;
    std::size_t stop_;
    // Seat 0 was decided by the computer's strategy (the simulator's ai user, --autoplay): its
    // thinking is done again at the same moments, for the marks it leaves, and must agree.
    bool computerUser_;
    // ... and at the strong level (a simulator log of --seats with seat 0 strong).
    bool strongUser_;
    std::size_t cursor_ = 0;
    EventRecorder recorder_;
    // The record's strong seats think again, at once, as they thought when it was made.
    InlineThinker strong_;
    StrongPlayer strongUserPlayer_;
    ReplayOutcome outcome_;
    std::optional<Landing> landing_;
    bool roundOver_ = false;
    bool waiting_ = false;
};
