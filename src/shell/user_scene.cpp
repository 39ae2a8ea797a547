/*
 * Shows the player's profile: avatar, name, last-seen date, points and three counters, with ways
 * to the main menu, the statistics and the leaderboard. init builds the screen with placeholder
 * texts and then passes the values held in Game to the setters, which find their labels by tag and
 * do nothing when a label is absent. The main menu and the statistics replace this scene, while
 * the leaderboard is laid over it as a child, with this screen's own controls switched off
 * meanwhile. setEnabled switches them back on.
 */
#include "shell/user_scene.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/clipping_node.h"
#include "engine/gfx/director.h"
#include "engine/gfx/draw_node.h"
#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/file_utils.h"
#include "services/app_service.h"
#include "services/display_name.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "shell/leaderboard_scene.h"
#include "shell/stats_scene.h"
#include "shell/text_font.h"
#include "table/scene_routes.h"
#include "table/screen_transition.h"

namespace {
// The figures and their captions on the pale circles: the brand blue reads at only 4.2 : 1 there.
constexpr engine::Color3B kFigureBlue{10, 84, 150};
// Light enough to read on the dark blue background.
constexpr engine::Color3B kPaleBlue{196, 214, 236};

// One circle of the statistics row: its picture, the language key of its caption, and the tag by
// which setNumber finds its figure.
struct StatisticIcon {
    const char* image;
    const char* captionKey;
    int counterTag;
};
constexpr StatisticIcon kIcons[3] = {
    {"user/crown.png", "win", UserScene::kWinTag},
    {"user/2nd.png", "lose", UserScene::kLoseTag},
    {"user/stars.png", "streak", UserScene::kStreakTag},
};
}  // namespace

engine::Scene* UserScene::createScene() {
    return ScreenTransition::sceneWith(UserScene::create());
}

UserScene* UserScene::create() {
    return engine::createObject<UserScene>();
}

// Adds the label directly to this layer, because the setters look for their tags among the layer's
// own children. Returns null, with nothing added, when the label cannot be made.
engine::Label* UserScene::addLabel(const std::string& text, int fontIndex, float size,
                                   const engine::Color3B& color, engine::Vec2 position, int depth, int tag) {
    auto* label = engine::Label::createWithTTF(text, getFont(fontIndex), size);
    if (!label) return nullptr;
    label->setTextColor(engine::Color4B(color, 255));
    label->setPosition(position);
    addChild(label, depth, tag);
    return label;
}

