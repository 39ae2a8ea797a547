/*
 * Builds a screen from a loaded game record and redraws the whole table whenever the position in
 * it changes. Timer ticks, buttons and keys all end in showStop, which clamps the position,
 * fetches its frame from the timeline and lays out hands, trick, marks and scores from that frame
 * alone. Going back therefore works just like going forward, with nothing to undo. The frame, the
 * paused flag and one set of card sprites are shared by the methods, so the frame must be fetched
 * before anything is drawn. Without a timeline only a message and the way out are shown.
 */
#include "table/replay_scene.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/move_to.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "model/hand.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "table/card_pictures.h"
#include "table/card_sprite.h"
#include "table/deck_sprite.h"
#include "table/player_object.h"
#include "table/screen_transition.h"

namespace {

// Indexed by seat. The user's seat stands above the three computer seats, whose own order matters
// only among themselves.
constexpr std::array<int, 4> kSeatZ = {110, 102, 103, 104};

// The computer seats' open hands: two rows of small cards (seven, then six) beside each seat, clear
// of the trick, the Trix layout, the avatars and the boxes in the corners. The first card's centre
// on the screen, and the steps along a row and between the rows.
constexpr float kOpenScale = 0.6f;
// Steps between card centres: a full row of seven spans 6 * 31 = 186, so the left seat's first row
// runs from x 45 to 231 at y 368 and its second row lies at y 274.
constexpr float kOpenStep = 31.0f;
constexpr float kOpenRowGap = 94.0f;
constexpr int kOpenRowLength = 7;
// Indexed by seat; the first entry only fills the user's place, since showStop does not call
// layOutOpenHand for seat 0.
constexpr std::array<engine::Vec2, 4> kOpenHandStart = {engine::Vec2(0, 0), engine::Vec2(45, 368),
                                                        engine::Vec2(340, 648), engine::Vec2(1040, 368)};

// The doubling marks (30 x 40) of the computer seats, first mark's centre on the screen.
constexpr float kMarkSize = 40.0f;
// Indexed by seat, the user's included. The row of an even seat grows to the right from here, that
// of an odd seat downwards.
constexpr std::array<engine::Vec2, 4> kMarkStart = {engine::Vec2(1015, 190), engine::Vec2(290, 540),
                                                    engine::Vec2(725, 600), engine::Vec2(990, 540)};

// A button the keyboard's focus passes by: in the viewer the arrows and Space are its own keys.
class ReplayButton final : public engine::Button {
  public:
    // The new object starts with one reference. A failed init gives it back at once; otherwise
    // autorelease hands it over, so the caller has to add the button to a parent to keep it.
    static ReplayButton* create(const std::string& normal, const std::string& pressed) {
        auto* button = new ReplayButton();
        if (!button->initWithImages(normal, pressed, "")) {
            button->release();
            return nullptr;
        }
        button->autorelease();
        return button;
    }
    [[nodiscard]] bool isKeyboardFocusable() const override { return false; }

  protected:
    ~ReplayButton() override = default;
};

}  // namespace

// --- creation -------------------------------------------------------------------------------------

engine::Scene* ReplayScene::createScene(const std::string& path, SceneRoutes::SceneFactory leave) {
    // A failed load does not stop the scene from being built: the error text travels with the
    // empty timeline into the viewer, which shows it. The log line has to come before the move,
    // which takes the text away.
    ReplayLoad loaded = ReplayTimeline::load(path);
    if (!loaded.timeline) ENGINE_LOG_ERROR("Replay: %s; the game cannot be shown", loaded.error.c_str());
    auto* screen = engine::createObject<ReplayScene>(std::move(loaded), std::move(leave));
    if (!screen) {
        ENGINE_LOG_ERROR("ReplayScene::createScene: the viewer cannot be built");
        return nullptr;
    }
    return ScreenTransition::sceneWith(screen);
}

ReplayScene::ReplayScene(ReplayLoad loaded, SceneRoutes::SceneFactory leave)
    : timeline(std::move(loaded.timeline)), error(std::move(loaded.error)), leaveTo(std::move(leave)) {}

ReplayScene::~ReplayScene() = default;

