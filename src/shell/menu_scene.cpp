/*
 * Lays out the main menu and turns taps into a started game, a sliding training picker or a dialog
 * on top. The game buttons set Game::gameMode and lead to gotoGame, which takes the stake and
 * fades to the table; ranked modes first pass a sign-in check and may wait for the player's
 * record. A dialog is opened by disabling the menu, handing the dialog a pointer back to it and
 * adding it as a child, and its closing enables the menu again. Firebase::menuScene points here
 * while an answer is expected, so onExit clears it.
 */
#include "shell/menu_scene.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/gfx/call_func.h"
#include "engine/gfx/delay_time.h"
#include "engine/gfx/director.h"
#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/move_to.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sequence.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/touch_listener.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/launch_options.h"
#include "shell/accessibility_popup.h"
#include "shell/auth_fail_popup.h"
#include "shell/circular_indicator.h"
#include "shell/help_scene.h"
#include "shell/login_popup.h"
#include "shell/resume_offer.h"
#include "shell/resume_popup.h"
#include "shell/settings_popup.h"
#include "shell/stats_scene.h"
#include "shell/train_mode_menu.h"
#include "shell/user_scene.h"
#include "table/game_scene.h"
#include "table/screen_transition.h"

namespace {
// The game panel and the picker share both times so that they move in step; a slide ends 0.05 +
// 0.3 = 0.35 s after the tap.
constexpr float kSlideDelay = 0.05f;
constexpr float kSlideTime = 0.3f;
}  // namespace

engine::Scene* MenuScene::createScene() {
    return ScreenTransition::sceneWith(MenuScene::create());
}

MenuScene* MenuScene::create() {
    return engine::createObject<MenuScene>();
}