// Pictures that fail to load are skipped and the rest of the screen is still built; just a failing
// base layer makes this return false.
bool UserScene::init() {
    if (!Layer::init()) return false;
    auto& director = engine::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    centre_ = origin_ + engine::Vec2(w / 2, h / 2);
    const float cx = centre_.x;
    const float cy = centre_.y;

    if (auto* background = engine::Sprite::create("user/bg.png")) {
        const engine::Size size = background->getContentSize();
        // Each axis is scaled on its own, so the picture covers 1280 by 800 whatever its own size
        // or proportions.
        background->setScale(1280.0f / size.width, 800.0f / size.height);
        background->setPosition(centre_);
        addChild(background, 0);
    }
    if (auto* close =
            engine::MenuItemImage::create("Buttons/btn_close.png", "Buttons/btn_close_s.png",
                                          [this](engine::Ref* sender) { menuBackCallback(sender); })) {
        const engine::Size own = close->getContentSize();
        // Positions are centres, so half the item's size is taken off to keep its edge 65 from the
        // window's right side. In a window 1280 wide, an item 70 wide is centred at 1180.
        close->setPosition(origin_.x + w - 65 - own.width / 2, origin_.y + h - 30 - own.height / 2);
        addChild(engine::Menu::create(close), 1);
    }
    // The statistics, in the corner facing the close item.
    if (auto* stats =
            engine::MenuItemImage::create("Buttons/stats.png", "Buttons/stats_s.png",
                                          [this](engine::Ref* sender) { menuStatsCallback(sender); })) {
        const engine::Size own = stats->getContentSize();
        stats->setPosition(origin_.x + 60 + own.width / 2, origin_.y + h - 30 - own.height / 2);
        auto* menu = engine::Menu::create();
        menu->addItem(stats, 0, kStatsTag);
        // The menu carries the tag as well as the item, since it is the menu that setEnabled and
        // menuTopPlayersCallback look up to switch it.
        addChild(menu, 1, kStatsTag);
    }
    if (auto* frame = engine::Sprite::create("user/user.png")) {
        frame->setPosition(cx, cy + h / 4 + 55);
        addChild(frame, 1);
    }
    // Name and last-seen date stack between the avatar ring's lower edge and the points plate.
    // White on the navy panel: the menu's blue there reads at less than 2 : 1.
    addLabel("User Name", 0, 40, engine::Color3B::white(), {cx, cy + h / 8 + 20}, 2, kNameTag);
    addLabel("Last seen : 06/09/2016", 1, 24, kPaleBlue, {cx, cy + h / 16 + 30}, 2, kLastSeenTag);
    if (auto* plate = engine::Sprite::create("user/points.png")) {
        plate->setPosition(cx, cy + 20);
        addChild(plate, 1);
    }
    // Starts empty because setUserPoints writes the whole line, the localized word included.
    addLabel("", 0, 45, engine::Color3B::white(), {cx, cy + 20}, 2, kPointsTag);
    setUserPoints(0);

    for (int i = 0; i < 3; ++i) {
        auto* icon = engine::Sprite::create(kIcons[i].image);
        if (!icon) continue;
        // Puts the three circles 300 apart, at cx - 300, cx and cx + 300.
        const engine::Vec2 at(cx - 300 + 300.0f * static_cast<float>(i), cy - h / 4 + 65);
        icon->setPosition(at);
        addChild(icon, 1);
        const engine::Size size = icon->getContentSize();
        if (auto* caption =
                engine::Label::createWithTTF(getString4Key(kIcons[i].captionKey), getFont(0), 40)) {
            caption->setTextColor(engine::Color4B(kFigureBlue, 255));
            caption->setPosition(size.width / 2, size.height * 13 / 16);
            // A long caption ("انتصارات متتالية") shrinks to the circle's chord at its height, on one line.
            const float room = size.width * 0.75f;
            const float width = caption->getContentSize().width;
            // Shrinks but never enlarges: in a circle 200 wide the room is 150, so a caption 200
            // wide is scaled to 0.75 and one 120 wide stays as it is.
            if (width > room) caption->setScale(room / width);
            icon->addChild(caption);
        }
        // Lies as far below the circle's middle as the caption lies above it: for a height of 160,
        // both are 50 away. Unlike the caption it belongs to the layer, where setNumber searches.
        addLabel("0", 0, 50, kFigureBlue, {at.x, at.y - size.height * 5 / 16}, 2, kIcons[i].counterTag);
    }

    if (auto* topTen = engine::Button::create("Buttons/btn_red.png", "Buttons/btn_red_s.png")) {
        topTen->setTitle(getString4Key("r_top_10"), getFont(0), 45, engine::Color3B::white());
        topTen->setPosition(origin_.x + w / 2, origin_.y + 80);
        topTen->addClickEventListener([this](engine::Ref* sender) { menuTopPlayersCallback(sender); });
        addChild(topTen, 7, kTopTenTag);
    }

    engine::KeyListener keys;
    // The Back key takes the same path as the close item, including the check for a scene change
    // under way.
    keys.onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) menuBackCallback(this);
    };
    addKeyListener(keys);

    // These calls must follow the building above: a setter that finds no label returns silently
    // and its value would be lost.
    setUserName(Game::getUserName());
    setUserPoints(Game::getPoints());
    setUserLastSeen(Game::getLastSeen());
    setUserWinCount(Game::getWin());
    setUserLoseCount(Game::getLose());
    setUserStreakCount(Game::getStreak());
    setUserAvatar(Game::getUserImg());
    return true;
}

void UserScene::setUserName(const std::string& name) {
    auto* label = getChildByTag<engine::Label>(kNameTag);
    if (!label) return;
    const std::string shown = name.empty() ? "You" : displayName(name);
    // A name may be in another script than the current language, so the font is chosen anew for
    // each text, at the size the label already has.
    label->setFont(fontForText(shown, 0), label->getFontSize());
    label->setString(shown);
}

void UserScene::setUserLastSeen(const std::string& text) {
    auto* label = getChildByTag<engine::Label>(kLastSeenTag);
    if (!label) return;
    const std::string shown = text.empty() ? "20/11/2016" : text;
    label->setFont(fontForText(shown, 1), label->getFontSize());
    label->setString(shown);
}

void UserScene::setUserPoints(int points) {
    auto* label = getChildByTag<engine::Label>(kPointsTag);
    if (!label) return;
    // "%s : %04d", never cut however long the localized word is.
    char number[16];
    // Pads to at least four places and never cuts: 57 gives "0057" and 12345 stays whole. The
    // buffer holds the number alone, and 16 bytes are enough for a 32-bit int with its sign.
    std::snprintf(number, sizeof number, "%04d", points);
    label->setString(getString4Key("points") + " : " + localDigits(number));
}