// The order matters: the controls come before both branches, because buildMessage hides some of
// them and showStop writes into the status label made with them. A missing timeline still returns
// true, since the screen with the message is a valid result, and no timer is started for it.
bool ReplayScene::init() {
    if (!engine::Layer::init()) return false;
    engine::KeyListener keys;
    keys.onKeyPressed = [this](engine::KeyCode key) { onKey(static_cast<int>(key)); };
    addKeyListener(keys);

    const auto& director = engine::Director::instance();
    const engine::Size size = director.getWinSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    if (auto* background = engine::Sprite::create("game/bg.png")) {
        const engine::Size own = background->getContentSize();
        // Each axis is scaled on its own, so the picture fills 1280 x 800 whatever its
        // proportions; the test keeps a picture without a size from causing a division by zero.
        if (own.width > 0 && own.height > 0) background->setScale(1280 / own.width, 800 / own.height);
        background->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
        addChild(background, 0);
    }
    buildControls();
    if (!timeline) {
        buildMessage();
        return true;
    }
    buildTable();
    // Half a second for each speed step, counted from one: a speedMode of 0 gives 0.5 s, 2 gives
    // 1.5 s. It is read once here, so the timer keeps this pace for the life of the scene.
    stepInterval = static_cast<float>(AppService::speedMode + 1) * 0.5f;
    showStop(0);
    schedule([this](float dt) { onTick(dt); }, stepInterval, "replay");
    return true;
}

void ReplayScene::buildTable() {
    const auto& director = engine::Director::instance();
    const engine::Size win = director.getWinSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const float w = win.width;
    const float h = win.height;
    engine::Size table(760, 440);
    // The picture is loaded only to be measured and is not added to the scene; without it the size
    // above stands in.
    if (auto* picture = engine::Sprite::create("game/bg_table.png")) table = picture->getContentSize();

    // The seats where the game's table puts them.
    const std::array<engine::Vec2, 4> places = {
        engine::Vec2(w / 2, 0), engine::Vec2((w - table.width) / 3, 3 * h / 5),
        engine::Vec2(w / 2, h - (h - table.height) / 2 - 20),
        engine::Vec2(table.width + 2 * (w - table.width) / 3, 3 * h / 5)};
    // With a 1280 x 800 window and a 760 x 440 table the places are about (640, 0), (173, 480),
    // (640, 600) and (1107, 480). A seat that cannot be built leaves a null in seats, which is why
    // the code tests each seat before using it.
    for (int s = 0; s < 4; ++s) {
        auto* seat = PlayerObject::create();
        if (!seat) {
            ENGINE_LOG_ERROR("ReplayScene: seat %d cannot be built", s);
            continue;
        }
        seat->setPlayerIndex(s);
        if (s == 0) {
            seat->setAnchorPoint({0.5f, 0.5f});
            seat->setContentSize({(w + table.width) / 2, table.height});
        }
        seat->setPosition(places[static_cast<std::size_t>(s)]);
        // Gives the seat its SeatHost, the interface through which isTrixBid and placePlayedCard
        // are reached; adding it to the scene as a child is the separate step below.
        seat->setParent(static_cast<SeatHost*>(this));
        addChild(seat, kSeatZ[static_cast<std::size_t>(s)]);
        seats[static_cast<std::size_t>(s)] = seat;
    }

    // One sprite per card, made once and reused at every stop. The list is later indexed with
    // get_card_index, so the order here, suits as in kSuits and two up to ace within each, must
    // agree with that function. The list's own references keep the cards alive while they have no
    // parent.
    for (const auto& entry : CardPictures::kSuits) {
        const Suit suit = entry.suit;
        for (int value = kTwo; value <= kAce; ++value) {
            const std::string name = CardPictures::name(suit, value, CardPictures::Size::Normal);
            auto* card = CardSprite::create();
            if (!card) continue;
            card->setCard(name, suit, value);
            cardViews.emplace_back(card);
        }
    }

    if (auto* box = engine::Sprite::create("game/last_round.png")) {
        box->setPosition(origin.x + w / 7 - 20, origin.y + 7 * h / 8 + 10);
        addChild(box, 4, kLastRoundTag);
    }
    const bool partner = timeline->record().setup.partner;
    if (auto* board = engine::Sprite::create(partner ? "game/scoreboard2.png" : "game/scoreboard1.png")) {
        board->setPosition(origin.x + 4 * w / 5 + 30, origin.y + 7 * h / 8 + 20);
        addChild(board, 4, kScoreboardTag);
        const float bw = board->getContentSize().width;
        const float bh = board->getContentSize().height;
        const int columns = partner ? 2 : 4;
        for (int k = 0; k < columns; ++k) {
            // The centre of column k out of equal columns: on a board 400 wide, four columns stand
            // at 50, 150, 250 and 350, the two of partners at 100 and 300.
            const float x = static_cast<float>(2 * k + 1) * bw / static_cast<float>(2 * columns);
            std::string name;
            if (partner) {
                name = getString4Key(k == 0 ? "us" : "them");
            } else if (k == 0) {
                name = getString4Key("you");
            } else {
                name = localDigits("P" + std::to_string(k));
            }
            if (auto* title = engine::Label::createWithTTF(name, getFont(3), 18)) {
                title->setTextColor(engine::Color4B(0, 0, 0, 255));
                title->setPosition(x, 3 * bh / 4);
                board->addChild(title, 5);
            }
            if (auto* number = engine::Label::createWithTTF(localNumber(0), getFont(2), 20)) {
                number->setTextColor(engine::Color4B(255, 255, 255, 255));
                number->setPosition(x, bh / 4);
                board->addChild(number, 5);
                // With partners only entries 0 and 1 are filled; the other two stay null.
                scoreLabels[static_cast<std::size_t>(k)] = number;
            }
        }
    }
}

