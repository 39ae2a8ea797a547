#pragma once
// The screen on which a game is played: a full-screen layer alone in its scene. It owns the game's
// controller and drives it with a repeating tick, shows the four seats and the 52 card views, the
// scoreboard, the last-round box with the previous trick, a home and a settings button at the right
// edge and the in-game settings slide, and opens the game's dialogs (contract choice, doubling,
// score sheet, end-of-game popup, leave-game confirmation).
//
// It is the controller's only view: every visible event of a game arrives through the GameView
// calls, and every choice of the user goes back through the controller's setUserBid,
// setUserDuplicate and setCardPlayed.
//
//   engine::Director::instance().replaceScene(
//       engine::TransitionFade::create(0.5f, GameScene::createScene(Game::gameMode)));

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/strong/deal_knowledge.h"
#include "engine/base/ref.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/layer.h"
#include "flow/game_events_fanout.h"
#include "flow/game_view.h"
#include "record/game_record.h"
#include "services/game_scene_listener.h"
#include "table/seat_host.h"
#include "table/table_screen.h"

class BackgroundThinker;
class CardSprite;
class ClosePopup;
class GameController;
class GameJournal;
struct ReplayOutcome;
class PlayerObject;
class SettingsLayer;
class StatsCounter;

namespace engine {
class Label;
class Scene;
struct Touch;
}  // namespace engine

