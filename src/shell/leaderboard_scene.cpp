/*
 * Shows the best players in a table over the profile screen. init() builds the panel, the title
 * and the column heads, then registers this object with Firebase and asks for the scores. The
 * answer comes to onFirebase(), which walks the records and has addScoreField() draw each named
 * one and keep its texts as a Row. Firebase holds a pointer to this object, so both ways out,
 * closing and onExit(), clear it. The table's columns get their x from columnX(), which mirrors
 * them for Arabic.
 */
#include "shell/leaderboard_scene.h"

#include <cstdio>

#include "engine/gfx/director.h"
#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/touch_listener.h"
#include "services/app_service.h"
#include "services/display_name.h"
#include "services/firebase.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "shell/text_font.h"

namespace {
constexpr engine::Color3B kBlue{15, 115, 195};
constexpr engine::Color3B kGrey{59, 59, 59};
}  // namespace

bool LeaderboardScene::rightToLeft() {
    return LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
}

float LeaderboardScene::columnX(float fromCentre) const {
    // With the centre at 640, the rank column's offset of -350 gives 290, or 990 when the table
    // reads from the right.
    return centre_.x + (rightToLeft() ? -fromCentre : fromCentre);
}

LeaderboardScene* LeaderboardScene::create() {
    return engine::createObject<LeaderboardScene>();
}

bool LeaderboardScene::init() {
    auto& director = engine::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    centre_ = origin_ + engine::Vec2(w / 2, h / 2);
    // The layer's colour has alpha 0, so the screen behind stays visible around the panel.
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), w, h)) return false;

    // The profile screen behind must not take the taps meant for this dialog.
    engine::TouchListener guard;
    guard.swallowTouches = true;
    guard.onTouchBegan = [](const engine::Touch&) { return true; };
    addTouchListener(guard);

    auto* panel = engine::Sprite::create("popup/bg_blank.png");
    // The title, button and column heads are placed by the panel's size, so without its picture
    // init() fails. Other pictures and labels that cannot be made are just left out.
    if (!panel) return false;
    const float bw = panel->getContentSize().width;
    const float bh = panel->getContentSize().height;
    panel->setPosition(centre_);
    addChild(panel, 1);

    if (auto* title = engine::Label::createWithTTF(getString4Key("top_10"), getFont(0), 60)) {
        title->setTextColor(engine::Color4B(kBlue, 255));
        // The panel is centred, so (h - bh) / 2 is its bottom edge above the origin. With h = 800
        // and bh = 700 the title is 50 + 600 = 650 up.
        title->setPosition(centre_.x, origin_.y + (h - bh) / 2 + bh * 6 / 7);
        addChild(title, 2, kTitleTag);
    }
    if (auto* close =
            engine::MenuItemImage::create("Buttons/btn_close.png", "Buttons/btn_close_s.png",
                                          [this](engine::Ref* sender) { menuBackCallback(sender); })) {
        const engine::Size own = close->getContentSize();
        // Puts the button's outer edges 20 inside the panel's top right corner; half its own size
        // is taken off because the position is that of its centre.
        close->setPosition(origin_.x + (w - bw) / 2 + bw - own.width / 2 - 20,
                           origin_.y + (h - bh) / 2 + bh - own.height / 2 - 20);
        addChild(engine::Menu::create(close), 2);
    }
    // Arabic reads the table from the right: the rank column is on the right, the picture mirrored.
    if (auto* head =
            engine::Sprite::create(rightToLeft() ? "popup/table_top_rtl.png" : "popup/table_top.png")) {
        head->setPosition(centre_.x, centre_.y - 55);
        addChild(head, 2);
    }
    const char* columns[3] = {"rank", "name", "points"};
    const float columnXs[3] = {-350, -50, 300};
    for (int i = 0; i < 3; ++i) {
        if (auto* label = engine::Label::createWithTTF(getString4Key(columns[i]), getFont(0), 45)) {
            label->setTextColor(engine::Color4B(kGrey, 255));
            label->setPosition(columnX(columnXs[i]), centre_.y + bh / 4);
            addChild(label, 4);
        }
    }

    engine::KeyListener keys;
    keys.onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) menuBackCallback(this);
    };
    addKeyListener(keys);

    // Registered before the request, so that an answer that comes during the call already finds
    // its listener, and last in init(), when the rest of the table stands.
    Firebase::leaderboardScene = this;
    Firebase::loadTopScores();
    return true;
}

void LeaderboardScene::onExit() {
    // Only its own registration is cleared: if another board has taken the place since, that one
    // must still get its answer.
    if (Firebase::leaderboardScene == this) Firebase::leaderboardScene = nullptr;
    LayerColor::onExit();
}

void LeaderboardScene::onFirebase(GameScore* scores, int count) {
    // Without records the board stays open with an empty table.
    if (!scores) return;
    float y = kFirstRowY;
    for (int i = 0; i < count; ++i) {
        // The last record gets rank 1: with a count of 10, i = 0 reads scores[9] and i = 9 reads
        // scores[0].
        const GameScore& record = scores[count - 1 - i];
        // Skipping leaves a gap in the ranks but none on the screen, because y moves only after a
        // drawn row. If the second record has no name, ranks 1 and 3 stand at 520 and 473.5.
        if (!record.userName || record.userName[0] == '\0') continue;
        addScoreField(i, y, record);
        y -= kRowStep;
    }
}

void LeaderboardScene::addScoreField(int rankIndex, float y, GameScore score) {
    Row row;
    row.y = y;
    // Rank indexes 0 to 2 use the pictures crown1 to crown3. A crown that cannot be loaded leaves
    // crowned false, and the row is still drawn.
    if (rankIndex >= 0 && rankIndex < 3) {
        char crownName[32];
        std::snprintf(crownName, sizeof crownName, "popup/crown%i.png", rankIndex + 1);
        if (auto* crown = engine::Sprite::create(crownName)) {
            crown->setPosition(columnX(-300), y);
            addChild(crown, 5);
            row.crowned = true;
        }
    }
    // Numbers are shown whole, however long: a cut number would show a wrong score.
    row.rank = localNumber(rankIndex + 1);
    // Names come from other players: any length, so shown cut.
    row.name = displayName(score.userName ? score.userName : "");
    row.points = localNumber(score.points);

    // The cells point at the strings inside row, so row may be moved into rows_ only after the
    // loop has used them.
    const std::pair<const std::string*, float> cells[3] = {
        {&row.rank, columnX(-350)}, {&row.name, columnX(-50)}, {&row.points, columnX(300)}};
    for (const auto& [text, x] : cells) {
        // The font is asked for text by text, since a player's name may be in another script than
        // the screen's language.
        if (auto* label = engine::Label::createWithTTF(*text, fontForText(*text, 0), 35)) {
            label->setTextColor(engine::Color4B(kGrey, 255));
            label->setPosition(x, y);
            addChild(label, 4);
        }
    }
    rows_.push_back(std::move(row));
}

void LeaderboardScene::menuBackCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    if (userScene_) userScene_->setEnabled(true);
    if (Firebase::leaderboardScene == this) Firebase::leaderboardScene = nullptr;
    // Comes last because leaving the parent may destroy this object; no member may be used after
    // it.
    removeFromParent();
}
