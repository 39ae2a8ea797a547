#pragma once
// One deal played with the standard computer players at every seat, from any point of the deal:
// the real strategy classes on real seats, hands and tables, stepped exactly as the game controller
// steps them (the doubling in the controller's order, the legal-card filter before each card, the
// trick scored before its winner leads, the Trix turn that skips seats already out). The strong
// player rebuilds a world like this for every sampled deal and every choice it weighs.
//
//   PlayoutWorld world;
//   world.deal(kBidKing, false, /*leader=*/1, hands);  // the hands as dealt
//   world.standardDoubling(0);                        // every seat doubles as the computer does
//   world.playToEnd();
//   const int taken = world.score(2);

#include <array>
#include <memory>
#include <vector>

#include "ai/strong/card_set.h"
#include "ai/strong/deal_knowledge.h"
#include "model/hand.h"
#include "model/main_table.h"
#include "model/player.h"
#include "model/trix_table.h"

class Level;

class PlayoutWorld {
  public:
    PlayoutWorld();
    ~PlayoutWorld();
    PlayoutWorld(const PlayoutWorld&) = delete;
    PlayoutWorld& operator=(const PlayoutWorld&) = delete;

    // A fresh deal of `contract` from the hands as dealt; `leader` plays first.
    void deal(BidType contract, bool partner, int leader, const std::array<CardSet, 4>& dealt);
    // The deal of a card decision rebuilt up to the decision from the hands as dealt: the doublings
    // declared (in Trix, every seat's 2s marked), the void marks, the events replayed. False when the
    // hands do not fit what was seen or it is not the deciding seat's turn.
    bool rebuild(const DealKnowledge& knowledge, const std::array<CardSet, 4>& dealt);
    // The seats' void marks, as the computer players had them (by seat and suit index).
    void setVoidMarks(const std::array<std::array<bool, 4>, 4>& marks);

    // Doubling. declare() records a seat's mask as the controller does; standardDoubling() lets the
    // seats from `firstSeat` on decide as the computer players do (seat 0 only when it holds a card to
    // double); in Trix every seat marks its 2s.
    void declare(int seat, int mask);
    void standardDoubling(int firstSeat);
    // What the computer rule would double for the seat (within what it may double).
    [[nodiscard]] int standardDoublingOf(int seat);
    // The cards the seat may double.
    [[nodiscard]] int doublingList(int seat);

    // Play. turn() is the seat to play; over() once the contract has ended.
    [[nodiscard]] int turn() const { return turn_; }
    [[nodiscard]] bool over() const { return over_; }
    // The standard strategy's card for the seat to play (a blank card: a pass in Trix). Like the game,
    // this records the seat's void and, when it leads, the led suit.
    Card standardCard();
    // Commits the card (or, blank, the pass) of the seat to play; false, with nothing changed, when the
    // seat cannot play it. With markVoid the seat's failure to follow is recorded as the strategy
    // would have recorded it.
    bool play(const Card& card, bool markVoid);
    // Replays what was seen; false when an event does not fit the deal (wrong seat or card).
    bool replay(const SeenEvent& event);
    // Every seat plays the standard card until the contract ends.
    void playToEnd();

    [[nodiscard]] int score(int seat) const { return seats_[static_cast<std::size_t>(seat & 3)]->score; }
    [[nodiscard]] const Player& player(int seat) const { return *seats_[static_cast<std::size_t>(seat & 3)]; }
    [[nodiscard]] const Level& level() const { return *level_; }
    // The cards the seat to play may play now (Trix: the cards it may lay; none means it passes).
    [[nodiscard]] CardSet legalCards() const;
    [[nodiscard]] BidType contract() const { return contract_; }
    // Every card and pass committed from now on is appended to `trace` (null: none kept).
    void setTrace(std::vector<SeenEvent>* trace) { trace_ = trace; }

  private:
    void commit(const Card& card, bool markVoid);
    void afterTrixCard();
    void nextTrixTurn();
    void closeTrick();

    std::array<std::unique_ptr<Player>, 4> seats_;
    std::array<Player*, 4> seatPointers_{};
    std::unique_ptr<Level> level_;
    MainTable mainTable_;
    TrixTable trixTable_;
    Hand scratch_;
    BidType contract_ = kNoBid;
    bool trix_ = false;
    int leader_ = 0;
    int turn_ = 0;
    int trickPosition_ = 0;
    bool over_ = true;
    std::vector<SeenEvent>* trace_ = nullptr;
};