void ReplayScene::buildControls() {
    const auto& director = engine::Director::instance();
    const engine::Size win = director.getWinSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // A bar at the top between the last-trick box and the scoreboard, over a dark plate.
    constexpr float kBarWidth = 600;
    constexpr float kBarHeight = 96;
    const engine::Vec2 barCorner(origin.x + 285, origin.y + win.height - kBarHeight - 6);
    if (auto* plate = engine::LayerColor::create(engine::Color4B(0, 0, 0, 90), kBarWidth, kBarHeight)) {
        plate->setPosition(barCorner);
        addChild(plate, 1900, kControlsTag);
    }
    struct Item {
        Control control;
        const char* title;
    };
    constexpr std::array<Item, 5> kBar = {
        Item{PreviousDeal, "replay_previous_deal"}, Item{PreviousCard, "replay_previous_card"},
        Item{Pause, "replay_pause"}, Item{NextCard, "replay_next_card"}, Item{NextDeal, "replay_next_deal"}};
    constexpr float kScale = 0.36f;
    constexpr float kGap = 8;
    // Five buttons of 108 and four gaps of 8 take 572 of the bar's 600, which leaves 14 at each
    // end. With the origin at 0 the centres start at 285 + 14 + 54 = 353 and go on in steps of
    // 116.
    const float buttonWidth = 300 * kScale;
    const float firstX = barCorner.x + (kBarWidth - 5 * buttonWidth - 4 * kGap) / 2 + buttonWidth / 2;
    // Read from the right in Arabic: back on the right, forward on the left.
    const bool mirrored = LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
    for (std::size_t k = 0; k < kBar.size(); ++k) {
        auto* button = ReplayButton::create("Buttons/btn_red.png", "Buttons/btn_red_s.png");
        if (!button) continue;
        button->setScale(kScale);
        button->setTitle(getString4Key(kBar[k].title), getFont(0), 52, engine::Color3B::white());
        // Only the place on the bar is mirrored: in Arabic item 0 goes to place 4. Its title,
        // action and index in controls stay the same.
        const std::size_t place = mirrored ? kBar.size() - 1 - k : k;
        button->setPosition(firstX + static_cast<float>(place) * (buttonWidth + kGap), barCorner.y + 62);
        // Copied so that the listener can hold it by value; the listener runs long after this loop
        // has ended.
        const Control control = kBar[k].control;
        button->addClickEventListener([this, control](engine::Ref* /*sender*/) {
            playEffect("sounds/button.mp3");
            switch (control) {
                case PreviousDeal:
                    stepDeal(-1);
                    break;
                case PreviousCard:
                    stepCard(-1);
                    break;
                case Pause:
                    togglePaused();
                    break;
                case NextCard:
                    stepCard(1);
                    break;
                default:
                    stepDeal(1);
                    break;
            }
        });
        addChild(button, 1950);
        controls[static_cast<std::size_t>(control)] = button;
    }
    if (auto* status = engine::Label::createWithTTF("", getFont(1), 20)) {
        status->setTextColor(engine::Color4B(255, 255, 255, 255));
        status->setPosition(barCorner.x + kBarWidth / 2, barCorner.y + 20);
        addChild(status, 1950, kStatusTag);
    }
    // The way out, at the right edge where the table's home button stands, above the right seat's hand.
    if (auto* home = ReplayButton::create("Buttons/home.png", "Buttons/home_s.png")) {
        const engine::Size size = home->getContentSize();
        home->setPosition(origin.x + win.width - 10 - size.width / 2, origin.y + win.height * 5 / 8);
        home->addClickEventListener([this](engine::Ref* /*sender*/) {
            playEffect("sounds/button.mp3");
            leave();
        });
        addChild(home, 1950);
        controls[Leave] = home;
    }
}

