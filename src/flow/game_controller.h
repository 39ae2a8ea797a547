#pragma once
// Runs one game of Trix as a small state machine advanced by the table screen's tick.
//
// Each step() either waits out a delay or runs the current state once: new deal, deal, contract,
// doubling, first lead, a seat plays, end of trick, end of deal. Everything the user should see is
// reported to the GameView; the user's decisions come back through setUserBid, setUserDuplicate
// and setCardPlayed, and newRound starts the next deal when the score sheet closes.
//
//   engine::RefPtr<GameController> game(GameController::create());
//   game->setScreen(&view);
//   game->setPlayMode(partner, complex);
//   every tick: game->step();

#include <array>
#include <memory>
#include <optional>

#include "ai/level_factory.h"
#include "ai/strong/deal_knowledge.h"
#include "engine/base/ref.h"
#include "flow/deal_record.h"
#include "flow/game_result.h"
#include "model/card.h"

class CardDeck;
class GameEvents;
class GameServices;
class GameView;
class Hand;
class Level;
class Player;
class SeatThinker;
class Table;

class GameController : public engine::Ref {
  public:
    // The values of `state`: the step to run on the next tick.
    enum State : int {
        Idle = 0,
        NewRound = 1,
        Deal = 2,
        Bid = 3,
        Double = 4,
        StartPlay = 5,
        PlayCard = 6,
        EndTrick = 7,
        EndRound = 8,
    };

    static GameController* create() { return engine::createObject<GameController>(); }

    GameController();
    ~GameController() override;

    bool init();
    void setScreen(GameView* view) { screen = view; }
    [[nodiscard]] GameView* getScreen() const { return screen; }
    // Not owned; null plays whole kingdoms without advertisements.
    void setServices(GameServices* appServices) { services = appServices; }
    void setPlayMode(bool partner, bool complex);
    // Not owned; told every event of the game before the screen is (null: nobody listens).
    void setEvents(GameEvents* listener) { events = listener; }
    [[nodiscard]] GameEvents* getEvents() const { return events; }
    // The level of a computer seat (1..3); a strong seat takes its contract, doubling and card
    // decisions from the thinker (not owned; without one every seat plays the standard way).
    void setSeatLevel(int seatIndex, LevelKind kind);
    void setThinker(SeatThinker* thinker) { strongThinker = thinker; }
    [[nodiscard]] SeatThinker* getThinker() const { return strongThinker; }
    [[nodiscard]] bool isStrongSeat(int seatIndex) const;
    // What the seat knows now, for a decision of the kind given: its own cards and what the table saw.
    [[nodiscard]] DealKnowledge knowledgeFor(int seatIndex, DecisionKind kind) const;
    [[nodiscard]] const DealRecord& getDealRecord() const { return record; }

    // One tick of the state machine.
    void step();

    // Answers from the screen.
    void setUserBid(BidType bid);
    void setUserDuplicate(int mask);
    void setCardPlayed(int seat, int slot);
    void newRound();

    // Queries of the screen (and of the simulator and tests).
    [[nodiscard]] int getPlayerScore(int seat) const;
    [[nodiscard]] GameResult* getGameResult() const { return result.get(); }
    [[nodiscard]] BidType getCurrentBid() const { return currentBid; }
    [[nodiscard]] int getState() const { return state; }
    // The screen sets 0 when the user leaves the game.
    void setState(int newState) { state = newState; }
    [[nodiscard]] int getDelay() const { return delay; }
    [[nodiscard]] int getTurn() const { return turn; }
    [[nodiscard]] int getKingdomOwner() const { return kingdomOwner; }
    [[nodiscard]] int getKingdomsDone() const { return kingdomsDone; }
    [[nodiscard]] bool isPartnerMode() const { return partnerMode; }
    [[nodiscard]] bool isComplexMode() const { return complexMode; }
    [[nodiscard]] bool areTwosShown() const { return twosShown; }
    // The user's card is asked for (the screen has enabled the cards the user may play).
    [[nodiscard]] bool awaitsUserCard() const { return awaiting == Awaiting::UserCard; }
    [[nodiscard]] Player* getPlayer(int seat) const;
    [[nodiscard]] Level* getLevel() const { return level.get(); }
    [[nodiscard]] Table* getTable() const { return table.get(); }
    [[nodiscard]] CardDeck* getDeck() const { return deck.get(); }
    // Copies each seat's score and taken honours, diamonds and tricks into out[0..3].
    void getEatCard(EatCard* out) const;

    // The steps of the states, public as the screen and tests may drive them directly.
    void initRound();
    void shuffle();
    void processBid();
    void createLevel();
    void processDuplicate();
    void thinkDuplicate();
    void preparePlay();
    void playCard();
    void prepareUserCard();
    // Commits the user's card in `slot` without moving the game on.
    void playUserCard(int slot);
    void nextTurn();
    void nextTrick();
    void endRound();
    // Debug checks: every card of the deck in exactly one hand or among the cards played to `played`.
    void checkCards(const Table* played) const;
    // The four seats' scores of the deal added up.
    [[nodiscard]] int dealTotal() const;
    // Whether the user may play the card in `slot` now (the screen only offers such cards).
    [[nodiscard]] bool isPlayableUserCard(int slot) const;

  private:
    [[nodiscard]] bool isTrix() const { return currentBid == kBidTrix; }
    // The contract of a one-contract training game, kNoBid otherwise.
    [[nodiscard]] BidType singleContract() const;
    [[nodiscard]] Player& seat(int index) const { return *players[static_cast<std::size_t>(index)]; }
    // The state that follows the contract: doubling for King, Queens, Trix and Complex, else the lead.
    void enterStateAfterBid(BidType bid);
    // Reports a doubling mark or a score to the listener, then to the screen.
    void showDouble(int seatIndex, int mask);
    void showScore(int seatIndex, int score, int change);
    // A strong seat's answer, or nothing while it is still thinking.
    [[nodiscard]] std::optional<int> askStrongSeat(int seatIndex, DecisionKind kind) const;
    // The strong seat's card, checked against the rules of play with the suit led before the seat
    // played (kNoSuit: it leads); the standard card when the answer is not a card the seat may play.
    [[nodiscard]] Card strongCard(int seatIndex, int answer, const Card& standard, Suit led) const;

    // Which answer from the screen the controller is waiting for; any other answer is refused
    // with a log line, so a double tap or a stray callback cannot corrupt the game.
    enum class Awaiting { Nothing, UserBid, UserDuplicate, UserCard, Landing, NextRound };

    int state = Idle;
    int delay = 0;
    GameView* screen = nullptr;
    GameServices* services = nullptr;
    GameEvents* events = nullptr;
    std::unique_ptr<CardDeck> deck;
    std::unique_ptr<Level> level;
    std::unique_ptr<Hand> scratchHand;
    std::unique_ptr<Table> table;
    std::array<std::unique_ptr<Player>, kSeatCount> players;
    // The strategies take the seats as a plain array of pointers.
    std::array<Player*, kSeatCount> seatPointers{};
    std::unique_ptr<GameResult> result;
    BidType currentBid = kNoBid;
    bool partnerMode = false;
    bool complexMode = false;
    bool twosShown = false;
    int turn = 0;
    int kingdomOwner = 0;  // -1 from init until the first deal has been looked at
    int kingdomsDone = 0;
    Awaiting awaiting = Awaiting::Nothing;
    int offeredDoubling = 0;
    DealRecord record;
    int strongSeatMask = 0;
    SeatThinker* strongThinker = nullptr;
    // The next computer seat to decide its doubling; a strong seat still thinking resumes there.
    int doublingSeat = 1;
};
