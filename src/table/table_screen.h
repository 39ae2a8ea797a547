#pragma once
// What the table's dialogs and its settings slide ask of the table screen. GameScene implements
// it; the dialogs hold a borrowed pointer set by the screen right after it creates them, so they
// never depend on the screen's own header and tests can stand a small fake in its place.
//
//   auto* dialog = BidScene::create();
//   dialog->setScreen(this);          // this: the GameScene
//   dialog->setEnabledBids(mask);

namespace engine {
class Scene;
}
class GameController;

class TableScreen {
  public:
    virtual ~TableScreen() = default;

    // Pauses (false) or resumes (true) the screen's tick, buttons and the user's cards; a dialog
    // calls setEnabled(true) when it closes.
    virtual void setEnabled(bool enable) = 0;
    // The game the screen drives; the dialogs send the user's choices to it
    // (setUserBid, setUserDuplicate) and read its score sheet (getGameResult).
    virtual GameController* getController() = 0;
    // Gathers the cards and starts the next deal (the score sheet's close button).
    virtual void newRound() = 0;
    // Opens the leave-game confirmation (the slide's leave button).
    virtual void onBack() = 0;
    // Leaves the game for the main menu (the confirmation's yes button).
    virtual void back() = 0;
    // Leaves the game and starts a new training game at once (the yes button of the confirmation
    // that Ctrl+N opens).
    virtual void leaveForNewGame() = 0;
    // Disables the screen, then leaves for the main menu (the end-of-game popup's close button).
    virtual void backMainMenu() = 0;
    // A new scene holding a fresh table screen for a game in `mode` (Game::gameMode), or null when
    // it cannot be built; the end-of-game popup's continue button fades to it.
    // GameScene answers with GameScene::createScene(mode).
    virtual engine::Scene* createGameScene(int mode) = 0;
    // The replay viewer on the record of the game just ended, or null when there is none to show
    // (the end-of-game popup's review button fades to it).
    virtual engine::Scene* createReviewScene() { return nullptr; }
};