void ReplayScene::buildMessage() {
    // Leave comes after the five bar buttons in the enum, so this hides those and keeps the home
    // button as the way out.
    for (std::size_t k = 0; k < Leave; ++k) {
        if (controls[k]) controls[k]->setVisible(false);
    }
    if (auto* plate = getChildByTag(kControlsTag)) plate->setVisible(false);
    const auto& director = engine::Director::instance();
    const engine::Size win = director.getWinSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Vec2 centre(origin.x + win.width / 2, origin.y + win.height / 2);
    if (auto* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, 140), 900, 220)) {
        panel->setPosition(centre.x - 450, centre.y - 110);
        addChild(panel, 10);
    }
    if (auto* message = engine::Label::createWithTTF(getString4Key("replay_cannot_show"), getFont(0), 40)) {
        message->setTextColor(engine::Color4B(255, 255, 255, 255));
        message->setPosition(centre.x, centre.y + 40);
        addChild(message, 11, kMessageTag);
    }
    // What is wrong, as the log says it: the file, the line and the fault.
    if (auto* detail = engine::Label::createWithTTF(error, getFont(1), 18)) {
        detail->setTextColor(engine::Color4B(255, 235, 150, 255));
        // 860 in a panel 900 wide leaves a margin of 20 on each side.
        detail->setDimensions(860, 0);
        detail->setPosition(centre.x, centre.y - 40);
        addChild(detail, 11);
    }
}

// --- playing and stepping -------------------------------------------------------------------------

void ReplayScene::onTick(float /*dt*/) {
    // The timer keeps running while paused and its ticks are dropped here, so after resuming, the
    // next stop may come sooner than a full interval.
    if (paused || !timeline || leaving) return;
    // Written as stop + 1 rather than size() - 1, which would wrap round for an empty timeline.
    // Pressing play at the last stop only leads back here, and the next tick pauses again.
    if (stop + 1 >= timeline->size()) {
        setPaused(true);  // the end of the record
        return;
    }
    // The card about to be played flies from its hand to the table, as in a game.
    const std::size_t shown = timeline->eventsAt(stop + 1);
    const RecordEvent& next = timeline->record().events[shown - 1];
    CardSprite* flying = nullptr;
    engine::Vec2 from;
    if (next.kind == RecordEvent::Kind::Play) {
        const int index = get_card_index(next.card);
        PlayerObject* seat = getSeat(next.seat);
        if (seat && index >= 0 && index < static_cast<int>(cardViews.size())) {
            flying = cardViews[static_cast<std::size_t>(index)].get();
            // The start of the flight has to be read before showStop takes the cards off their
            // seats. The card's position is relative to its seat, so the seat's is added to get
            // the scene's coordinates. A card that is not in this seat now does not fly.
            if (flying->getParent() == seat) {
                from = seat->getPosition() + flying->getPosition();
            } else {
                flying = nullptr;
            }
        }
    }
    showStop(stop + 1);
    // Only a card that showStop has put on the table itself flies; its new position becomes the
    // target and it is set back to where it started. The flight takes 0.2 s per speed step against
    // 0.5 s between stops, so it ends before the next tick.
    if (flying && flying->getParent() == this) {
        const engine::Vec2 to = flying->getPosition();
        flying->setPosition(from);
        flying->runAction(engine::MoveTo::create(static_cast<float>(AppService::speedMode + 1) * 0.2f, to));
    }
}

