/*
 * Shows a running game and carries the user's actions to its controller. A scheduled tick steps
 * the controller, which answers through the on... methods; these move the seat views, open dialogs
 * and open or close the user's hand. A card on its way passes through placePlayedCard() and, on
 * landing, onPlayed(), which reports it back. The card views are built once and found by card
 * index from then on. Dialogs stop the tick through setEnabled(false) and start it again when they
 * give the table back, while leaving for good goes through stopForGood().
 */
#include "table/game_scene.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "ai/strong/hint_reason.h"
#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/call_func.h"
#include "engine/gfx/delay_time.h"
#include "engine/gfx/director.h"
#include "engine/gfx/draw_node.h"
#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/move_by.h"
#include "engine/gfx/move_to.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sequence.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/touch_listener.h"
#include "flow/background_thinker.h"
#include "flow/computer_user.h"
#include "flow/game_controller.h"
#include "flow/game_result.h"
#include "model/hand.h"
#include "model/player.h"
#include "record/record_player.h"
#include "record/table_snapshot.h"
#include "services/accessibility_settings.h"
#include "services/app_game_services.h"
#include "services/app_service.h"
#include "services/computer_level_setting.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/game_journal.h"
#include "services/language_manager.h"
#include "services/launch_options.h"
#include "services/number_text.h"
#include "services/recording_service.h"
#include "services/statistics.h"
#include "stats/stats_counter.h"
#include "table/bid_scene.h"
#include "table/card_pictures.h"
#include "table/card_sprite.h"
#include "table/close_popup.h"
#include "table/deck_sprite.h"
#include "table/duplicate_scene.h"
#include "table/player_object.h"
#include "table/replay_scene.h"
#include "table/result_popup.h"
#include "table/result_scene.h"
#include "table/rounded_shape.h"
#include "table/scene_routes.h"
#include "table/screen_transition.h"
#include "table/settings_layer.h"
#include "table/table_banner.h"

namespace {

// By seat: the user's seat is drawn over the three computer seats.
constexpr std::array<int, kSeatCount> kSeatZ = {110, 102, 103, 104};
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDelay = 0.05f;
constexpr float kClearSeconds = 0.5f;

bool inSeatRange(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

// Under --autoplay: how long the score sheet and the end-of-game popup stay before the game goes on.
constexpr float kAutoplaySheetSeconds = 2.0f;
constexpr float kAutoplayPopupSeconds = 3.0f;

// The game line of a new game on this table: the app's settings of the moment.
RecordSetup newGameSetup(int mode) {
    RecordSetup setup;
    setup.complex = AppService::isComplex();
    setup.partner = AppService::isPartner();
    setup.training = isNormalMode() ? getTrainingMode() : 0;
    setup.user = LaunchOptions::autoplay ? "autoplay" : "human";
    // One bit per seat: 0b1110 marks seats 1 to 3 as strong and leaves out seat 0, the user's.
    setup.strongSeats = ComputerLevelSetting::levelForGame(mode) == LevelKind::Strong ? 0b1110 : 0;
    setup.stake = mode;
    setup.hasMode = true;
    return setup;
}

}  // namespace

// --- creation -------------------------------------------------------------------------------------

engine::Scene* GameScene::createScene(int mode) {
    auto* screen = engine::createObject<GameScene>(mode);
    if (!screen) {
        ENGINE_LOG_ERROR("GameScene::createScene: the table screen cannot be built");
        return nullptr;
    }
    return ScreenTransition::sceneWith(screen);
}

engine::Scene* GameScene::createResumedScene(const GameRecord& record) {
    // The game goes on as it was set up, whatever the menus say now.
    Game::gameMode = record.setup.stake;
    // Only a game with stake 0 carries a training mode; for a ranked one it is set to 0, whatever
    // the record holds. These settings must be in place before the screen is made, because its
    // constructor and its scoreboard read them.
    Game::setTrainingMode(record.setup.stake == 0 ? record.setup.training : 0);
    AppService::setPartner(record.setup.partner);
    AppService::setComplex(record.setup.complex);
    // Packs the two choices into one number: 0 is plain, 1 partners, 2 complex, and 3 complex with
    // partners.
    AppService::mode = (record.setup.complex ? 2 : 0) + (record.setup.partner ? 1 : 0);
    auto* screen = engine::createObject<GameScene>(record.setup.stake, record);
    if (!screen) {
        ENGINE_LOG_ERROR("GameScene::createResumedScene: the saved game cannot be taken up again");
        return nullptr;
    }
    return ScreenTransition::sceneWith(screen);
}

GameScene::GameScene(int mode) : gameMode(mode), gameController(GameController::create()) {
    // Without a controller the journal and the counter are not made either; init() then refuses
    // the screen, so later code can count on a controller.
    if (!gameController) return;
    gameController->setServices(&AppGameServices::instance());
    gameController->setPlayMode(AppService::isPartner(), AppService::isComplex());
    // The strong seats think on a worker thread: the tick only picks their answers up.
    const LevelKind level = ComputerLevelSetting::levelForGame(mode);
    for (int seat = 1; seat < kSeatCount; ++seat) gameController->setSeatLevel(seat, level);
    if (level == LevelKind::Strong) {
        strongThinker = std::make_unique<BackgroundThinker>();
        gameController->setThinker(strongThinker.get());
    }
    journal = std::make_unique<GameJournal>(newGameSetup(mode));
    statsCounter = std::make_unique<StatsCounter>(StatsCounter::Setup{
        .stake = mode,
        .training = isNormalMode() ? getTrainingMode() : 0,
        .partner = AppService::isPartner(),
        .complex = AppService::isComplex(),
    });
    Statistics::gameStarting();
    // The controller knows a single receiver, gameEvents, which passes events on to both the
    // journal and the statistics counter.
    gameEvents.add(journal->listener());
    gameEvents.add(statsCounter.get());
    gameController->setEvents(&gameEvents);
}

// Starts as a new game would and then swaps the journal for one that carries the saved game's own
// setup. The old listener is removed first, because the assignment destroys the journal it belongs
// to. The counter is taken out and added again so that the journal keeps its place ahead of it.
GameScene::GameScene(int mode, const GameRecord& record) : GameScene(mode) {
    resumed = record;
    if (!gameController) return;
    gameEvents.remove(journal->listener());
    gameEvents.remove(statsCounter.get());
    journal = std::make_unique<GameJournal>(record.setup);
    gameEvents.add(journal->listener());
    gameEvents.add(statsCounter.get());
}

GameScene::~GameScene() {
    // This body runs before the members are destroyed, so the controller lets go of the thinker
    // and the screen while both still exist.
    if (gameController) gameController->setThinker(nullptr);
    if (gameController) gameController->setScreen(nullptr);
    // The next table may already have entered itself here, since undo and a new game build it
    // while this one is alive; only this screen's own entry is cleared.
    if (Firebase::gameScene == this) Firebase::gameScene = nullptr;
}

// The order matters. The banner measures the last-trick box and the scoreboard, so it is built
// after them; a resumed game is played back onto finished seats and cards; and the tick is
// scheduled last, so no step runs on a half-built table. Returning false makes the creating
// function give back no scene.
bool GameScene::init() {
    if (!engine::Layer::init()) return false;
    ENGINE_LOG_DEBUG("Call GameScene::init s");
    if (!gameController) {
        ENGINE_LOG_ERROR("GameScene::init: no game controller");
        return false;
    }

    engine::KeyListener keys;
    keys.onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) onBack();
        if (key == engine::KeyCode::H) menuHintCallback(nullptr);
        if (key == engine::KeyCode::F1) showHelp();
        if (key == engine::KeyCode::Z && engine::Director::instance().keyModifiers().ctrl) undoLastMove();
    };
    // Ctrl+N asks to leave this game, as the back key does; yes starts a new one.
    keys.onKeyPressed = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::N && engine::Director::instance().keyModifiers().ctrl)
            openLeaveConfirmation(true);
    };
    addKeyListener(keys);

    gameController->setScreen(this);
    Firebase::gameScene = this;

    const auto& director = engine::Director::instance();
    winSize = director.getWinSize();
    visibleOrigin = director.getVisibleOrigin();
    screenCentre = {visibleOrigin.x + winSize.width / 2, visibleOrigin.y + winSize.height / 2};
    cardHome = {screenCentre.x, screenCentre.y - 10};

    buildBackground();
    buildButtons();
    if (auto* table = engine::Sprite::create("game/bg_table.png")) {
        table->setPosition(screenCentre.x, screenCentre.y - 10);
        table->setVisible(false);
        addChild(table, 3, kTableTag);
    }
    buildLastRoundBox();
    buildScoreboard();
    buildSettingsSlide();
    buildDimOverlay();
    buildTurnPrompt();
    buildBanner();

    loadAllCards();
    if (cardViews.size() != kDeckSize) {
        // Every later step finds a card by its index; a game cannot run without all of them.
        ENGINE_LOG_ERROR("GameScene::init: only %zu of the 52 card views exist; no game is started",
                         cardViews.size());
        return false;
    }
    prepareGame();
    // A saved game that cannot be played back fails the whole screen, and the creating function
    // then reports it.
    if (resumed && !resumeGame()) return false;

    engine::TouchListener touch;
    touch.swallowTouches = true;
    touch.onTouchBegan = [this](const engine::Touch& t) { return onScreenTouchBegan(t); };
    addTouchListener(touch);

    // Half a second per speed level: mode 0 steps every 0.5 s, mode 1 every 1.0 s, mode 2 every
    // 1.5 s.
    stepInterval = static_cast<float>(AppService::speedMode + 1) * 0.5f;
    schedule(&GameScene::onStep, stepInterval);
    ENGINE_LOG_DEBUG("Call GameScene::init e");
    return true;
}