// The order of the steps matters. panel_ must exist before the game buttons that go into it, the
// expert button before the notice placed above it, arrowMenu_ before the arrows, and the mode item
// before its label. The expert lock comes last because it finds the button and the notice by tag.
bool MenuScene::init() {
    if (!Layer::init()) return false;
    auto& director = engine::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    const float ox = origin_.x;
    const float oy = origin_.y;

    if (auto* background = engine::Sprite::create("bg_main.png")) {
        const engine::Size size = background->getContentSize();
        // Each axis gets its own factor, so the picture fills 1280 by 800 whatever its size: 640
        // by 400 is scaled by 2 and 2, 1280 by 400 by 1 and 2.
        background->setScale(1280.0f / size.width, 800.0f / size.height);
        background->setPosition(ox + w / 2, oy + h / 2);
        addChild(background, 0);
    }

    // An empty sprite as large as the window carries the three game buttons and the points notice,
    // so a single move slides them all.
    panel_ = engine::Sprite::create();
    panel_->setContentSize(visibleSize_);
    panel_->setPosition(ox + w / 2, oy + h / 2);
    addChild(panel_, 1, kPanelTag);
    addGameButton("training", ox + w / 4, kTrainingTag, &MenuScene::menuTrainCallback);
    addGameButton("public", ox + w / 2, kPublicTag, &MenuScene::menuPublicCallback);
    addGameButton("expert", ox + 3 * w / 4, kExpertTag, &MenuScene::menuExpertCallback);
    if (auto* notice = engine::Label::createWithTTF(getString4Key("more_than_100p"), getFont(0), 20)) {
        // A light amber: red on the felt reads at about 2 : 1, this at better than 4.5 : 1.
        notice->setTextColor(engine::Color4B(255, 228, 150, 255));
        const engine::MenuItemImage* expert = getGameButton(kExpertTag);
        // Without the expert picture there is no button to measure from, and the notice takes the
        // place the button would have had.
        const engine::Vec2 expertAt =
            expert ? expert->getPosition() : engine::Vec2(ox + 3 * w / 4, oy + h / 2);
        notice->setPosition(expertAt.x, expertAt.y + 170);
        panel_->addChild(notice, 3, kPointsNoticeTag);
    }

    arrowMenu_ = engine::Menu::create();
    addChild(arrowMenu_, 2);
    addArrow("Buttons/back.png", "Buttons/back_p.png", true, kBackArrowTag, false);
    addArrow("Buttons/next.png", "Buttons/next_p.png", false, kNextArrowTag, true);
    // The menu opens with the game buttons in view, so only the arrow that brings in the picker
    // shows. menuTrainModeCallback swaps the two.
    if (auto* back = getArrow(kBackArrowTag)) back->setVisible(false);

    addItemMenu("Buttons/mode.png", "Buttons/mode_s.png", {ox + w / 8, oy + h}, true, kModeTag,
                &MenuScene::menuModeCallback);
    addItemMenu("Buttons/help.png", "Buttons/help_s.png", {ox + 7 * w / 8, oy + h}, false, kHelpTag,
                &MenuScene::menuHelpCallback);
    addItemMenu("Buttons/user.png", "Buttons/user.png", {ox + w / 8, oy}, true, kUserTag,
                &MenuScene::menuUserCallback);
    addItemMenu("Buttons/settings.png", "Buttons/settings_s.png", {ox + 7 * w / 8, oy}, false, kSettingsTag,
                &MenuScene::menuSettingsCallback);
    // The statistics, between the profile and the settings on the bottom row.
    if (auto* stats =
            engine::MenuItemImage::create("Buttons/stats.png", "Buttons/stats_s.png",
                                          [this](engine::Ref* sender) { menuStatsCallback(sender); })) {
        stats->setPosition(ox + w / 2, oy + stats->getContentSize().height / 2 + 80);
        auto* menu = engine::Menu::create();
        menu->addItem(stats, 0, kStatsTag);
        addChild(menu, 2, kStatsTag);
    }

    // addItemMenu adds a menu only together with its item, so front() has something to return
    // here. When the picture is missing there is no menu, and the label is skipped as well.
    if (const auto* mode = getItemMenu(kModeTag)) {
        const engine::Size item = mode->getChildren().front()->getContentSize();
        if (auto* label = engine::Label::createWithTTF(AppService::getMode(false), getFont(0), 45)) {
            // The label belongs to the scene and not to the item, so its place repeats
            // addItemMenu's sums with other offsets: it lands 50 right of the item's centre and 20
            // below it. The help label further down mirrors this, 50 to the left. Change the
            // offsets in both places together.
            label->setPosition(ox + w / 8 + item.width / 2, oy + h - item.height / 2 - 60);
            addChild(label, 2, kModeLabelTag);
            fitModeLabel();
        }
    }
    if (const auto* help = getItemMenu(kHelpTag)) {
        const engine::Size item = help->getChildren().front()->getContentSize();
        if (auto* label = engine::Label::createWithTTF(getString4Key("help"), getFont(0), 45)) {
            label->setPosition(ox + 7 * w / 8 - item.width / 2, oy + h - item.height / 2 - 60);
            addChild(label, 2);
        }
    }

    engine::KeyListener keys;
    keys.onKeyReleased = [](engine::KeyCode key) {
        if (key != engine::KeyCode::Back) return;
        // Cleared before the director ends, so that a late answer does not find a menu on its way
        // out.
        Firebase::menuScene = nullptr;
        engine::Director::instance().end();
    };
    // F1 the help page, Ctrl+N a new training game of the mode shown (heard only while no dialog
    // is open: the menu is paused under one).
    keys.onKeyPressed = [this](engine::KeyCode key) {
        const engine::KeyModifiers modifiers = engine::Director::instance().keyModifiers();
        if (key == engine::KeyCode::F1) menuHelpCallback(this);
        if (key == engine::KeyCode::N && modifiers.ctrl) menuTrainCallback(this);
    };
    addKeyListener(keys);

    applyExpertLock();
    return true;
}

// An unfinished game comes before autoplay. With a launch option set it is resumed without asking,
// otherwise the player is asked, and both paths return so that no second game starts. If resuming
// yields no table, control falls through: autoplay then starts a new training game, and without it
// the plain menu stays.
void MenuScene::onEnter() {
    Layer::onEnter();
    if (ResumeOffer::pending()) {
        if (LaunchOptions::resume || LaunchOptions::autoplay) {
            engine::Scene* table = ResumeOffer::resume();
            if (table) {
                ScreenTransition::fadeTo(table);
                return;
            }
        } else {
            showResumePopup();
            return;
        }
    }
    if (LaunchOptions::autoplay) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kAutoplayDelay),
                                           engine::CallFunc::create([this] { menuTrainCallback(nullptr); })));
    }
}

void MenuScene::onExit() {
    // Compared first, because another menu may have registered itself by now and must keep its
    // place.
    if (Firebase::menuScene == this) Firebase::menuScene = nullptr;
    if (trainModeMenu_) {
        // The picker is also a child of the scene and may outlive the reference held here, so it
        // has to forget the menu before that reference is dropped.
        trainModeMenu_->setMenu(nullptr);
        trainModeMenu_.reset();
    }
    Layer::onExit();
}