void ReplayScene::setPaused(bool pause) {
    paused = pause;
    // The title names what a press will do, not the present state. The flag is set first because
    // showStatus reads it too.
    if (auto* button = controls[Pause])
        button->setTitleText(getString4Key(paused ? "replay_play" : "replay_pause"));
    showStatus();
}

void ReplayScene::stepCard(int direction) {
    if (!timeline) return;
    setPaused(true);
    // Pausing comes first, so the status that showStop writes already says so and no tick moves
    // the table on after the step. A direction of 0 counts as back.
    showStop(direction > 0 ? timeline->nextCard(stop) : timeline->previousCard(stop));
}

void ReplayScene::stepDeal(int direction) {
    if (!timeline) return;
    setPaused(true);
    showStop(direction > 0 ? timeline->nextDeal(stop) : timeline->previousDeal(stop));
}

void ReplayScene::onKey(int code) {
    const auto key = static_cast<engine::KeyCode>(code);
    // Shift changes only Left and Right, from a card to a deal. Without a timeline the stepping
    // keys do nothing, as stepCard and stepDeal return at once, while Back still leaves.
    const bool shift = engine::Director::instance().keyModifiers().shift;
    switch (key) {
        case engine::KeyCode::Back:
            leave();
            break;
        case engine::KeyCode::Space:
            togglePaused();
            break;
        case engine::KeyCode::Right:
            if (shift) {
                stepDeal(1);
            } else {
                stepCard(1);
            }
            break;
        case engine::KeyCode::Left:
            if (shift) {
                stepDeal(-1);
            } else {
                stepCard(-1);
            }
            break;
        case engine::KeyCode::PageDown:
            stepDeal(1);
            break;
        case engine::KeyCode::PageUp:
            stepDeal(-1);
            break;
        default:
            break;
    }
}

void ReplayScene::leave() {
    if (leaving) return;
    // The next scene is built before anything here is given up: if that fails, leaving stays false
    // and the viewer goes on working. Once it is set, a second press during the fade builds no
    // second scene.
    engine::Scene* back = leaveTo ? leaveTo() : SceneRoutes::createMainMenu();
    if (!back) {
        ENGINE_LOG_ERROR("ReplayScene: there is no screen to go back to; the viewer stays");
        return;
    }
    leaving = true;
    unscheduleAllCallbacks();
    ScreenTransition::fadeTo(back);
}

// --- the table at a stop --------------------------------------------------------------------------

