#pragma once
// A table without a screen: answers the game controller as the table screen would, tick by tick,
// with seat 0 driven by a policy, and reports every event to observers.
//
// As on screen, a chosen card lands (setCardPlayed) on the next tick, not inside the callback, and
// the next deal starts (newRound) on the tick after the score sheet would have opened. Contract and
// doubling answers come at once.
//
//   sim::HeadlessTable table(setup, policy);
//   table.addObserver(&log);
//   sim::GameOutcome outcome = table.play();

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "flow/game_controller.h"
#include "flow/game_services.h"
#include "flow/game_view.h"
#include "sim/game_observer.h"
#include "sim/user_policy.h"

namespace sim {

struct GameOutcome {
    bool finished = false;  // the controller reported the end of the game
    bool win = false;
    int deals = 0;
    long ticks = 0;
    SeatScores totals{};
};

class HeadlessTable final : public GameView {
  public:
    // The seats of setup.strongSeats other than seat 0 think through `strong` (seat 0 through its policy).
    HeadlessTable(const GameSetup& setup, UserPolicy& policy, SeatThinker* strong = nullptr);
    ~HeadlessTable() override;

    void addObserver(GameObserver* observer) { observers_.push_back(observer); }
    // Plays the whole game; stops early (finished = false) if the controller stalls for maxTicks.
    GameOutcome play(long maxTicks = 200000);
    [[nodiscard]] GameController& controller() { return *controller_; }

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
    struct Pending {
        enum class Kind { LandCard, NewRound } kind;
        int seat;
        int slot;
    };

    template <class F>
    void notify(F&& event) {
        for (GameObserver* observer : observers_) event(*observer);
    }
    void reportNewKingdoms();
    void reportRound();
    void chooseUserCard(std::span<const int> enabledSlots);
    void deliverPending();

    GameSetup setup_;
    UserPolicy& policy_;
    FixedGameServices services_;
    engine::RefPtr<GameController> controller_;
    std::vector<GameObserver*> observers_;
    std::vector<Pending> pending_;
    std::vector<Pending> delivering_;
    Hands hands_{};  // what the screen would show: each seat's cards by slot
    int handsReported_ = 0;
    int dealIndex_ = 0;
    int kingdomsReported_ = 0;
    int trickLeader_ = -1;
    GameOutcome outcome_;
};

}  // namespace sim