// Builds the picture names from the button's name and the language code: "training" with "en"
// gives Buttons/training_en.png, Buttons/training_s_en.png when pressed and
// Buttons/training_d_en.png when disabled. A missing picture leaves the button out, which is why
// users of getGameButton test for null.
void MenuScene::addGameButton(const char* name, float x, int tag, void (MenuScene::*handler)(engine::Ref*)) {
    const char* language = LanguageManager::getCurrentLanguageCode();
    // The pressed and disabled names need 15 fixed characters and the final zero, which leaves 16
    // for name and language code together. snprintf cuts off anything longer.
    char normal[32];
    char pressed[32];
    char disabled[32];
    std::snprintf(normal, sizeof normal, "Buttons/%s_%s.png", name, language);
    std::snprintf(pressed, sizeof pressed, "Buttons/%s_s_%s.png", name, language);
    std::snprintf(disabled, sizeof disabled, "Buttons/%s_d_%s.png", name, language);
    auto* item = engine::MenuItemImage::create(
        normal, pressed, disabled, [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
    if (!item) return;
    item->setPosition(x, origin_.y + visibleSize_.height / 2);
    auto* menu = engine::Menu::create();
    // The item and the menu around it carry the same tag; getGameButton relies on this for its two
    // lookups.
    menu->addItem(item, 0, tag);
    panel_->addChild(menu, 2, tag);
}

// Places an item by a point on the window's top or bottom edge. An item of 300 by 200 at (160,
// 800), growing from the left, is centred at 160 + 150 - 50 = 260 and 800 - 100 - 40 = 660. At
// (1120, 0), growing from the right, it is centred at 1120 - 150 + 50 = 1020 and 0 + 100 + 80 =
// 180.
void MenuScene::addItemMenu(const char* normal, const char* pressed, engine::Vec2 corner, bool fromLeft,
                            int tag, void (MenuScene::*handler)(engine::Ref*)) {
    auto* item = engine::MenuItemImage::create(
        normal, pressed, [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
    if (!item) return;
    const engine::Size own = item->getContentSize();
    const float x = fromLeft ? corner.x + own.width / 2 - 50 : corner.x - own.width / 2 + 50;
    // The corner's height alone tells the rows apart: anything above the window's bottom edge
    // counts as the top row.
    const bool atTop = corner.y > origin_.y;
    const float y = atTop ? corner.y - own.height / 2 - 40 : corner.y + own.height / 2 + 80;
    item->setPosition(x, y);
    auto* menu = engine::Menu::create();
    menu->addItem(item, 0, tag);
    addChild(menu, 2, tag);
}

// Both arrows share one handler, and the captured flag tells it which way to slide. In a window
// 1280 wide an arrow 80 wide is centred at 60 on the left or 1220 on the right.
void MenuScene::addArrow(const char* normal, const char* pressed, bool atLeft, int tag, bool open) {
    auto* item = engine::MenuItemImage::create(
        normal, pressed, [this, open](engine::Ref* sender) { menuTrainModeCallback(sender, open); });
    if (!item) return;
    const float ownWidth = item->getContentSize().width;
    const float x =
        atLeft ? origin_.x + ownWidth / 2 + 20 : origin_.x + visibleSize_.width - ownWidth / 2 - 20;
    item->setPosition(x, origin_.y + visibleSize_.height / 2);
    arrowMenu_->addItem(item, 0, tag);
}

// The first lookup finds the menu inside the panel, the second the item inside that menu. Null
// when either is absent.
engine::MenuItemImage* MenuScene::getGameButton(int tag) const {
    const auto* menu = panel_ ? panel_->getChildByTag(tag) : nullptr;
    return menu ? menu->getChildByTag<engine::MenuItemImage>(tag) : nullptr;
}

engine::MenuItemImage* MenuScene::getArrow(int tag) const {
    return arrowMenu_ ? arrowMenu_->getChildByTag<engine::MenuItemImage>(tag) : nullptr;
}

engine::Menu* MenuScene::getItemMenu(int tag) const {
    return getChildByTag<engine::Menu>(tag);
}

void MenuScene::fitModeLabel() {
    engine::Label* label = getModeLabel();
    const auto* mode = getItemMenu(kModeTag);
    if (!label || !mode || mode->getChildren().empty()) return;
    // The text sits right of the pill's round icon and stops short of its rounded end: the
    // longest mode names ("Complex, partners") shrink to that room instead of running past it.
    const float room = mode->getChildren().front()->getContentSize().width - kModeLabelInset;
    const float width = label->getContentSize().width;
    // A name 300 wide in a room of 240 is scaled to 0.8. A name that fits gets 1 again, which
    // undoes the shrinking left by a longer one, and the test for a positive width keeps an empty
    // text out of the division.
    label->setScale(width > room && width > 0 ? room / width : 1.0f);
}

void MenuScene::showModeName(const std::string& name) {
    engine::Label* label = getModeLabel();
    if (!label) return;
    // The language may have changed under the menu since the label was made: the name takes the
    // face of the language it is written in, or its letters would draw as nothing.
    label->setFont(getFont(0), label->getFontSize());
    label->setString(name);
    // Fitted last, because both the font and the text change the width that is measured.
    fitModeLabel();
}

engine::Label* MenuScene::getModeLabel() const {
    return getChildByTag<engine::Label>(kModeLabelTag);
}

// The limit is inclusive at 100: 99 points keep the expert table locked, 100 open it.
bool MenuScene::isExpertUnlocked() {
    return Firebase::isLogined() && Game::points > 99;
}

// Runs from setEnabled and again when a record arrives, as either can change the outcome. The
// button also needs enabled_, so points that arrive while a dialog is open do not wake it under
// that dialog. The notice follows the lock alone.
void MenuScene::applyExpertLock() {
    const bool unlocked = isExpertUnlocked();
    if (auto* expert = getGameButton(kExpertTag)) expert->setEnabled(enabled_ && unlocked);
    if (auto* notice = panel_ ? panel_->getChildByTag(kPointsNoticeTag) : nullptr)
        notice->setVisible(!unlocked);
}

void MenuScene::setEnabled(bool on) {
    // Stored before anything else, since applyExpertLock below reads it.
    enabled_ = on;
    if (on) {
        resume();
    } else {
        pause();
    }
    // The game buttons sit inside panel_, out of reach of the loop over the item menus, so they
    // are switched one by one.
    if (auto* training = getGameButton(kTrainingTag)) training->setEnabled(on);
    if (auto* publicButton = getGameButton(kPublicTag)) publicButton->setEnabled(on);
    applyExpertLock();
    // Relies on the corner menus and the statistics having tags between kModeTag and kStatsTag. A
    // menu tagged outside this range would keep taking taps under a dialog.
    for (int tag = kModeTag; tag <= kStatsTag; ++tag) {
        if (auto* menu = getItemMenu(tag)) menu->setEnabled(on);
    }
    // The arrows would slide the picker under an open dialog.
    if (arrowMenu_) arrowMenu_->setEnabled(on);
    if (trainModeMenu_) trainModeMenu_->setEnabled(on);
}

// Callers disable the menu before they build the dialog, so a null dialog must enable it again
// here, or nothing would be left to do so. On success that is the task of the dialog as it closes.
void MenuScene::openDialog(engine::Node* dialog, int tag) {
    if (!dialog) {
        ENGINE_LOG_ERROR("MenuScene: a dialog could not be built; the menu stays enabled");
        setEnabled(true);
        return;
    }
    dialog->setPosition(0, 0);
    addChild(dialog, kDialogDepth, tag);
}

// --- press handlers --------------------------------------------------------------------------------

void MenuScene::menuTrainCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // Mode 0 passes gotoGame's record check, so a training game starts without signing in.
    Game::gameMode = 0;
    Game::setTrainingMode(0);
    gotoGame();
}

void MenuScene::menuPublicCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    startRankedGame(10);
}

void MenuScene::menuExpertCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    startRankedGame(20);
}

// Three outcomes are possible. Signed in with the record arrived, the game starts; signed in with
// the record awaited, gotoGame waits for it; signed out or with the record missing, the sign-in
// dialog opens. The mode is stored before the check, so it is still set when a wait ends and
// gotoGame runs again.
void MenuScene::startRankedGame(int gameMode) {
    Game::gameMode = gameMode;
    // Signed in, with the record there or on its way. When the Java side said it cannot send the
    // record, signing in again is what brings it.
    if (Firebase::isLogined() && Game::recordState != Game::RecordState::Missing) {
        gotoGame();
        return;
    }
    setEnabled(false);
    showLoginPopup();
}

// Slides the game buttons and the training picker past each other. In a window 1280 wide at origin
// 0, opening moves the panel's centre from 640 to -640 and the picker's from 1280 to 640. Closing
// brings the panel back to 640 and sends the picker to 1920.
void MenuScene::menuTrainModeCallback(engine::Ref*, bool open) {
    playEffect("sounds/button.mp3");
    trainingPanelOpen_ = open;
    showModeName(AppService::getMode(open));
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    const engine::Vec2 centre = origin_ + engine::Vec2(w / 2, h / 2);

    // A slide that has not finished yet gives way to the new one.
    panel_->stopAllActions();
    if (open) {
        // A picker still held from an earlier opening is taken out first, so that two never lie on
        // top of each other.
        if (trainModeMenu_) {
            trainModeMenu_->stopAllActions();
            trainModeMenu_->removeFromParent();
            trainModeMenu_->setMenu(nullptr);
        }
        trainModeMenu_.reset(TrainModeMenu::create());
        if (trainModeMenu_) {
            trainModeMenu_->setMenu(this);
            trainModeMenu_->setPosition(origin_.x + w, origin_.y + h / 2);  // its centre
            addChild(trainModeMenu_.get(), 3);
            trainModeMenu_->runAction(engine::Sequence::create(engine::DelayTime::create(kSlideDelay),
                                                               engine::MoveTo::create(kSlideTime, centre)));
        }
        panel_->runAction(
            engine::Sequence::create(engine::DelayTime::create(kSlideDelay),
                                     engine::MoveTo::create(kSlideTime, {origin_.x - w / 2, centre.y})));
    } else {
        panel_->runAction(engine::Sequence::create(engine::DelayTime::create(kSlideDelay),
                                                   engine::MoveTo::create(kSlideTime, centre)));
        if (trainModeMenu_) {
            TrainModeMenu* picker = trainModeMenu_.get();
            picker->stopAllActions();
            // Cut off before the slide starts, so that a tap on the departing picker has no menu
            // to act on.
            picker->setMenu(nullptr);
            picker->runAction(engine::Sequence::create(
                engine::DelayTime::create(kSlideDelay),
                engine::MoveTo::create(kSlideTime, {origin_.x + 3 * w / 2, centre.y}),
                engine::CallFunc::create([](engine::Node* node) { node->removeFromParent(); })));
            // The scene still holds the picker as its child until the last action removes it.
            // Letting go now means that opening again during the slide builds a new picker while
            // the old one finishes on its own.
            trainModeMenu_.reset();
        }
    }
    if (auto* next = getArrow(kNextArrowTag)) next->setVisible(!open);
    if (auto* back = getArrow(kBackArrowTag)) back->setVisible(open);
}

void MenuScene::menuModeCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // Both calls get the same flag, so the name shown belongs to the panel whose mode was just
    // changed.
    AppService::setNextMode(trainingPanelOpen_);
    showModeName(AppService::getMode(trainingPanelOpen_));
}