void GameScene::buildBackground() {
    auto* background = engine::Sprite::create("game/bg.png");
    if (!background) return;
    const engine::Size size = background->getContentSize();
    // Stretches the picture to 1280 by 800 whatever its own size; an empty size would mean a
    // division by zero.
    if (size.width > 0 && size.height > 0) background->setScale(1280 / size.width, 800 / size.height);
    background->setPosition(screenCentre);
    addChild(background, 0);
}

void GameScene::buildButtons() {
    // Left of the strip the closed slide shows at the right edge, so the strip covers neither.
    const float right = visibleOrigin.x + winSize.width - kSlideStrip;
    auto* settings =
        engine::MenuItemImage::create("Buttons/game_setting.png", "Buttons/game_setting_s.png",
                                      [this](engine::Ref* sender) { menuSettingsCallback(sender); });
    // Stays 0 when the settings button cannot be made; the home button then lines up by its own
    // width.
    float buttonWidth = 0;
    if (settings) {
        const engine::Size size = settings->getContentSize();
        buttonWidth = size.width;
        settings->setPosition(right - size.width / 2, screenCentre.y - size.height);
        auto* menu = engine::Menu::create(settings);
        menu->setPosition(0, 0);
        addChild(menu, 1800, kSettingsMenuTag);
    }
    auto* home = engine::MenuItemImage::create("Buttons/home.png", "Buttons/home_s.png",
                                               [this](engine::Ref* sender) { menuHomeCallback(sender); });
    if (home) {
        // Lined up with the settings button above it.
        if (buttonWidth == 0) buttonWidth = home->getContentSize().width;
        home->setPosition(right - buttonWidth / 2, screenCentre.y);
        auto* menu = engine::Menu::create(home);
        menu->setPosition(0, 0);
        addChild(menu, 2200, kHomeMenuTag);
    }
    if (gameMode == 0) {
        // Above the hint button: the user's own moves are taken back in training games only.
        if (auto* undo = engine::Button::create("Buttons/btn_red.png", "Buttons/btn_red_s.png")) {
            undo->setScale(0.55f);
            undo->setTitle(getString4Key("undo"), getFont(0), 60, engine::Color3B::white());
            // Both buttons use the same picture at scale 0.55, so this leaves a gap of 12 between
            // them: for a picture 100 high, undo stands 55 + 12 = 67 above the hint button.
            undo->setPosition(right - 150,
                              visibleOrigin.y + 160 + undo->getContentSize().height * 0.55f + 12);
            undo->addClickEventListener([this](engine::Ref* /*sender*/) {
                playEffect("sounds/button.mp3");
                undoLastMove();
            });
            addChild(undo, 1800, kUndoMenuTag);
        }
    }
    // Ends the method where hints are not allowed, so a button meant for every game has to be
    // added above this line.
    if (!ComputerLevelSetting::hintsAllowed(gameMode)) return;
    // Beside the user's seat, clear of the hand and of the slide at the right edge.
    if (auto* hint = engine::Button::create("Buttons/btn_red.png", "Buttons/btn_red_s.png")) {
        hint->setScale(0.55f);
        hint->setTitle(getString4Key("hint"), getFont(0), 60, engine::Color3B::white());
        hint->setPosition(right - 150, visibleOrigin.y + 160);
        hint->addClickEventListener([this](engine::Ref* sender) { menuHintCallback(sender); });
        addChild(hint, 1800, kHintMenuTag);
    }
}

// --- undo -----------------------------------------------------------------------------------------

std::optional<std::size_t> GameScene::undoableMove() const {
    // Walks back from the newest event to the user's last card in the current deal and returns its
    // index. For a deal line, a contract, the user's card and two computer cards, that is index 2.
    // Since i is unsigned, the loop counts from the size down to 1 and reads i - 1.
    if (gameMode != 0 || !journal) return std::nullopt;
    const std::vector<RecordEvent>& events = journal->record().events;
    for (std::size_t i = events.size(); i > 0; --i) {
        const RecordEvent& event = events[i - 1];
        // Not past the deal's first line, nor back over the end of a deal.
        if (event.kind == RecordEvent::Kind::Deal || event.kind == RecordEvent::Kind::Round) break;
        if (event.isUserCard()) return i - 1;
    }
    return std::nullopt;
}

bool GameScene::undoLastMove() {
    if (gameMode != 0) {
        ENGINE_LOG_WARN("GameScene: no undo in a ranked game");
        return false;
    }
    const std::optional<std::size_t> move = undoableMove();
    if (!move) {
        ENGINE_LOG_INFO("GameScene: no card of the user in this deal to take back");
        return false;
    }
    GameRecord before = journal->record();
    // Keeps the events before the user's card and drops that card with everything after it, so the
    // computer cards that followed are taken back too.
    before.events.resize(*move);
    // The new table plays the record back; this one stops first, so that nothing more of it is saved.
    GameEvents* events = gameController->getEvents();
    gameController->setEvents(nullptr);
    // The replacement is built while this table is still intact. If that fails, giving the events
    // back is enough for the game here to go on.
    engine::Scene* table = createResumedScene(before);
    if (!table) {
        gameController->setEvents(events);
        ENGINE_LOG_ERROR(
            "GameScene: the game before the user's last card cannot be rebuilt; nothing is undone");
        return false;
    }
    // From here the new table takes over: the tick is stopped, the controller is set idle and the
    // input is closed before the scenes change.
    unscheduleAllCallbacks();
    gameController->setState(GameController::Idle);
    setEnabled(false);
    engine::Director::instance().replaceScene(table);
    return true;
}

// --- hints ----------------------------------------------------------------------------------------

void GameScene::menuHintCallback(engine::Ref* /*sender*/) {
    // This only starts the request; onHintFrame() collects the answer. What is being asked follows
    // from the moment: a card when the controller waits for one, otherwise the kind of dialog that
    // is open.
    if (!ComputerLevelSetting::hintsAllowed(gameMode) || !gameController) return;
    engine::Node* dialog = getChildByTag(kDialogTag);
    if (gameController->awaitsUserCard()) {
        hintKind = DecisionKind::Card;
    } else if (dynamic_cast<BidScene*>(dialog)) {
        hintKind = DecisionKind::Contract;
    } else if (dynamic_cast<DuplicateScene*>(dialog)) {
        hintKind = DecisionKind::Doubling;
    } else {
        return;  // the user has nothing to decide
    }
    playEffect("sounds/button.mp3");
    // Made at the first request and separate from the thinker of the strong seats, so hints also
    // work in games where no seat plays at that level.
    if (!hintThinker) hintThinker = std::make_unique<BackgroundThinker>();
    hintAsked = true;
    // On a child of its own, which keeps running while a dialog pauses the screen.
    if (!hintPoller) {
        hintPoller = engine::Node::create();
        if (!hintPoller) return;
        addChild(hintPoller);
    }
    // An interval of 0 runs the check on every frame, until it is unscheduled under the same
    // "hint" key.
    hintPoller->schedule([this](float dt) { onHintFrame(dt); }, 0.0f, "hint");
}

