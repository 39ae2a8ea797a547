/*
 * Lays out a title and a row of contract buttons, and starts a training game for the one pressed.
 * init measures the window and then calls initUI, which puts each button into a menu of its own,
 * with tags counted up from the button's index so that it can be found again. A press goes to
 * menuCallback, which stores the choice in Game and AppService before it tells the host given by
 * setMenu to open the game.
 */
#include "shell/train_mode_menu.h"

#include <string>

#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "services/game.h"
#include "services/language_manager.h"

namespace {
// Shares its index with kContracts and kNameKeys, so the three arrays must keep the same order or
// a button would start another contract than it shows.
constexpr const char* kButtonLetters[6] = {"k", "q", "d", "l", "t", "c"};
// Has to equal the complex entry of kContracts, since menuCallback compares the pressed value with
// it.
constexpr int kComplex = 32;
}  // namespace

TrainModeMenu* TrainModeMenu::create() {
    return engine::createObject<TrainModeMenu>();
}

bool TrainModeMenu::init() {
    if (!Layer::init()) return false;
    auto& director = engine::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    centre_ = origin_ + engine::Vec2(visibleSize_.width / 2, visibleSize_.height / 2);
    // Placed and moved by its centre, as the menu slides it in and out.
    setContentSize(visibleSize_);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});

    auto* backdrop = engine::Sprite::create();
    backdrop->setContentSize(visibleSize_);
    backdrop->setPosition(centre_);
    addChild(backdrop, 1);

    if (auto* title = engine::Label::createWithTTF(getString4Key("play_favourite"), getFont(0), 45)) {
        // High enough that the descenders clear the tiles' tops.
        // Over the row's reading start: its left end in English, its right end in Arabic.
        const float fromSide = visibleSize_.width / 3.5f;
        const bool arabic = LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
        // With a window 1280 wide, fromSide is about 366, so the title's centre sits at 366 in
        // English and at 914 in Arabic.
        title->setPosition(origin_.x + (arabic ? visibleSize_.width - fromSide : fromSide),
                           centre_.y + visibleSize_.height / 7 + 14);
        addChild(title, 2, kTitleTag);
    }
    initUI();
    ENGINE_LOG_DEBUG(" Call TrainModeMenu::init()");
    return true;
}

// Needs centre_, so init calls it after measuring. A second call would add a second row under the
// same tags.
void TrainModeMenu::initUI() {
    float x = 0;
    float previousWidth = 0;
    bool first = true;
    for (int i = 0; i < 6; ++i) {
        const std::string normal = std::string("Buttons/mode_") + kButtonLetters[i] + ".png";
        const std::string pressed = std::string("Buttons/mode_") + kButtonLetters[i] + "_p.png";
        const int contract = kContracts[i];
        auto* item = engine::MenuItemImage::create(
            normal, pressed, pressed,
            [this, contract](engine::Ref* sender) { menuCallback(sender, contract); });
        // A button that cannot be built leaves no gap: x and first are untouched, so the next one
        // takes its place.
        if (!item) continue;
        const float width = item->getContentSize().width;
        // Each later centre is one tile width and a gap of 10 further on. With tiles 190 wide and
        // the centre at 640, the centres run 155, 355 and so on to 1155.
        x = first ? centre_.x - 10 - 2.5f * width : x + previousWidth + 10;
        first = false;
        previousWidth = width;
        item->setPosition(x, centre_.y - 20);
        if (auto* name = engine::Label::createWithTTF(getString4Key(kNameKeys[i]), getFont(2), 24)) {
            const engine::Size tile = item->getContentSize();
            name->setTextColor(engine::Color4B(59, 59, 59, 255));
            // Keeps 15 free on each side of the name, so a tile 190 wide leaves it 160.
            name->setFitSize({tile.width - 30, tile.height * 0.2f});
            name->setPosition(tile.width / 2, tile.height * kNameHeightShare);
            item->addChild(name, 1, kNameTag);
        }
        auto* menu = engine::Menu::create();
        menu->setPosition(0, 0);
        // The index is in both tags: the button at index 2 has item tag 113 inside menu tag 13.
        // getContractButton repeats this sum.
        menu->addItem(item, 0, kFirstItemTag + i);
        addChild(menu, 2, kFirstMenuTag + i);
    }
}

// Finds the menu first and then the item in it; a button that was skipped in initUI gives null.
engine::MenuItemImage* TrainModeMenu::getContractButton(int index) const {
    const auto* menu = getChildByTag(kFirstMenuTag + index);
    return menu ? menu->getChildByTag<engine::MenuItemImage>(kFirstItemTag + index) : nullptr;
}

void TrainModeMenu::menuCallback(engine::Ref*, int contract) {
    ENGINE_LOG_INFO("Set sub mode 4 training val (%d)", contract);
    playEffect("sounds/button.mp3");
    Game::gameMode = 0;
    Game::setTrainingMode(contract);
    // Set on every press, so a complex choice made earlier does not carry over to a single
    // contract.
    AppService::setComplex(contract == kComplex);
    // Comes last, so the mode and contract are in place when the host acts. Without a host the
    // choice is stored and no game opens.
    if (menu_) menu_->gotoGame();
}

// Each button has its own menu, so they are switched one by one, passing over those that were not
// built.
void TrainModeMenu::setEnabled(bool on) {
    for (int i = 0; i < 6; ++i) {
        if (auto* menu = getChildByTag<engine::Menu>(kFirstMenuTag + i)) menu->setEnabled(on);
    }
}