void MenuScene::menuHelpCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    showHelp();
}

void MenuScene::menuUserCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // Signed out there is no profile to show, and the tap only makes its sound.
    if (!Firebase::isLogined()) return;
    ScreenTransition::fadeTo(UserScene::createScene());
}

void MenuScene::menuStatsCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // A second tap during the fade would otherwise build another statistics screen. The function
    // passed below makes a fresh menu for the way back, as this one is left behind.
    if (engine::Director::instance().isSceneChangePending()) return;
    ScreenTransition::fadeTo(StatsScene::createScene([] { return MenuScene::createScene(); }));
}

void MenuScene::menuSettingsCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    setEnabled(false);
    auto* popup = SettingsPopup::create();
    if (popup) popup->setMenu(this);
    openDialog(popup);
}

// --- operations of the dialogs and the bridge --------------------------------------------------------

void MenuScene::gotoGame() {
    // A ranked game needs the player's record. Without it this call only starts the wait, and
    // onUserRecord calls gotoGame again once the record is in.
    if (Game::gameMode != 0 && Game::recordState != Game::RecordState::Arrived) {
        waitForRecord();
        return;
    }
    // Taken after the record check, so the call that merely starts a wait costs the player
    // nothing.
    Game::takeStake();
    engine::Scene* table = GameScene::createScene(Game::gameMode);
    if (!table) {
        ENGINE_LOG_ERROR("MenuScene: the table screen could not be built; the menu stays");
        return;
    }
    ScreenTransition::fadeTo(table);
}