// Shared by the three counters; a circle whose picture failed to load has no label, and its value
// is dropped.
void UserScene::setNumber(int tag, int value) {
    if (auto* label = getChildByTag<engine::Label>(tag)) label->setString(localNumber(value));
}

void UserScene::setUserWinCount(int count) {
    setNumber(kWinTag, count);
}
void UserScene::setUserLoseCount(int count) {
    setNumber(kLoseTag, count);
}
void UserScene::setUserStreakCount(int count) {
    setNumber(kStreakTag, count);
}

// Shows the picture at path, or else the one stored for the current user, cut to a circle. Every
// early return leaves the avatar shown so far in place.
void UserScene::setUserAvatar(const std::string& path) {
    if (path.empty()) return;
    // Loaded for its size alone and not added to the screen; the photo's scale and the circle's
    // radius come from it.
    auto* frame = engine::Sprite::create("user/frm_user.png");
    if (!frame) return;
    const engine::Size frameSize = frame->getContentSize();

    std::string picture = path;
    // Where the bridge saves the downloaded picture (the id made safe for a file name).
    if (!engine::FileUtils::isFileExist(picture))
        picture = Firebase::pictureFilePath(Game::userId).value_or("");
    if (!engine::FileUtils::isFileExist(picture)) {
        ENGINE_LOG_INFO("UserScene: no picture at %s yet; the frame stays empty", picture.c_str());
        return;
    }
    auto* photo = engine::Sprite::create(picture);
    if (!photo) return;
    const engine::Size size = photo->getContentSize();
    // Keeps the divisions below from dividing by zero.
    if (size.width <= 0 || size.height <= 0) return;
    // The larger ratio makes the photo cover the frame on both axes without distortion. For a 150
    // by 150 frame and a 300 by 200 photo the ratios are 0.5 and 0.75, so it becomes 225 by 150
    // and the circle cuts off the sides.
    photo->setScale(std::max(frameSize.width / size.width, frameSize.height / size.height));

    auto* stencil = engine::DrawNode::create();
    stencil->drawSolidCircle({0, 0}, frameSize.width / 2, 0, 32, engine::Color4B(0, 255, 0, 255));
    auto* clip = engine::ClippingNode::create(stencil);
    photo->setPosition(0, 0);
    clip->addChild(photo);
    // The same point at which init places the ring picture; the two must be moved together.
    clip->setPosition(centre_.x, centre_.y + visibleSize_.height / 4 + 55);
    // The old avatar goes once the new one is complete, so there is at most one at a time.
    if (avatar_) avatar_->removeFromParent();
    addChild(clip, kAvatarDepth);
    avatar_ = clip;
}

engine::Button* UserScene::getTopTenButton() const {
    return getChildByTag<engine::Button>(kTopTenTag);
}

void UserScene::menuBackCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // A second press during the fade would otherwise build and start another scene. Checking first
    // also avoids creating a menu that is not used.
    if (engine::Director::instance().isSceneChangePending()) return;
    engine::Scene* menu = SceneRoutes::createMainMenu();
    // When no menu can be built, the player stays on this screen.
    if (!menu) return;
    ScreenTransition::fadeTo(menu);
}

void UserScene::menuStatsCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    if (engine::Director::instance().isSceneChangePending()) return;
    // The factory captures nothing, so it still works after this scene is gone, and going back
    // builds a new profile from the current values in Game.
    ScreenTransition::fadeTo(StatsScene::createScene([] { return UserScene::createScene(); }));
}

void UserScene::menuTopPlayersCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    auto* board = LeaderboardScene::create();
    // Checked before anything is paused or disabled, so a failure leaves the profile usable.
    if (!board) {
        ENGINE_LOG_ERROR("UserScene: the leaderboard could not be built");
        return;
    }
    pause();
    if (auto* topTen = getTopTenButton()) topTen->setEnabled(false);
    if (auto* stats = getChildByTag<engine::Menu>(kStatsTag)) stats->setEnabled(false);
    // Gives the board the screen it lies on; setEnabled(true) is what undoes the pause and the
    // disabled controls.
    board->setUserScene(this);
    board->setPosition(0, 0);
    // The high depth draws the board above everything init adds, of which the top ten button, at
    // 7, is the highest.
    addChild(board, 2001);
}

// The counterpart of the steps in menuTopPlayersCallback: a control that gets disabled there has
// to be switched here too, or it would stay dead afterwards.
void UserScene::setEnabled(bool on) {
    if (on) {
        resume();
    } else {
        pause();
    }
    if (auto* topTen = getTopTenButton()) topTen->setEnabled(on);
    if (auto* stats = getChildByTag<engine::Menu>(kStatsTag)) stats->setEnabled(on);
}