void GameScene::onHintFrame(float /*dt*/) {
    engine::Node* dialog = getChildByTag(kDialogTag);
    // The user may play a card or close the dialog while the thinker is still at work. The
    // question is then gone, and an answer to it would mark the wrong thing.
    const bool stillAsked = hintKind == DecisionKind::Card ? gameController->awaitsUserCard()
                            : hintKind == DecisionKind::Contract
                                ? dynamic_cast<BidScene*>(dialog) != nullptr
                                : dynamic_cast<DuplicateScene*>(dialog) != nullptr;
    if (!hintAsked || !stillAsked) {
        clearHint();
        return;
    }
    // Seat 0 is the user: the advice is worked out from what that seat knows, for the kind of
    // decision asked about.
    const DealKnowledge knowledge = gameController->knowledgeFor(0, hintKind);
    // Empty until the thinker has finished; the next frame asks again.
    const std::optional<StrongChoice> choice = hintThinker->choiceFor(knowledge);
    if (!choice) return;
    hintAsked = false;
    if (hintPoller) hintPoller->unschedule("hint");
    // A gold bar along the top of what the strong level would choose, carried with it. A card view
    // draws its face centred on its origin; a button from its lower left corner.
    const auto mark = [](engine::Node* node, bool centred) {
        // A node that already has a bar keeps the one it has, so asking twice does not stack them.
        // A null node is accepted as well, which lets the callers pass on a button or card that
        // was not found.
        if (!node || node->getChildByTag(kHintMarkTag)) return;
        const engine::Size size = node->getContentSize();
        if (auto* bar = engine::LayerColor::create(engine::Color4B(240, 190, 40, 255), size.width, 14)) {
            const engine::Vec2 corner =
                centred ? engine::Vec2(-size.width / 2, -size.height / 2) : engine::Vec2(0, 0);
            // Puts the bar's top edge on the node's top edge. A centred card view 200 high has its
            // lower edge at -100, so the bar starts at -100 + 200 - 14 = 86 and ends at 100.
            bar->setPosition(corner.x, corner.y + size.height - 14);
            node->addChild(bar, 10, kHintMarkTag);
        }
    };
    if (hintKind == DecisionKind::Card) {
        PlayerObject* user = seats[0];
        // The choice numbers the cards suit by suit, 13 to each, with values starting at 2. Choice
        // 14 is suit number 1 with value 14 % 13 + 2 = 3. A negative choice also passes through
        // here, but the next statement turns it into slot -1.
        const Card card{get_suit(choice->choice / 13), choice->choice % 13 + 2};
        const int slot =
            user && choice->choice >= 0 ? gameController->getPlayer(0)->hand->getCardIndex(card) : -1;
        CardSprite* view = slot >= 0 ? user->getHandCard(slot) : nullptr;
        if (!view) return;
        // Kept so that clearHint() can find the marked card again.
        hintedSlot = slot;
        mark(view, true);
    } else if (auto* bid = dynamic_cast<BidScene*>(dialog)) {
        mark(bid->getContractButton(choice->choice), false);
    } else if (auto* doubling = dynamic_cast<DuplicateScene*>(dialog)) {
        // For doubling, the choice is a set of bits: 5 marks the cards of bits 1 and 4. Cards not
        // offered have no button, and mark() passes over them.
        for (int bit = 1; bit <= 16; bit <<= 1) {
            if ((choice->choice & bit) != 0) mark(doubling->getCardButton(bit), false);
        }
    }
    // A choice without a reason text still gets the plain hint word, so the label appears either
    // way.
    const char* reason = hintReasonKey(knowledge, *choice);
    if (auto* label = engine::Label::createWithTTF(reason ? getString4Key(reason) : getString4Key("hint"),
                                                   getFont(0), 30)) {
        label->setTextColor(engine::Color4B(255, 235, 150, 255));
        // Over the user's hand, or over an open dialog.
        label->setPosition(screenCentre.x, visibleOrigin.y + 250);
        addChild(label, kDialogZ + 100, kHintLabelTag);
    }
    // The label now exists, and refreshTurn() hides the turn prompt while it does.
    refreshTurn();
}

// Ends a hint at any stage: a request still being worked on, or one already shown. Only a hand
// card has its bar taken off here; the bars in a dialog are children of its buttons and go with
// them. The label is removed before the refresh, because the turn prompt stays hidden as long as
// the label is there.
void GameScene::clearHint() {
    hintAsked = false;
    if (hintPoller) hintPoller->unschedule("hint");
    if (hintedSlot >= 0 && seats[0]) {
        if (CardSprite* view = seats[0]->getHandCard(hintedSlot)) view->removeChildByTag(kHintMarkTag);
    }
    hintedSlot = -1;
    if (auto* label = getChildByTag(kHintLabelTag)) label->removeFromParent();
    refreshTurn();
}

// --- whose turn -----------------------------------------------------------------------------------

int GameScene::seatToPlay() const {
    if (!gameController) return -1;
    // A card in flight comes first: its seat stays current until the card lands, whatever the
    // controller says by then. With nobody to play the result is -1, which matches no seat and
    // turns every cue off.
    if (flyingSeat >= 0) return flyingSeat;
    if (gameController->awaitsUserCard()) return 0;
    if (gameController->getState() == GameController::PlayCard) return gameController->getTurn();
    return -1;
}

// Works out the cues and the prompt afresh from the current state, so it can be called after any
// change, and repeating it alters nothing. Code that changes the flying seat, the hint label or
// the controller's state should call it afterwards.
void GameScene::refreshTurn() {
    const int turn = seatToPlay();
    for (int s = 0; s < kSeatCount; ++s) {
        if (PlayerObject* view = seats[static_cast<std::size_t>(s)]) view->showCurrent(s == turn);
    }
    auto* prompt = getChildByTag(kYourTurnTag);
    if (!prompt) return;
    // Only while the user's card is asked for; a hint's own line takes its place.
    const bool show =
        turn == 0 && flyingSeat < 0 && gameController->awaitsUserCard() && !getChildByTag(kHintLabelTag);
    // The place is worked out only as the prompt goes from hidden to shown, so a new card size is
    // taken up the next time it appears.
    if (show && !prompt->isVisible()) {
        // Over the top of the fan, whatever size the cards are drawn at.
        const float scale = AccessibilitySettings::cardScale();
        const float cardHeight = (cardViews.empty() ? 0 : cardViews.front()->getContentSize().height) * scale;
        const float fanTop = cardHeight * (1 + PlayerObject::kLiftShare) - 20;
        prompt->setPosition(screenCentre.x,
                            visibleOrigin.y + fanTop + prompt->getContentSize().height / 2 + 14);
    }
    prompt->setVisible(show);
}

void GameScene::buildTurnPrompt() {
    auto* text = engine::Label::createWithTTF(getString4Key("your_turn"), getFont(1), 26);
    if (!text) return;
    // Leaves 22 units on each side of the text, more than the radius of 20 at the rounded ends.
    const float width = text->getContentSize().width + 44;
    constexpr float kHeight = 40;
    auto* plate = engine::DrawNode::create();
    // A dark pill with a gold edge, the colours of the turn cue.
    plate->drawSolidPolygon(roundedRectangle({0, 0, width, kHeight}, kHeight / 2),
                            engine::Color4B(255, 200, 40, 255));
    // The same shape drawn 3 units further in, with a radius smaller by the same 3 (17 instead of
    // 20), so the gold edge is equally wide along the sides and round the ends.
    plate->drawSolidPolygon(roundedRectangle({3, 3, width - 6, kHeight - 6}, kHeight / 2 - 3),
                            engine::Color4B(20, 28, 40, 255));
    plate->setContentSize({width, kHeight});
    // refreshTurn() places the plate by its centre.
    plate->setAnchorPoint({0.5f, 0.5f});
    text->setTextColor(engine::Color4B(255, 220, 110, 255));
    text->setPosition(width / 2, kHeight / 2);
    plate->addChild(text, 1);
    plate->setVisible(false);
    addChild(plate, 1900, kYourTurnTag);
}

// --- the banner -----------------------------------------------------------------------------------

void GameScene::buildBanner() {
    // Centred between the last-trick box and the scoreboard, along the top edge.
    float left = visibleOrigin.x;
    // The screen's edges stand in for a box or board that could not be made; the banner is then
    // just wider.
    float right = visibleOrigin.x + winSize.width;
    if (const engine::Node* box = getChildByTag(kLastRoundTag)) left = box->getBoundingBox().maxX();
    if (const engine::Node* board = getChildByTag(kScoreboardTag)) right = board->getBoundingBox().minX();
    constexpr float kMargin = 12;
    // With the box ending at 300 and the board starting at 900, the banner is 600 - 24 = 576 wide
    // and centred at 600.
    auto* banner = TableBanner::create(right - left - 2 * kMargin);
    if (!banner) return;
    banner->setPosition((left + right) / 2, visibleOrigin.y + winSize.height - TableBanner::kHeight / 2 - 10);
    addChild(banner, 5, kBannerTag);
}