void ReplayScene::showStop(std::size_t at) {
    // The empty case has to go first, as size() - 1 would wrap round. Other positions are clamped:
    // asking for 500 in a timeline of 120 stops shows stop 119.
    if (!timeline || timeline->size() == 0) return;
    stop = std::min(at, timeline->size() - 1);
    // Everything below reads this frame, isTrixBid included, so it is replaced before any seat is
    // touched.
    frame = timeline->frame(stop);
    // Every card off the table first; the frame puts back what it shows.
    for (const auto& card : cardViews) {
        // A flight still under way would go on moving the card after it has been laid out anew.
        // The scale and rotation are reset because layOutOpenHand shrinks cards, and the same
        // sprite may next lie on the table at full size.
        card->stopAllActions();
        card->removeFromParent(false);
        card->initAll();
        card->setDim(false);
        card->setScale(1);
        card->setRotation(0);
    }
    // placePlayedCard counts upwards from here, so each stop's trick starts again at its lowest
    // level.
    trickCardCount = 0;
    for (int s = 0; s < 4; ++s) {
        PlayerObject* seat = seats[static_cast<std::size_t>(s)];
        if (!seat) continue;
        seat->clear();
        seat->showCurrent(s == frame.nextSeat);
        seat->showPass(s == frame.lastSeat && frame.lastWasPass && !frame.dealOver);
        // The hand must be placed before layOutOpenHand, which looks up the seat's cards, and the
        // marks shown before layOutMarks, which looks up their icons; both only move what is
        // already there.
        seat->placeHand(cardViews, &frame.hands[static_cast<std::size_t>(s)]);
        seat->setScore(frame.table.scores[static_cast<std::size_t>(s)]);
        seat->showDuplicate(frame.table.marks[static_cast<std::size_t>(s)]);
        if (s == 2) seat->showPartnerMark(timeline->record().setup.partner);
        if (s != 0) layOutOpenHand(s);
        layOutMarks(s);
    }
    // A bidder outside 0 to 3 gives a null seat, and then no bid is shown.
    if (PlayerObject* bidder = getSeat(frame.table.bidder)) bidder->showBid(frame.table.bid);
    for (const auto& [s, card] : frame.table.onTable) {
        const int index = get_card_index(card);
        PlayerObject* seat = getSeat(s);
        if (!seat || index < 0 || index >= static_cast<int>(cardViews.size())) continue;
        seat->placePlayedCard(cardViews[static_cast<std::size_t>(index)].get());
    }
    showLastTrick();
    showScores();
    showStatus();
}

void ReplayScene::layOutOpenHand(int s) {
    PlayerObject* seat = getSeat(s);
    if (!seat) return;
    const engine::Vec2 start = kOpenHandStart[static_cast<std::size_t>(s)];
    int k = 0;
    for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
        // k counts the cards found, not the slots, so empty slots leave no gap and the rows close
        // up as cards are played.
        CardSprite* card = seat->getHandCard(slot);
        if (!card) continue;
        const int row = k / kOpenRowLength;
        const int column = k % kOpenRowLength;
        const engine::Vec2 world(start.x + static_cast<float>(column) * kOpenStep,
                                 start.y - static_cast<float>(row) * kOpenRowGap);
        // The card is a child of its seat, so the seat's position is taken off the screen
        // position. For the left seat the ninth card (k = 8) falls in row 1, column 1: screen
        // position (76, 274).
        card->setPosition(world - seat->getPosition());
        card->setRotation(0);
        card->setScale(kOpenScale);
        card->setVisible(true);
        // Rising with k, so each card lies over the one before it in the row and the second row
        // over the first.
        card->setLocalZOrder(100 + k);
        ++k;
    }
}

void ReplayScene::layOutMarks(int s) {
    PlayerObject* seat = getSeat(s);
    if (!seat) return;
    // Where the open hands leave room: beside the side seats' hands towards the table, and in a row
    // right of the top seat and under the right seat's hand for the user.
    int k = 0;
    for (int bit = 0; bit < 9; ++bit) {
        engine::Sprite* icon = seat->getDoubleIcon(bit);
        if (!icon) continue;
        const float step = static_cast<float>(k) * (kMarkSize + 3);
        const engine::Vec2 first = kMarkStart[static_cast<std::size_t>(s)];
        // Marks stand 43 apart, counted over the icons that exist. The third one (k = 2) is at
        // (1101, 190) for the user and at (290, 454) for the left seat.
        const engine::Vec2 world =
            s % 2 == 0 ? engine::Vec2(first.x + step, first.y) : engine::Vec2(first.x, first.y - step);
        icon->setPosition(world - seat->getPosition());
        ++k;
    }
}

