#pragma once
// The home screen: the training, public and expert buttons, the arrow to the training picker, the
// game-mode button, help, the profile and the settings. It hosts the dialogs of the sign-in flow and
// the busy indicator, and receives the online bridge's sign-in answers while a sign-in runs.
//
//   director.replaceScene(engine::TransitionFade::create(0.5f, MenuScene::createScene()));

#include "engine/base/ref.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/layer.h"
#include "services/menu_scene_listener.h"
#include "shell/menu_host.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class TrainModeMenu;

class MenuScene : public engine::Layer, public MenuSceneListener, public MenuHost {
  public:
    // Tags of the layout.
    static constexpr int kPanelTag = 101;
    static constexpr int kTrainingTag = 7;
    static constexpr int kPublicTag = 8;
    static constexpr int kExpertTag = 9;
    static constexpr int kPointsNoticeTag = 18;
    static constexpr int kNextArrowTag = 110;
    static constexpr int kBackArrowTag = 111;
    static constexpr int kModeTag = 10;
    static constexpr int kHelpTag = 11;
    static constexpr int kUserTag = 12;
    static constexpr int kSettingsTag = 13;
    static constexpr int kStatsTag = 14;
    static constexpr int kModeLabelTag = 17;
    // Width of the mode pill not given to its label: the round icon on the left, the rounded end.
    static constexpr float kModeLabelInset = 130;
    static constexpr int kLoginPopupTag = 22;
    static constexpr int kResumePopupTag = 23;
    // Seconds the --autoplay demo waits on the menu before it starts a game.
    static constexpr float kAutoplayDelay = 1.0f;
    static constexpr int kIndicatorTag = 31;
    static constexpr int kRecordWaitTag = 32;  // the timer of a wait for the user's record
    static constexpr int kBusyVeilTag = 33;    // the veil over the menu while it is busy
    // How long a ranked game waits for the signed-in user's record before it gives up.
    static constexpr float kRecordWaitSeconds = 15;
    static constexpr int kDialogDepth = 2001;

    static engine::Scene* createScene();
    static MenuScene* create();
    bool init() override;
    // The first menu of a run offers the unfinished game found at launch (or, with --resume, takes
    // it up at once); with --autoplay a menu starts a training game by itself.
    void onEnter() override;
    void onExit() override;

    // Press handlers.
    void menuTrainCallback(engine::Ref* sender);
    void menuPublicCallback(engine::Ref* sender);
    void menuExpertCallback(engine::Ref* sender);
    void menuTrainModeCallback(engine::Ref* sender, bool open);
    void menuModeCallback(engine::Ref* sender);
    void menuHelpCallback(engine::Ref* sender);
    void menuUserCallback(engine::Ref* sender);
    void menuSettingsCallback(engine::Ref* sender);
    void menuStatsCallback(engine::Ref* sender);

    // Takes the stake of Game::gameMode and opens the table screen in that mode. A ranked game
    // first waits, behind the busy indicator, until the signed-in user's record has arrived, so
    // that its stake and result build on the stored record; it gives up with a log line when the
    // Java side says the record cannot come, or after kRecordWaitSeconds.
    void gotoGame() override;
    void onUserRecord() override;
    [[nodiscard]] bool isWaitingForRecord() const { return waitingForRecord_; }
    // Registers this menu with the bridge and asks the Java side to sign in: 2 Google, 3 the
    // unused third kind, anything else Facebook.
    void login(int kind) override;
    void showLoginPopup() override;
    void showHelp() override;
    void showAccessibility() override;
    void showResumePopup();
    void showAuthFailPopup(int code) override;
    // The busy indicator while the user's picture downloads (the menu is disabled meanwhile).
    void showProgress(bool on) override;
    void setEnabled(bool on) override;

    // Signed in with more than 99 points.
    [[nodiscard]] static bool isExpertUnlocked();
    [[nodiscard]] bool isTrainingPanelOpen() const { return trainingPanelOpen_; }
    [[nodiscard]] TrainModeMenu* getTrainModeMenu() const { return trainModeMenu_.get(); }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // The items and labels of the layout, for the dialogs and for tests; null when missing.
    [[nodiscard]] engine::Sprite* getButtonPanel() const { return panel_; }
    [[nodiscard]] engine::MenuItemImage* getGameButton(int tag) const;
    [[nodiscard]] engine::MenuItemImage* getArrow(int tag) const;
    [[nodiscard]] engine::Menu* getItemMenu(int tag) const;
    [[nodiscard]] engine::Label* getModeLabel() const;

  private:
    // Shrinks the mode label to the pill's room for text when the mode's name is too long.
    void fitModeLabel();
    void showModeName(const std::string& name);
    // Starts a game in the given mode: the stake is taken at once for a signed-in user, otherwise
    // the sign-in dialog opens first.
    void startRankedGame(int gameMode);
    void addGameButton(const char* name, float x, int tag, void (MenuScene::*handler)(engine::Ref*));
    void addItemMenu(const char* normal, const char* pressed, engine::Vec2 position, bool fromLeft, int tag,
                     void (MenuScene::*handler)(engine::Ref*));
    void addArrow(const char* normal, const char* pressed, bool atLeft, int tag, bool open);
    void applyExpertLock();
    void waitForRecord();
    void stopWaitingForRecord();
    // Shows the indicator and disables the menu while a picture downloads or a record is awaited.
    void updateBusy();
    void openDialog(engine::Node* dialog, int tag = kNoTag);

    engine::Size visibleSize_;
    engine::Vec2 origin_;
    engine::Sprite* panel_ = nullptr;  // child; borrowed
    engine::Menu* arrowMenu_ = nullptr;
    bool trainingPanelOpen_ = false;
    bool enabled_ = true;
    bool pictureBusy_ = false;
    bool waitingForRecord_ = false;
    engine::RefPtr<TrainModeMenu> trainModeMenu_;
};