// Four kingdoms of five contracts make 20 deals. In complex mode each kingdom has two, which makes
// 8, and a training mode other than 0 plays one deal per kingdom, 4 in all.
int GameScene::dealsInGame() const {
    constexpr int kKingdoms = 4;
    if (isNormalMode() && getTrainingMode() != 0) return kKingdoms;
    return kKingdoms * (gameController->isComplexMode() ? 2 : 5);
}

void GameScene::showBanner(BidType contract) {
    auto* banner = getChildByTag<TableBanner>(kBannerTag);
    if (!banner || !gameController) return;
    // The result counts the deals already scored, so the one being played is the next number: 1
    // while nothing is scored yet.
    const int deal = gameController->getGameResult()->getRoundCount() + 1;
    banner->show(contract, gameController->getKingdomOwner(), deal, dealsInGame());
}

// Kept apart from building the box because initLastCards() empties the box, header included, and
// has to put the header back.
void GameScene::addLastRoundHeader(float fontSize) {
    auto* box = getChildByTag(kLastRoundTag);
    if (!box) return;
    const engine::Size size = box->getContentSize();
    auto* header = engine::Label::createWithTTF(getString4Key("last_round"), getFont(3), fontSize);
    if (!header) return;
    header->setTextColor(engine::Color4B(0, 0, 0, 255));
    header->setPosition(size.width / 2, 19 * size.height / 24);
    box->addChild(header, 5);
}

void GameScene::buildLastRoundBox() {
    auto* box = engine::Sprite::create("game/last_round.png");
    if (!box) return;
    box->setPosition(visibleOrigin.x + winSize.width / 7 - 20, visibleOrigin.y + 7 * winSize.height / 8 + 10);
    addChild(box, 4, kLastRoundTag);
    addLastRoundHeader(17);
}

// Adds one cell's text to the board. A score is also remembered in scoreLabels under its entry,
// which is the seat in solo play and the side with partners; names pass -1 and are not kept, as
// nothing updates them later.
void GameScene::addScoreboardLabel(engine::Node* board, const std::string& text, int font, float size,
                                   const engine::Vec2& at, bool number, int entry) {
    auto* label = engine::Label::createWithTTF(text, getFont(font), size);
    if (!label) return;
    label->setTextColor(number ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(0, 0, 0, 255));
    // Each name and score stays inside its cell of the board (a long score or name is drawn smaller).
    const float columns = AppService::isPartner() ? 2 : 4;
    // On a board 400 wide, four columns give each text 100 - 8 = 92 units, and two columns give
    // 192.
    label->setFitSize({board->getContentSize().width / columns - 8, board->getContentSize().height / 2});
    label->setPosition(at);
    board->addChild(label, 5);
    if (number && entry >= 0 && entry < kSeatCount) scoreLabels[static_cast<std::size_t>(entry)] = label;
}

void GameScene::buildScoreboard() {
    const bool partner = AppService::isPartner();
    auto* board = engine::Sprite::create(partner ? "game/scoreboard2.png" : "game/scoreboard1.png");
    if (!board) return;
    board->setPosition(visibleOrigin.x + 4 * winSize.width / 5 + 30,
                       visibleOrigin.y + 7 * winSize.height / 8 + 20);
    addChild(board, 4, kScoreboardTag);
    const float w = board->getContentSize().width;
    const float h = board->getContentSize().height;
    if (partner) {
        addScoreboardLabel(board, getString4Key("us"), 3, 18, {w / 4, 3 * h / 4}, false, -1);
        addScoreboardLabel(board, getString4Key("them"), 3, 18, {3 * w / 4, 3 * h / 4}, false, -1);
        addScoreboardLabel(board, localNumber(0), 2, 20, {w / 4, h / 4}, true, 0);
        addScoreboardLabel(board, localNumber(0), 2, 20, {3 * w / 4, h / 4}, true, 1);
        return;
    }
    for (int k = 0; k < kSeatCount; ++k) {
        // The centre of cell k of four: on a board 400 wide these are 50, 150, 250 and 350.
        const float x = static_cast<float>(2 * k + 1) * w / 8;
        // "P1" in English; in Arabic the seat's own name, so no Latin letter sits among Arabic digits.
        std::string name = getString4Key("you");
        if (k > 0 && LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode) {
            const std::string key = "player" + std::to_string(k);
            name = getString4Key(key.c_str());
        } else if (k > 0) {
            name = "P" + std::to_string(k);
        }
        addScoreboardLabel(board, name, 3, 18, {x, 3 * h / 4}, false, -1);
        addScoreboardLabel(board, localNumber(0), 2, 20, {x, h / 4}, true, k);
    }
}

void GameScene::buildSettingsSlide() {
    settingsLayer = SettingsLayer::create();
    if (!settingsLayer) {
        ENGINE_LOG_ERROR("GameScene::init: the settings slide cannot be built");
        return;
    }
    settingsLayer->setScreen(this);
    // Also used later: showMenu() takes the distance to move from it, and the confirmation and the
    // help take their offset.
    slideSize = settingsLayer->getContentSize();
    // Placed by its centre, off the right edge except a strip.
    settingsLayer->setIgnoreAnchorPointForPosition(false);
    settingsLayer->setAnchorPoint({0.5f, 0.5f});
    // Half the width beyond the right edge would hide the slide completely; taking kSlideStrip off
    // again leaves that much of it showing.
    settingsLayer->setPosition(visibleOrigin.x + winSize.width + slideSize.width / 2 - kSlideStrip,
                               screenCentre.y);
    addChild(settingsLayer, kSlideZ);
}

void GameScene::buildDimOverlay() {
    engine::Size size = winSize;
    if (auto* picture = engine::Sprite::create("game/bg.png")) size = picture->getContentSize();
    auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), size.width, size.height);
    if (!dim) return;
    dim->setIgnoreAnchorPointForPosition(false);
    dim->setAnchorPoint({0.5f, 0.5f});
    dim->setPosition(screenCentre);
    // Hidden until showMenu() opens the slide.
    dim->setVisible(false);
    addChild(dim, 2000, kDimTag);
}

void GameScene::loadAllCards() {
    // The order is a contract: suits as kSuits lists them, values from two up to ace, so that a
    // card's index leads straight to its view. A card that cannot be made would shift those after
    // it, which is why init() accepts nothing but a full deck.
    cardViews.clear();
    for (const auto& entry : CardPictures::kSuits) {
        const Suit suit = entry.suit;
        for (int value = kTwo; value <= kAce; ++value) {
            const std::string name = CardPictures::name(suit, value, CardPictures::Size::Normal);
            auto* card = CardSprite::create();
            if (!card) {
                ENGINE_LOG_ERROR("GameScene loadAllCards exception");
                continue;
            }
            card->setPosition(cardHome);
            card->setRotation(0);
            card->setCard(name, suit, value);
            // The views exist from the start but stay unseen until a hand or the replay places
            // them.
            card->setVisible(false);
            addChild(card, 1000 + value);
            cardViews.emplace_back(card);
        }
    }
    playedCards.fill(nullptr);
    ENGINE_LOG_DEBUG("GameScene loadAllCards e");
}

void GameScene::prepareGame() {
    const float w = winSize.width;
    const float h = winSize.height;
    engine::Size table;
    if (auto* picture = getChildByTag(kTableTag)) table = picture->getContentSize();
    const float tw = table.width;
    const float th = table.height;
    // Seat 0 is at the bottom, then 1 left, 2 top and 3 right. The side seats mirror each other:
    // with a screen 1280 wide and a table picture 800 wide, the 480 left over puts seat 1 at 160
    // and seat 3 at 800 + 320 = 1120, each 160 from its edge.
    const std::array<engine::Vec2, kSeatCount> places = {
        engine::Vec2(w / 2, 0), engine::Vec2((w - tw) / 3, 3 * h / 5),
        engine::Vec2(w / 2, h - (h - th) / 2 - 20), engine::Vec2(tw + 2 * (w - tw) / 3, 3 * h / 5)};
    for (int s = 0; s < kSeatCount; ++s) {
        auto& seat = seats[static_cast<std::size_t>(s)];
        // A seat left from an earlier call is taken off the screen before its slot is filled
        // again.
        if (seat) seat->removeFromParent();
        seat = PlayerObject::create();
        if (!seat) {
            ENGINE_LOG_ERROR("GameScene::prepareGame: seat %d cannot be built", s);
            continue;
        }
        seat->setPlayerIndex(s);
        // Partners sit face to face: the seat across the table plays with the user.
        if (s == 2) seat->showPartnerMark(gameController->isPartnerMode());
        if (s == 0) {
            seat->setAnchorPoint({0.5f, 0.5f});
            seat->setContentSize({(w + tw) / 2, th});
        }
        seat->setPosition(places[static_cast<std::size_t>(s)]);
        // This hands over the interface through which a seat reports its plays, not the parent in
        // the node tree; addChild() below sets that one.
        seat->setParent(static_cast<SeatHost*>(this));
        addChild(seat, kSeatZ[static_cast<std::size_t>(s)]);
    }
    if (Firebase::isLogined()) refreshUserInfo(Game::getUserName(), Game::getUserImg());
    ENGINE_LOG_DEBUG("GameScene prepareGame e");
}