void MenuScene::login(int kind) {
    // Registered before the sign-in starts, so that its answer finds this menu.
    Firebase::menuScene = this;
    switch (kind) {
        case 2:
            Firebase::loginWithGP();
            break;
        case 3:
            Firebase::loginWithAS();
            break;
        default:
            Firebase::loginWithFB();
            break;
    }
}

void MenuScene::showLoginPopup() {
    // Repeats what startRankedGame has already done, for callers that come here with the menu
    // still enabled.
    setEnabled(false);
    auto* popup = LoginPopup::create();
    if (popup) popup->setMenu(this);
    openDialog(popup, kLoginPopupTag);
}

void MenuScene::showResumePopup() {
    setEnabled(false);
    auto* popup = ResumePopup::create();
    if (popup) popup->setMenu(this);
    openDialog(popup, kResumePopupTag);
}

void MenuScene::showHelp() {
    setEnabled(false);
    auto* help = HelpScene::create();
    if (help) help->setMenu(this);
    openDialog(help);
}

void MenuScene::showAccessibility() {
    setEnabled(false);
    auto* popup = AccessibilityPopup::create();
    if (popup) popup->setMenu(this);
    openDialog(popup);
}

void MenuScene::showAuthFailPopup(int code) {
    // Must come before the menu is disabled: ending a wait runs updateBusy, which enables the menu
    // when no picture is loading. The other way round, the menu would take taps under the dialog.
    stopWaitingForRecord();
    setEnabled(false);
    auto* popup = AuthFailPopup::create();
    if (popup) popup->setMenu(this);
    openDialog(popup);
    if (popup) popup->setMessage(code);
}