void ReplayScene::showLastTrick() {
    auto* box = getChildByTag(kLastRoundTag);
    if (!box) return;
    // The box is filled anew at each stop; without this the labels and cards of earlier stops
    // would pile up in it. The header is put back even when there is no last trick.
    box->removeAllChildren();
    const float w = box->getContentSize().width;
    const float h = box->getContentSize().height;
    if (auto* header = engine::Label::createWithTTF(getString4Key("last_round"), getFont(3), 17)) {
        header->setTextColor(engine::Color4B(0, 0, 0, 255));
        header->setPosition(w / 2, 19 * h / 24);
        box->addChild(header, 5);
    }
    if (!frame.table.hasLastTrick) return;
    // Each seat's card lies on its own side: the user's at the bottom, then left, top and right.
    // In a box of 160 x 120 the centres are (80, 26), (40, 43), (80, 60) and (120, 43).
    const std::array<engine::Vec2, 4> places = {engine::Vec2(w / 2, h / 6 + 6),
                                                engine::Vec2(w / 4, h / 3 + 3), engine::Vec2(w / 2, h / 2),
                                                engine::Vec2(3 * w / 4, h / 3 + 3)};
    for (int s = 0; s < 4; ++s) {
        const Card card = frame.table.lastTrick[static_cast<std::size_t>(s)];
        const char* letter = CardPictures::suitLetter(card.suit);
        // A suit without a letter has no card to show for this seat; the other seats are still
        // drawn.
        if (!letter) continue;
        if (PlayerObject* seat = getSeat(s)) seat->showLastSuit(letter);
        const std::string name = CardPictures::name(card.suit, card.value, CardPictures::Size::Small);
        if (auto* small = DeckSprite::create(name)) {
            small->setPosition(places[static_cast<std::size_t>(s)]);
            box->addChild(small, 5);
        }
    }
}

void ReplayScene::showScores() {
    // The game's totals so far: the deals before, and this deal's scores until its line is in.
    SeatScores running = frame.totals;
    // Once the deal is over the totals already hold its scores, and adding them again would count
    // them twice. With 40 before and -15 in this deal the label shows 25 on both sides of the
    // deal's end.
    if (!frame.dealOver) {
        for (std::size_t s = 0; s < running.size(); ++s) running[s] += frame.table.scores[s];
    }
    const bool partner = timeline && timeline->record().setup.partner;
    for (int k = 0; k < (partner ? 2 : 4); ++k) {
        const auto entry = static_cast<std::size_t>(k);
        // Partners sit opposite each other, so entry 0 adds seats 0 and 2, and entry 1 seats 1 and
        // 3: scores of 10, 20, 30 and -5 show as 40 and 15.
        const int value = partner ? running[entry] + running[entry + 2] : running[entry];
        if (auto* label = scoreLabels[entry]) label->setString(localNumber(value));
    }
}

void ReplayScene::showStatus() {
    auto* status = getChildByTag<engine::Label>(kStatusTag);
    if (!status || !timeline) return;
    std::string text = getString4Key("replay_deal") + " " + localNumber(frame.dealOrdinal + 1) + " " +
                       getString4Key("replay_of") + " " + localNumber(timeline->dealCount());
    // The end of the game is tested before the pause, because onTick pauses at the last stop and
    // the end is the more useful thing to tell.
    if (frame.gameOver) {
        text += "     " + getString4Key("replay_end");
    } else if (paused) {
        text += "     " + getString4Key("replay_paused");
    }
    status->setString(text);
}

// --- the seats' host ------------------------------------------------------------------------------

bool ReplayScene::isTrixBid() const {
    return frame.table.bid == kBidTrix;
}

void ReplayScene::placePlayedCard(CardSprite* card, int baseZ) {
    if (!card) return;
    // Each card goes one level higher than its place in the trick before it: with a baseZ of 10
    // the cards get 10, 11, 12 and 13, so later ones lie on top. The card must have no parent at
    // this point, which showStop sees to by clearing the table first.
    addChild(card, baseZ + trickCardCount);
    ++trickCardCount;
}

// --- queries --------------------------------------------------------------------------------------

PlayerObject* ReplayScene::getSeat(int seat) const {
    // Null stands both for a number out of range and for a seat that could not be built, so one
    // test covers both for the caller.
    return seat >= 0 && seat < 4 ? seats[static_cast<std::size_t>(seat)] : nullptr;
}

engine::Label* ReplayScene::getScoreLabel(int entry) const {
    return entry >= 0 && entry < 4 ? scoreLabels[static_cast<std::size_t>(entry)] : nullptr;
}

engine::Button* ReplayScene::getControl(int index) const {
    return index >= 0 && index < kControlCount ? controls[static_cast<std::size_t>(index)] : nullptr;
}