void GameScene::refreshUserInfo(const std::string& name, const std::string& photo) {
    if (!seats[0]) prepareGame();
    if (seats[0]) seats[0]->setUserInfo(name, photo);
}

// --- the tick -------------------------------------------------------------------------------------

void GameScene::onStep(float /*dt*/) {
    // A step can call back into the on... methods before it returns, so the turn is read after it.
    gameController->step();
    refreshTurn();
}

// --- the controller's view ------------------------------------------------------------------------

void GameScene::onSetHand(int seat, Hand* hand) {
    if (!inSeatRange(seat) || !hand || !seats[static_cast<std::size_t>(seat)]) return;
    for (int i = 0; i < PlayerObject::kSlots; ++i) {
        const int index = hand->cardIndex(i);
        if (index < 0 || index >= static_cast<int>(cardViews.size())) continue;
        // Gives every slot of every seat its own height, with earlier slots on top. Seats 0 to 3
        // take 1500 to 1497 for slot 0, then 1496 to 1493 for slot 1, so no two cards tie.
        cardViews[static_cast<std::size_t>(index)]->setLocalZOrder(1500 - seat - 4 * i);
    }
    seats[static_cast<std::size_t>(seat)]->setHand(cardViews, hand);
}

bool GameScene::resumeGame() {
    // Plays the saved events on this table's controller first; the views are brought into line
    // afterwards, in one go, by rebuildTable().
    ReplayOutcome outcome = RecordPlayer::play(*gameController, *resumed);
    // The seats play on at the level the saved game was played at.
    if (resumed->setup.strongSeats != 0 && !strongThinker)
        strongThinker = std::make_unique<BackgroundThinker>();
    // The constructor chose the thinker by today's level setting, but the saved game may have
    // strong seats where the setting now says otherwise, so the record decides.
    if (resumed->setup.strongSeats != 0) gameController->setThinker(strongThinker.get());
    // A record that departs from the rules' own course, or whose game is already over, leaves
    // nothing to continue.
    if (outcome.divergence || outcome.wait == ReplayWait::GameOver) {
        ENGINE_LOG_ERROR("GameScene: the saved game does not play back (line %d: %s); it is not taken up",
                         outcome.divergence ? outcome.divergence->line : 0,
                         outcome.divergence ? outcome.divergence->message.c_str() : "the game is over");
        return false;
    }
    // Both take up the events the replay produced, so the record and the counts go on from this
    // point instead of starting empty.
    journal->resume(outcome.produced);
    statsCounter->replay(outcome.produced);
    rebuildTable(outcome);
    resumed.reset();
    return true;
}

// Draws the position the replay ended in, without animating how it came about: hands, scores and
// marks first, then the contract, the cards on the table and the last trick. Finally it puts to
// the user whatever question the game had stopped at.
void GameScene::rebuildTable(const ReplayOutcome& outcome) {
    const TableSnapshot table = snapshotOfDeal(outcome.produced);
    for (int s = 0; s < kSeatCount; ++s) {
        PlayerObject* view = seats[static_cast<std::size_t>(s)];
        if (!view) continue;
        if (table.dealt) view->placeHand(cardViews, gameController->getPlayer(s)->hand.get());
        const int score = gameController->getPlayerScore(s);
        view->setScore(score);
        // With partners, both seats of a side write the same label. Each adds the other's score
        // from the controller, so the sum is right after either of them.
        setScoreLabel(s, score);
        view->showDuplicate(table.marks[static_cast<std::size_t>(s)]);
    }
    if (table.bid != kNoBid) {
        if (auto* view = getSeat(table.bidder)) view->showBid(table.bid);
        showBanner(table.bid);
    }
    trickCardCount = 0;
    for (const auto& [seat, card] : table.onTable) {
        const int index = get_card_index(card);
        PlayerObject* view = getSeat(seat);
        if (!view || index < 0 || index >= static_cast<int>(cardViews.size())) continue;
        CardSprite* sprite = cardViews[static_cast<std::size_t>(index)].get();
        view->placePlayedCard(sprite);
        // Cards of the Trix layout stay where they lie and do not form a trick, so they are not
        // entered as played cards.
        if (!isTrixBid()) playedCards[static_cast<std::size_t>(seat)] = sprite;
    }
    if (table.hasLastTrick) showLastCards(table.lastTrick);
    showTrixGuides(isTrixBid());

    // The replay stops at the point where the game waits, and the matching handler is called here
    // so that the dialog, the open hand or the score sheet appears as it would in play.
    switch (outcome.wait) {
        case ReplayWait::UserBid:
            onWantBid(outcome.offered);
            break;
        case ReplayWait::UserDouble:
            onWantDuplicate(outcome.offered);
            break;
        case ReplayWait::UserCard:
            gameController->prepareUserCard();
            break;
        case ReplayWait::NextRound:
            onRoundFinished();
            break;
        case ReplayWait::Step:
            if (gameController->getState() == GameController::PlayCard)
                onPlayTurn(gameController->getTurn(), false);
            break;
        // resumeGame() has already turned a finished game away.
        case ReplayWait::GameOver:
            break;
    }
    refreshTurn();
}

void GameScene::onWantBid(int mask) {
    ENGINE_LOG_DEBUG("Call GameScene::onWantBid");
    if (LaunchOptions::autoplay) {
        // The answer goes straight to the controller without a dialog, so the table is not
        // disabled and the tick goes on.
        gameController->setUserBid(ComputerUser::chooseBid(*gameController, mask));
        return;
    }
    auto* dialog = BidScene::create();
    if (!dialog) {
        ENGINE_LOG_ERROR("GameScene::onWantBid: the contract dialog cannot be built");
        return;
    }
    dialog->setScreen(this);
    // The buttons have to be there before they are counted below, and the dialog is not on the
    // screen yet at that point.
    dialog->setEnabledBids(mask);
    if (dialog->getButtonCount() <= 1) {
        // Nothing to choose: the only contract left is taken without asking.
        gameController->setUserBid(mask);
        return;
    }
    // Stops the tick while the user decides; the dialog gives the table back when it closes.
    setEnabled(false);
    addChild(dialog, kDialogZ, kDialogTag);
    showBanner(kNoBid);
    refreshTurn();
}

void GameScene::onShowBid(int seat, BidType bid) {
    ENGINE_LOG_DEBUG("Call GameScene::onShowBid");
    if (auto* view = getSeat(seat)) view->showBid(bid);
    // Replaces the banner that onWantBid() may have shown without a contract.
    showBanner(bid);
    showTrixGuides(bid == kBidTrix);
    // The hands were dealt before the contract was known: in Trix every computer seat shows its
    // cards left from now on, not only after its first card.
    for (PlayerObject* each : seats) {
        if (each) each->setLeftCount(each->getLeftCount());
    }
}

void GameScene::onWantDuplicate(int mask) {
    ENGINE_LOG_DEBUG("Call GameScene::onWantDuplicate");
    if (LaunchOptions::autoplay) {
        gameController->setUserDuplicate(ComputerUser::chooseDoubling(*gameController, mask));
        return;
    }
    auto* dialog = DuplicateScene::create();
    if (!dialog) {
        ENGINE_LOG_ERROR("GameScene::onWantDuplicate: the doubling dialog cannot be built");
        return;
    }
    dialog->setScreen(this);
    dialog->setDuplicate(mask);
    setEnabled(false);
    addChild(dialog, kDialogZ, kDialogTag);
    refreshTurn();
}

void GameScene::onShowDuplicate(int seat, int mask) {
    if (auto* view = getSeat(seat)) view->showDuplicate(mask);
}