class GameScene : public engine::Layer,
                  public GameView,
                  public GameSceneListener,
                  public TableScreen,
                  public SeatHost {
  public:
    // Tags of the screen's children.
    static constexpr int kTableTag = 2;
    static constexpr int kScoreSheetTag = 21;
    static constexpr int kLastRoundTag = 43;
    static constexpr int kScoreboardTag = 44;
    static constexpr int kDimTag = 50;
    static constexpr int kHomeMenuTag = 80;
    static constexpr int kSettingsMenuTag = 81;
    static constexpr int kHintMenuTag = 82;
    static constexpr int kHintLabelTag = 83;
    static constexpr int kHintMarkTag = 84;
    static constexpr int kUndoMenuTag = 85;
    static constexpr int kYourTurnTag = 86;
    static constexpr int kBannerTag = 87;
    static constexpr int kTrixGuideTag = 88;
    static constexpr int kDialogTag = 2000;
    // z-orders of the screen's children.
    // Over the home button (2200) and the settings slide's strip (2500): nothing of the table
    // draws over a dialog; the leave confirmation comes over everything.
    static constexpr int kDialogZ = 2800;
    static constexpr int kClosePopupZ = 3001;
    static constexpr int kSlideZ = 2500;
    // The part of the settings slide that shows while it is closed.
    static constexpr float kSlideStrip = 22;

    // A scene holding a new table screen for a game in `mode` (Game::gameMode), or null.
    static engine::Scene* createScene(int mode);
    // A scene holding the saved game of `record` taken up again: the game's mode and settings are the
    // record's, the table is rebuilt as it was after the last decision, without its animations, and
    // the stake is not taken again. Null when the record does not play back.
    static engine::Scene* createResumedScene(const GameRecord& record);

    explicit GameScene(int mode = 0);
    // A game taken up again from its record (see createResumedScene).
    GameScene(int mode, const GameRecord& resumed);
    bool init() override;

    // --- building -------------------------------------------------------------------------------
    void loadAllCards();
    void prepareGame();
    void refreshUserInfo(const std::string& name, const std::string& photo) override;

    // --- the tick -------------------------------------------------------------------------------
    void onStep(float dt);

    // --- the controller's view --------------------------------------------------------------------
    void onSetHand(int seat, Hand* hand) override;
    void onWantBid(int mask) override;
    void onShowBid(int seat, BidType bid) override;
    void onWantDuplicate(int mask) override;
    void onShowDuplicate(int seat, int mask) override;
    void onPlayTurn(int seat, bool pass) override;
    void onTouchEnable(bool enable) override;
    void onTouchEnable(int suitMask, bool enable) override;
    void onTouchEnable(Card* list, int count) override;
    void onPlayCard(int seat, int handIndex) override;
    void showLastCards() override;
    // The last-round box with the small card of each seat that played in `trick` (blanks left out).
    void showLastCards(const std::array<Card, 4>& trick);
    void removePlayedCards(int winner) override;
    void onShowScore(int seat, int score, int move) override;
    void onRoundFinished() override;
    void onGameFinished(bool win) override;

    // --- from the seat views --------------------------------------------------------------------
    [[nodiscard]] bool isTrixBid() const override;
    void placePlayedCard(CardSprite* card, int baseZ) override;
    void onPlayed(int seat, CardSprite* card) override;
    [[nodiscard]] int getTrickCardCount() const { return trickCardCount; }
    void raiseTrickCardCount() { ++trickCardCount; }

    // The felt of the last-trick box (of size `box`) in the box's coordinates, and where on it the
    // small card (of size `card`) of each seat lies: seat 0 at the bottom, 2 at the top, 1 and 3 at
    // the sides, every card wholly on the felt.
    [[nodiscard]] static engine::Rect lastTrickFelt(engine::Size box);
    [[nodiscard]] static engine::Vec2 lastTrickPlace(int seat, engine::Size box, engine::Size card);
    // During Trix, a faint outline where the Jack of each suit opens its column.
    void showTrixGuides(bool show);

    // --- score labels ---------------------------------------------------------------------------
    void setScoreLabel(int seat, int score);
    void initScoreLabel();
    void initLastCards();

    // --- buttons, slide and keys ----------------------------------------------------------------
    void menuSettingsCallback(engine::Ref* sender);
    void menuHomeCallback(engine::Ref* sender);
    void menuRecordCallback(engine::Ref* sender);
    void menuStopRecordCallback(engine::Ref* sender);
    // The hint (its button, or the H key): what the strong level would choose for the user, marked
    // where the user chooses it (the card in the hand, the contract or the cards to double in their
    // dialog), with its reason where it has a plain one. Not in ranked games.
    void menuHintCallback(engine::Ref* sender);
    // Undo (its button, or Ctrl+Z), in training games only: takes back the user's last card or Trix
    // move of the deal being played, with the computer seats' answers after it. The game is rebuilt
    // from its record up to before that card, on a new table that replaces this one; false, with a
    // log line and nothing changed, when there is nothing to take back (ranked game, no card of the
    // user in this deal, the deal over).
    bool undoLastMove();
    // The index in the record of the user's card that undo would take back, or nothing.
    [[nodiscard]] std::optional<std::size_t> undoableMove() const;
    void showMenu(bool open);
    void setMenuOpened(engine::Node* node, bool open);
    void onTouched(const engine::Vec2& point);
    // Stops the game's clock and its handlers and marks the record given up, before another screen.
    void stopForGood();

    // --- what the dialogs ask of the screen -------------------------------------------------------
    void setEnabled(bool enable) override;
    GameController* getController() override { return gameController.get(); }
    void newRound() override;
    void onBack() override;
    void back() override;
    void leaveForNewGame() override;
    void backMainMenu() override;
    // The leave-game confirmation; with `thenNewGame` its yes starts a new training game (Ctrl+N).
    void openLeaveConfirmation(bool thenNewGame);
    // The help page over the table (F1), the game paused under it.
    void showHelp();
    [[nodiscard]] bool isHelpOpen() const { return helpOpen; }
    engine::Scene* createGameScene(int mode) override { return createScene(mode); }
    // The viewer on the record kept when the game ended; back from it to the main menu.
    engine::Scene* createReviewScene() override;

    // --- queries --------------------------------------------------------------------------------
    [[nodiscard]] int getMode() const { return gameMode; }
    [[nodiscard]] PlayerObject* getSeat(int seat) const;
    [[nodiscard]] const std::vector<engine::RefPtr<CardSprite>>& getCardViews() const { return cardViews; }
    [[nodiscard]] CardSprite* getPlayedCard(int seat) const;
    [[nodiscard]] engine::Label* getScoreLabel(int entry) const;
    [[nodiscard]] SettingsLayer* getSettingsLayer() const { return settingsLayer; }
    [[nodiscard]] bool isMenuOpened() const { return menuOpened; }
    [[nodiscard]] bool isMenuMoving() const { return menuMoving; }
    [[nodiscard]] bool isEnabled() const { return !isPaused(); }
    [[nodiscard]] engine::Vec2 getScreenCentre() const { return screenCentre; }
    [[nodiscard]] engine::Vec2 getCardHome() const { return cardHome; }
    [[nodiscard]] engine::Size getSlideSize() const { return slideSize; }
    // Seconds between two ticks of the controller, fixed when the screen is built.
    [[nodiscard]] float getStepInterval() const { return stepInterval; }
    // The worker on which the strong computer seats think; null when they play the standard way.
    [[nodiscard]] BackgroundThinker* getStrongThinker() const { return strongThinker.get(); }
    // The seat whose card is awaited or on its way to the table, -1 when no seat is to play (a
    // dialog, the score sheet, the pause after a trick). Its avatar wears the turn cue.
    [[nodiscard]] int seatToPlay() const;
    // The hand slot the last hint marked, -1 when none is shown.
    [[nodiscard]] int getHintedSlot() const { return hintedSlot; }
    // The record of this game as it has been saved so far.
    [[nodiscard]] const GameJournal* getJournal() const { return journal.get(); }

  protected:
    ~GameScene() override;

  private:
    void buildBackground();
    void buildButtons();
    void buildLastRoundBox();
    void buildScoreboard();
    void buildSettingsSlide();
    void buildDimOverlay();
    void addScoreboardLabel(engine::Node* board, const std::string& text, int font, float size,
                            const engine::Vec2& at, bool number, int entry);
    void addLastRoundHeader(float fontSize);
    bool onScreenTouchBegan(const engine::Touch& touch);
    // Every frame while a hint is asked for: shows it once the worker has it.
    void onHintFrame(float dt);
    void clearHint();
    // The turn cue on the seat to play, and the prompt over the hand on the user's turn.
    void refreshTurn();
    void buildTurnPrompt();
    void buildBanner();
    // The banner tells the deal being played: `contract` (kNoBid while it is being chosen), the
    // kingdom's owner and the deal's number.
    void showBanner(BidType contract);
    // How many deals this game has: four kingdoms of five contracts, of two in the complex variant,
    // of one when training a single contract.
    [[nodiscard]] int dealsInGame() const;
    void setButtonsEnabled(bool enable);
    [[nodiscard]] bool isClosePopupOpen() const;
    // Plays the record to be resumed through the controller and rebuilds the table on it.
    bool resumeGame();
    // The table as the replayed game left it: hands, cards on the table, scores, marks, the contract,
    // the last trick, then the dialog or the turn the game waits for.
    void rebuildTable(const ReplayOutcome& outcome);
    // With --autoplay the computer answers for the user as soon as the game asks.
    void autoplayCard();

    int gameMode = 0;
    std::vector<engine::RefPtr<CardSprite>> cardViews;
    std::array<PlayerObject*, 4> seats{};      // children; borrowed
    std::array<CardSprite*, 4> playedCards{};  // held by cardViews
    engine::RefPtr<GameController> gameController;
    std::unique_ptr<BackgroundThinker> strongThinker;
    std::unique_ptr<BackgroundThinker> hintThinker;
    engine::Node* hintPoller = nullptr;  // a child; borrowed
    bool hintAsked = false;
    DecisionKind hintKind = DecisionKind::Card;
    int hintedSlot = -1;
    std::unique_ptr<GameJournal> journal;
    std::optional<GameRecord> resumed;
    GameEventsFanout gameEvents;                  // what the controller reports its events to
    std::unique_ptr<StatsCounter> statsCounter;   // counts the game for the statistics
    SettingsLayer* settingsLayer = nullptr;       // a child; borrowed
    std::array<engine::Label*, 4> scoreLabels{};  // children of the scoreboard; borrowed
    engine::RefPtr<ClosePopup> closePopup;        // the confirmation last opened
    bool helpOpen = false;
    bool menuOpened = false;
    bool menuMoving = false;
    int trickCardCount = 0;
    int flyingSeat = -1;  // the seat whose played card is in flight
    float stepInterval = 0.5f;
    engine::Size winSize;
    engine::Vec2 visibleOrigin;
    engine::Vec2 screenCentre;
    engine::Vec2 cardHome;
    engine::Size slideSize;
};