void MenuScene::showProgress(bool on) {
    pictureBusy_ = on;
    updateBusy();
}

void MenuScene::waitForRecord() {
    // One wait at a time: a repeated call adds no second timer and does not lengthen the first.
    if (waitingForRecord_) return;
    ENGINE_LOG_INFO("MenuScene: the ranked game waits for the player's record");
    // Registered for the answer, as during a sign-in.
    Firebase::menuScene = this;
    waitingForRecord_ = true;
    // The timer lives on a child of its own: the disabled menu's own timers are paused.
    auto* timer = engine::Node::create();
    addChild(timer, 0, kRecordWaitTag);
    timer->scheduleOnce(
        [this](float) {
            ENGINE_LOG_WARN("MenuScene: the player's record did not arrive; no ranked game is started");
            // Only a record still awaited is given up. Once it is Missing, the next tap on a
            // ranked game leads to the sign-in dialog instead of another wait.
            if (Game::recordState == Game::RecordState::Awaited)
                Game::recordState = Game::RecordState::Missing;
            // Removes the node that carries this very timer, so keep it the last step.
            stopWaitingForRecord();
        },
        kRecordWaitSeconds, "record wait");
    updateBusy();
}

void MenuScene::stopWaitingForRecord() {
    // Lets callers skip the check for a wait, and keeps updateBusy from enabling a menu that a
    // dialog has disabled.
    if (!waitingForRecord_) return;
    waitingForRecord_ = false;
    removeChildByTag(kRecordWaitTag);
    updateBusy();
}

// Game::recordState has to be Arrived before this is called, because gotoGame tests it again and
// would otherwise start a new wait. The lock is refreshed even when nobody waits, as the points
// may have changed.
void MenuScene::onUserRecord() {
    applyExpertLock();
    if (!waitingForRecord_) return;
    stopWaitingForRecord();
    gotoGame();
}

void MenuScene::updateBusy() {
    // Two independent reasons keep the menu busy, and both must end. If the picture finishes while
    // the record is still awaited, the veil and the wheel stay.
    const bool busy = pictureBusy_ || waitingForRecord_;
    setEnabled(!busy);
    if (!busy) {
        removeChildByTag(kIndicatorTag);
        removeChildByTag(kBusyVeilTag);
        return;
    }
    // The wheel is already turning for the other reason, so no second set is added.
    if (getChildByTag(kIndicatorTag)) return;
    // A veil over the whole menu under the wheel: the screen shows that it waits, and no tap reaches
    // it meanwhile.
    auto& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    if (auto* veil =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), visible.width, visible.height)) {
        veil->setPosition(director.getVisibleOrigin());
        engine::TouchListener guard;
        guard.swallowTouches = true;
        guard.onTouchBegan = [](const engine::Touch&) { return true; };
        // The guard belongs to the veil, because listeners on the menu itself are paused while it
        // is disabled.
        veil->addTouchListener(guard);
        addChild(veil, kDialogDepth, kBusyVeilTag);
    }
    auto* indicator = CircularIndicator::create();
    if (!indicator) return;
    // Shares the veil's depth, so it is added after the veil to lie above it.
    addChild(indicator, kDialogDepth, kIndicatorTag);
    indicator->startAnimating();
}