void GameScene::onPlayTurn(int seat, bool pass) {
    for (int k = 0; k < kSeatCount; ++k) {
        // Only the seat that has just passed shows the mark; every other seat's mark is taken off
        // in the same loop.
        if (auto* view = seats[static_cast<std::size_t>(k)]) view->showPass(k == seat && pass);
    }
    // The cue follows the seat to play, which the controller knows better than this call's seat
    // (the seat that has just played or passed).
    refreshTurn();
}

void GameScene::onTouchEnable(bool enable) {
    if (!enable) clearHint();  // the user's card is taken: its hint goes with it
    if (seats[0]) seats[0]->setEnableTouchCards(kAllSuitsMask, enable ? 1 : 0);
}

void GameScene::onTouchEnable(int suitMask, bool enable) {
    // Unlike the overload without a suit mask, this one and the list overload start the autoplay
    // move, as they are how the controller opens particular cards to the user.
    if (seats[0]) seats[0]->setEnableTouchCards(suitMask, enable ? 1 : 0);
    if (enable && LaunchOptions::autoplay) autoplayCard();
}

void GameScene::onTouchEnable(Card* list, int count) {
    if (seats[0]) seats[0]->setEnableTouchCards(list, count);
    if (LaunchOptions::autoplay) autoplayCard();
}

void GameScene::autoplayCard() {
    PlayerObject* user = seats[0];
    if (!user) return;
    Hand* hand = gameController->getPlayer(0)->hand.get();
    // When the chosen card may not be played, the loop below tries slots 0, 1, 2 and so on until
    // the controller accepts one.
    int slot = hand->getCardIndex(ComputerUser::chooseCard(*gameController));
    // As the simulator does when the strategy's card may not be played: the first card that may.
    for (int k = 0; k < PlayerObject::kSlots && !gameController->isPlayableUserCard(slot); ++k) slot = k;
    // The loop can run out right after setting the last slot, which it has not tested by then, so
    // the result is checked once more.
    if (!gameController->isPlayableUserCard(slot)) return;
    // Takes the same way as a computer seat's card in onPlayCard(): select the slot, then act as
    // if the table had been touched.
    user->setSelectedCard(slot);
    user->onTouchedTable();
}

void GameScene::onPlayCard(int seat, int handIndex) {
    auto* view = getSeat(seat);
    // A seat with no cards left has nothing to select, so the call is only logged.
    if (!view || view->getLeftCount() <= 0) {
        ENGINE_LOG_WARN("No cards!");
        return;
    }
    view->setSelectedCard(handIndex);
    view->onTouchedTable();
}

void GameScene::onShowScore(int seat, int score, int move) {
    auto* view = getSeat(seat);
    if (!view) return;
    view->setMove(move);
    view->setScore(score);
    setScoreLabel(seat, score);
}

void GameScene::showLastCards() {
    // A seat that has played nothing keeps the blank card, which the overload below passes over.
    std::array<Card, kSeatCount> trick{kBlankCard, kBlankCard, kBlankCard, kBlankCard};
    for (int s = 0; s < kSeatCount; ++s) {
        if (const CardSprite* card = playedCards[static_cast<std::size_t>(s)])
            trick[static_cast<std::size_t>(s)] = Card{card->getSuit(), card->getValue()};
    }
    showLastCards(trick);
}

void GameScene::showLastCards(const std::array<Card, 4>& trick) {
    auto* box = getChildByTag(kLastRoundTag);
    if (!box) return;
    const float w = box->getContentSize().width;
    const float h = box->getContentSize().height;
    // Empties the box first, so the new trick does not lie over the one before.
    initLastCards();
    for (int s = 0; s < kSeatCount; ++s) {
        const Card card = trick[static_cast<std::size_t>(s)];
        const char* letter = CardPictures::suitLetter(card.suit);
        // Without a suit letter there is no card for this seat: neither its last-suit mark nor the
        // box gets anything.
        if (!letter) continue;
        const std::string name = CardPictures::name(card.suit, card.value, CardPictures::Size::Small);
        if (auto* view = getSeat(s)) view->showLastSuit(letter);
        if (auto* small = DeckSprite::create(name)) {
            small->setPosition(lastTrickPlace(s, {w, h}, small->getContentSize()));
            box->addChild(small, 5);
        }
    }
}

// For a box of 200 by 200 the felt runs from 11 to 189 across and from 12 to 148 upwards, which
// keeps the top 52 units free for the header.
engine::Rect GameScene::lastTrickFelt(engine::Size box) {
    // As the box's picture draws it: below the header, inside the frame.
    return {11, 12, box.width - 22, box.height - 64};
}

// Lays the cards out as the seats sit: the user's at the bottom, then left, top and right. In a
// box 200 high with cards 60 high, the bottom card is centred at 12 + 3 + 30 = 45, the top one at
// 148 - 3 - 30 = 115, and the side ones at 80.
engine::Vec2 GameScene::lastTrickPlace(int seat, engine::Size box, engine::Size card) {
    const engine::Rect felt = lastTrickFelt(box);
    constexpr float kInset = 3;
    switch (seat) {
        case 0:
            return {box.width / 2, felt.minY() + kInset + card.height / 2};
        case 1:
            return {box.width / 4, felt.midY()};
        case 2:
            return {box.width / 2, felt.maxY() - kInset - card.height / 2};
        case 3:
            return {3 * box.width / 4, felt.midY()};
        default:
            return {felt.midX(), felt.midY()};
    }
}

void GameScene::showTrixGuides(bool show) {
    // Removing comes first, so a repeated call leaves a single set of guides, and a call with
    // false simply clears them.
    removeChildByTag(kTrixGuideTag);
    if (!show || !seats[0]) return;
    auto* guides = engine::Node::create();
    if (!guides) return;
    for (const auto& [suit, letter] : CardPictures::kSuits) {
        const int index = get_card_index(Card{suit, kJack});
        if (index < 0 || index >= static_cast<int>(cardViews.size())) continue;
        const CardSprite* jack = cardViews[static_cast<std::size_t>(index)].get();
        // The user's seat view works out where each jack goes on the layout, so a guide lies
        // exactly where the card will land.
        const engine::Vec2 at = seats[0]->trixCardPosition(jack);
        const engine::Size size = jack->getContentSize();
        auto* outline = engine::DrawNode::create();
        constexpr float kLine = 2;
        const engine::Color4B faint(255, 255, 255, 70);
        const float x0 = -size.width / 2, y0 = -size.height / 2, x1 = size.width / 2, y1 = size.height / 2;
        outline->drawSolidRect({x0, y0}, {x1, y0 + kLine}, faint);
        outline->drawSolidRect({x0, y1 - kLine}, {x1, y1}, faint);
        // The sides stop short of the top and bottom lines: the colour is translucent, and
        // overlapping corners would show brighter.
        outline->drawSolidRect({x0, y0 + kLine}, {x0 + kLine, y1 - kLine}, faint);
        outline->drawSolidRect({x1 - kLine, y0 + kLine}, {x1, y1 - kLine}, faint);
        outline->setPosition(at);
        outline->setContentSize(size);
        // Tagged with its suit, so one suit's outline can be looked up among the guides.
        guides->addChild(outline, 0, static_cast<int>(suit));
        char mark[40];
        std::snprintf(mark, sizeof mark, "game/last_card_%s.png", letter);
        if (auto* pip = DeckSprite::create(mark)) {
            pip->setPosition(at);
            pip->setOpacity(90);
            guides->addChild(pip, 1);
        }
    }
    // Under every card played to the layout.
    addChild(guides, 50, kTrixGuideTag);
}

void GameScene::initLastCards() {
    auto* box = getChildByTag(kLastRoundTag);
    if (!box) return;
    // This takes the header away along with the small cards, so it is added again at once.
    box->removeAllChildren();
    addLastRoundHeader(16);
}

void GameScene::removePlayedCards(int winner) {
    ENGINE_LOG_DEBUG("Call GameScene::removePlayedCards");
    // The cards leave towards the winner's seat, by a full screen width or height, so they end
    // outside the window wherever they lay. For a winner outside 0 to 3 the offset stays zero and
    // they do not move.
    engine::Vec2 away;
    switch (winner) {
        case 0:
            away = {0, -winSize.height};
            break;
        case 1:
            away = {-winSize.width, 0};
            break;
        case 2:
            away = {0, winSize.height};
            break;
        case 3:
            away = {winSize.width, 0};
            break;
        default:
            break;
    }
    for (CardSprite* card : playedCards) {
        if (card) card->runAction(engine::MoveBy::create(kClearSeconds, away));
    }
    // The next trick stacks from its base height again. The entries in playedCards stay until new
    // cards or newRound() replace them.
    trickCardCount = 0;
}

void GameScene::onRoundFinished() {
    ENGINE_LOG_DEBUG("Call GameScene::onRoundFinished");
    // Holds the tick while the score sheet is up.
    setEnabled(false);
    if (seats[0]) seats[0]->showBid(0);
    auto* sheet = ResultScene::create();
    if (!sheet) {
        // Without the sheet nothing would start the next deal.
        ENGINE_LOG_ERROR("GameScene::onRoundFinished: the score sheet cannot be built; the next deal starts");
        newRound();
        setEnabled(true);
        return;
    }
    sheet->setScreen(this);
    addChild(sheet, kDialogZ, kScoreSheetTag);
    refreshTurn();
    sheet->viewResult(1);
    if (LaunchOptions::autoplay) {
        // The action runs on the sheet and gets the sheet back as its node, so no pointer has to
        // be captured for the two seconds.
        sheet->runAction(engine::Sequence::create(engine::DelayTime::create(kAutoplaySheetSeconds),
                                                  engine::CallFunc::create([](engine::Node* node) {
                                                      if (auto* shown = dynamic_cast<ResultScene*>(node))
                                                          shown->menuBackCallback(nullptr);
                                                  })));
    }
}

void GameScene::onGameFinished(bool win) {
    ENGINE_LOG_DEBUG("Call GameScene::onGameFinished");
    playEffect(win ? "sounds/win.mp3" : "sounds/lose.mp3");
    const auto saveResult = [win] {
        // A training game changes neither the wins nor the losses.
        if (Game::gameMode == 0) return;
        if (win) {
            Game::winGame();
        } else {
            Game::loseGame();
        }
    };
    // Only a game the counter has followed to its end goes into the statistics, with the win or
    // loss step handed over alongside it. Otherwise that step runs directly, so the result is not
    // lost.
    if (statsCounter && statsCounter->finished()) {
        GameStats game = statsCounter->game();
        game.playedAt = static_cast<std::int64_t>(std::time(nullptr));
        // The kept record, moved to the kept games at the end of the game, for the recent games list.
        if (journal) game.record = std::filesystem::path(journal->archivedPath()).filename().string();
        Statistics::recordGame(std::move(game), saveResult);
    } else {
        saveResult();
    }
    setEnabled(false);
    auto* popup = ResultPopup::create();
    if (!popup) {
        ENGINE_LOG_ERROR("GameScene::onGameFinished: the end-of-game popup cannot be built");
        return;
    }
    popup->setScreen(this);
    // The counts are read after the saving step above, so that they can include the game just
    // finished.
    popup->viewResult(win, Game::getWin(), Game::getLose());
    addChild(popup, kDialogZ, kDialogTag);
    refreshTurn();
    if (LaunchOptions::autoplay) {
        // The demo goes on with a training game of the same mode.
        popup->runAction(engine::Sequence::create(engine::DelayTime::create(kAutoplayPopupSeconds),
                                                  engine::CallFunc::create([](engine::Node* node) {
                                                      Game::gameMode = 0;
                                                      if (auto* shown = dynamic_cast<ResultPopup*>(node))
                                                          shown->menuContinueCallback(nullptr);
                                                  })));
    }
}

bool GameScene::isTrixBid() const {
    return gameController && gameController->getCurrentBid() == kBidTrix;
}

// --- from the seat views --------------------------------------------------------------------------

void GameScene::placePlayedCard(CardSprite* card, int baseZ) {
    if (!card) return;
    // A card still held by a seat sets off on its flight: that seat plays until it lands.
    for (int s = 0; s < kSeatCount; ++s) {
        // The seat is found through the card's owner; a card without an owner starts no flight and
        // leaves flyingSeat as it was.
        if (card->getOwner() && card->getOwner() == seats[static_cast<std::size_t>(s)]) flyingSeat = s;
    }
    // Later cards of a trick lie over earlier ones: with a base of 1000, the first goes to 1000
    // and the fourth to 1003.
    addChild(card, baseZ + trickCardCount);
    ++trickCardCount;
    refreshTurn();
}

void GameScene::onPlayed(int seat, CardSprite* card) {
    if (!inSeatRange(seat) || !card) return;
    // Both fields are updated before the controller hears of the card, because it may go on with
    // the game inside that call and the turn cue and trick views read them.
    flyingSeat = -1;
    playedCards[static_cast<std::size_t>(seat)] = card;
    gameController->setCardPlayed(seat, card->getHandIndex());
    refreshTurn();
}

// --- score labels ---------------------------------------------------------------------------------

void GameScene::setScoreLabel(int seat, int score) {
    if (!inSeatRange(seat)) return;
    if (AppService::isPartner()) {
        // Seats 0 and 2 share label 0, seats 1 and 3 label 1. If seat 3 now has 40 and seat 1 has
        // 25, label 1 shows 65.
        const int partnerSeat = (seat + 2) % kSeatCount;
        const std::string text = localNumber(score + gameController->getPlayerScore(partnerSeat));
        if (auto* label = scoreLabels[static_cast<std::size_t>(seat % 2)]) label->setString(text);
        return;
    }
    if (auto* label = scoreLabels[static_cast<std::size_t>(seat)]) label->setString(localNumber(score));
}

void GameScene::initScoreLabel() {
    // With partners only the two side labels exist.
    const int used = AppService::isPartner() ? 2 : 4;
    for (int k = 0; k < used; ++k) {
        if (auto* label = scoreLabels[static_cast<std::size_t>(k)]) label->setString(localNumber(0));
    }
}

// --- buttons, slide and keys ----------------------------------------------------------------------

void GameScene::menuSettingsCallback(engine::Ref* /*sender*/) {
    ENGINE_LOG_DEBUG("Call GameScene::menuSettingsCallback");
    playEffect("sounds/button.mp3");
    if (!menuOpened && !menuMoving) showMenu(true);
}

void GameScene::menuHomeCallback(engine::Ref* /*sender*/) {
    ENGINE_LOG_DEBUG("Call GameScene::menuHomeCallback");
    playEffect("sounds/button.mp3");
    onBack();
}

void GameScene::menuRecordCallback(engine::Ref* sender) {
    ENGINE_LOG_DEBUG("Call GameScene::menuRecordCallback");
    playEffect("sounds/button.mp3");
    // One button serves both actions: each callback changes its pictures and hands the next press
    // to the other callback. A sender of another type is left as it is, and only the recording
    // starts.
    if (auto* button = dynamic_cast<engine::MenuItemImage*>(sender)) {
        button->setNormalImage("Buttons/record_stop.png");
        button->setSelectedImage("Buttons/record_stop_s.png");
        button->setCallback([this](engine::Ref* pressed) { menuStopRecordCallback(pressed); });
    }
    RecordingService::startRecording();
}

void GameScene::menuStopRecordCallback(engine::Ref* sender) {
    ENGINE_LOG_DEBUG("Call GameScene::menuStopRecordCallback");
    playEffect("sounds/button.mp3");
    if (auto* button = dynamic_cast<engine::MenuItemImage*>(sender)) {
        button->setNormalImage("Buttons/record.png");
        button->setSelectedImage("Buttons/record.png");
        button->setCallback([this](engine::Ref* pressed) { menuRecordCallback(pressed); });
    }
    RecordingService::stopRecording();
}

// Opens or closes the slide by moving the whole screen, slide included. The target is reckoned
// from the present position, so a call during a move would settle in the wrong place; the callers
// check menuMoving for that reason, and it stays set until the sequence ends in setMenuOpened().
void GameScene::showMenu(bool open) {
    menuMoving = true;
    if (auto* dim = getChildByTag(kDimTag)) dim->setVisible(open);
    // The slide pushes the hand partly off the screen: its cards wait under the dim until it closes.
    if (seats[0]) seats[0]->setEnabled(!open);
    const engine::Vec2 from = getPosition();
    // A slide 400 wide with a strip of 20 would shift the screen by 380: from 0 to -380 on
    // opening, and back to 0 on closing.
    const float shift = slideSize.width - kSlideStrip;
    const engine::Vec2 to(open ? from.x - shift : from.x + shift, from.y);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kSlideDelay), engine::MoveTo::create(kSlideSeconds, to),
        engine::CallFunc::create([this, open](engine::Node* node) { setMenuOpened(node, open); })));
}

void GameScene::setMenuOpened(engine::Node* /*node*/, bool open) {
    menuOpened = open;
    menuMoving = false;
}

void GameScene::onTouched(const engine::Vec2& point) {
    ENGINE_LOG_DEBUG("touch began... x = %f, y = %f", point.x, point.y);
    // A touch on the table serves to close an open slide; during the move it does nothing.
    if (menuOpened && !menuMoving) showMenu(false);
}

bool GameScene::onScreenTouchBegan(const engine::Touch& touch) {
    // Node space moves along with the screen, so the same rectangles hold whether the slide is
    // open or closed.
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    const engine::Size size = getContentSize();
    // A touch on the screen's own area may close the slide. One further right, on the open slide,
    // is only claimed: at a width of 1280, x = 1500 lies within 1280 + 335 and does not close it.
    if (engine::Rect(0, 0, size.width, size.height).containsPoint(point)) {
        onTouched(point);
        return true;
    }
    // Where the open slide shows, beyond the screen's own right edge.
    return engine::Rect(0, 0, size.width + 335, size.height).containsPoint(point);
}

// --- enabled and disabled -------------------------------------------------------------------------

void GameScene::setButtonsEnabled(bool enable) {
    for (int tag : {kSettingsMenuTag, kHomeMenuTag}) {
        if (auto* menu = getChildByTag<engine::Menu>(tag)) menu->setEnabled(enable);
    }
    // The undo and hint buttons hear their own touches: under a dialog they would still take them.
    for (int tag : {kUndoMenuTag, kHintMenuTag}) {
        if (auto* button = getChildByTag<engine::Button>(tag)) button->setTouchEnabled(enable);
    }
}

// Switches the table between playing and waiting. Pausing stops the tick, so the controller makes
// no step while a dialog is open. The buttons and the user's hand are switched separately, because
// they are nodes of their own. Whatever disables the table must see to it that it is enabled
// again.
void GameScene::setEnabled(bool enable) {
    if (enable) {
        resume();
    } else {
        pause();
        // The back key and the screen's touch handler keep working over a dialog.
        resumeInput();
    }
    setButtonsEnabled(enable);
    if (seats[0]) seats[0]->setEnabled(enable);
}

bool GameScene::isClosePopupOpen() const {
    // closePopup goes on pointing to the confirmation after it has closed, so its parent, not the
    // pointer alone, tells whether it is up.
    return closePopup && closePopup->getParent() == this;
}

void GameScene::onBack() {
    openLeaveConfirmation(false);
}

void GameScene::openLeaveConfirmation(bool thenNewGame) {
    ENGINE_LOG_DEBUG("Call GameScene::onBack");
    // While the slide moves, menuOpened does not yet match where the screen will stop, and the
    // popup's position is taken from it. An open help page has to be closed first.
    if (menuMoving || helpOpen) return;
    // A second back key while the confirmation is up would only stack another one over it.
    if (isClosePopupOpen()) return;
    auto* popup = ClosePopup::create();
    if (!popup) {
        ENGINE_LOG_ERROR("GameScene::onBack: the leave-game confirmation cannot be built");
        return;
    }
    setEnabled(false);
    popup->setScreen(this);
    // Set before the popup can be pressed, since its yes button chooses between the menu and a new
    // game by this flag.
    popup->setStartsNewGame(thenNewGame);
    // The screen itself has moved left while the slide is open; the confirmation makes up for it.
    popup->setPosition(menuOpened ? slideSize.width - kSlideStrip : 0, 0);
    addChild(popup, kClosePopupZ);
    closePopup.reset(popup);
}

void GameScene::back() {
    // Checked before anything is stopped, so that without a menu the game can simply continue; the
    // table is enabled again because the confirmation had disabled it.
    if (!SceneRoutes::hasMainMenu()) {
        ENGINE_LOG_ERROR("GameScene::back: there is no main menu to go back to; the game goes on");
        setEnabled(true);
        return;
    }
    // Must come before the menu is built: it clears every registered listener, and the menu's own
    // would be lost with them.
    stopForGood();
    engine::Scene* menu = SceneRoutes::createMainMenu();
    ScreenTransition::fadeTo(menu);
}

void GameScene::leaveForNewGame() {
    stopForGood();
    // A training game of the mode chosen on the menu, whole kingdoms, as Ctrl+N there starts.
    Game::gameMode = 0;
    // The new table reads these settings while it is being built, so they are set before
    // createScene().
    Game::setTrainingMode(0);
    engine::Scene* next = createScene(0);
    if (!next) {
        ENGINE_LOG_ERROR("GameScene: the new game's table could not be built; back to the menu");
        // This table has already been stopped and cannot be returned to, so the menu takes the
        // place of the new game.
        next = SceneRoutes::createMainMenu();
    }
    ScreenTransition::fadeTo(next);
}

void GameScene::stopForGood() {
    // Ends this table beyond return: the controller goes idle, the tick stops, the journal closes
    // the game as given up, and the input handlers go. Call it only once it is certain that the
    // screen will be left.
    gameController->setState(GameController::Idle);
    unscheduleAllCallbacks();
    // Given up: kept among the games, marked unfinished, and never offered to resume.
    if (journal) journal->abandon();
    // Before the next screen is built: its buttons register their handlers as they are made.
    engine::Director::instance().getEventDispatcher().removeAllListeners();
}

void GameScene::showHelp() {
    // Help, the confirmation and a moving slide exclude one another, as each of them disables the
    // table or shifts the screen.
    if (helpOpen || isClosePopupOpen() || menuMoving) return;
    engine::Node* help = SceneRoutes::createHelp([this] {
        // Clearing the flag lets the back key, Ctrl+N and F1 work again; the table is then given
        // back as after any other dialog.
        helpOpen = false;
        setEnabled(true);
    });
    if (!help) return;
    setEnabled(false);
    help->setPosition(menuOpened ? slideSize.width - kSlideStrip : 0, 0);
    addChild(help, kClosePopupZ);
    helpOpen = true;
}

void GameScene::backMainMenu() {
    // Closes the input before leaving; should there be no menu to go to, back() opens it again.
    setEnabled(false);
    back();
}

// Brings the table back to its state before a deal and then starts the next one. The same card
// views are used again: each is reset, taken off whatever node it ended on and put back on the
// screen at its home place.
void GameScene::newRound() {
    for (std::size_t i = 0; i < cardViews.size(); ++i) {
        CardSprite* card = cardViews[i].get();
        card->initAll();
        // A card may have ended the deal under another parent, and it must leave that one before
        // being added here. cardViews has to keep the card alive in between.
        card->removeFromParent(true);
        card->setAnchorPoint({0.5f, 0.5f});
        card->setPosition(cardHome);
        card->setRotation(0);
        card->setScale(1);
        addChild(card, 1000 + static_cast<int>(i));
    }
    // A flight left over from the old deal would otherwise go on naming its seat as the one to
    // play.
    flyingSeat = -1;
    if (auto* banner = getChildByTag(kBannerTag)) banner->setVisible(false);
    showTrixGuides(false);
    for (int s = 0; s < kSeatCount; ++s) {
        playedCards[static_cast<std::size_t>(s)] = nullptr;
        if (auto* view = seats[static_cast<std::size_t>(s)]) view->clear();
    }
    initScoreLabel();
    initLastCards();
    // Comes last, because the controller may deal within this call, and the hands must meet
    // cleared seats and cards that are back home.
    gameController->newRound();
    refreshTurn();
}

engine::Scene* GameScene::createReviewScene() {
    // Without a kept record there is nothing to show, and the caller gets no scene.
    if (!journal || journal->archivedPath().empty()) return nullptr;
    engine::Scene* review = ReplayScene::createScene(journal->archivedPath());
    // Nothing of this table is needed any more, and the viewer's buttons register as they are made.
    if (review) {
        // Only a viewer that was really built stops this table; after a failure it stays as it
        // was.
        gameController->setState(GameController::Idle);
        unscheduleAllCallbacks();
    }
    return review;
}

// --- queries --------------------------------------------------------------------------------------

PlayerObject* GameScene::getSeat(int seat) const {
    // A seat outside 0 to 3 gives null, as does one whose view could not be built, so callers test
    // the result.
    return inSeatRange(seat) ? seats[static_cast<std::size_t>(seat)] : nullptr;
}

CardSprite* GameScene::getPlayedCard(int seat) const {
    return inSeatRange(seat) ? playedCards[static_cast<std::size_t>(seat)] : nullptr;
}

engine::Label* GameScene::getScoreLabel(int entry) const {
    // With partners only entries 0 and 1, the two sides, are filled by the scoreboard.
    return inSeatRange(entry) ? scoreLabels[static_cast<std::size_t>(entry)] : nullptr;
}
