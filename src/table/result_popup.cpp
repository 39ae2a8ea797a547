#include "table/result_popup.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/transition_fade.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "table/table_screen.h"

namespace {

const engine::Color4B kTitleColour(15, 115, 195, 255);

engine::Button* titledButton(const char* normal, const char* pressed, const char* titleKey) {
    auto* button = engine::Button::create(normal, pressed);
    if (!button) return nullptr;
    button->setTitle(getString4Key(titleKey), getFont(0), 45, engine::Color3B::white());
    button->setTouchEnabled(true);
    return button;
}

}  // namespace

ResultPopup* ResultPopup::create() {
    return engine::createObject<ResultPopup>();
}

bool ResultPopup::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;

    auto& director = engine::Director::instance();
    visibleSize = director.getVisibleSize();
    visibleOrigin = director.getVisibleOrigin();
    centre = visibleOrigin + engine::Vec2(visibleSize.width / 2, visibleSize.height / 2);

    auto* background = engine::Sprite::create("popup/bg_result.png");
    if (background) {
        background->setPosition(centre);
        addChild(background, 2);
        backgroundSize = background->getContentSize();
    } else {
        ENGINE_LOG_ERROR("ResultPopup: no background picture, the buttons are laid out without it");
    }
    const float left = visibleOrigin.x + (visibleSize.width - backgroundSize.width) / 2;
    const float bottom = visibleOrigin.y + (visibleSize.height - backgroundSize.height) / 2;

    if (auto* close =
            engine::MenuItemImage::create("Buttons/btn_close.png", "Buttons/btn_close_s.png",
                                          [this](engine::Ref* sender) { menuBackCallback(sender); })) {
        const engine::Size size = close->getContentSize();
        close->setPosition(left + backgroundSize.width - size.width / 2 - 95,
                           bottom + backgroundSize.height - size.height / 2 - 20);
        auto* menu = engine::Menu::create(close);
        menu->setPosition(0, 0);
        addChild(menu, 2);
    }

    // The two titled buttons live inside the background, in its own coordinates.
    engine::Node* holder = background ? static_cast<engine::Node*>(background) : this;
    const engine::Vec2 offset = background ? engine::Vec2(0, 0) : engine::Vec2(left, bottom);
    continueButton = titledButton("Buttons/btn_continue.png", "Buttons/btn_continue_s.png", "r_continue");
    if (continueButton) {
        continueButton->addClickEventListener([this](engine::Ref* sender) { menuContinueCallback(sender); });
        continueButton->setPosition(
            offset + engine::Vec2(backgroundSize.width / 2, 1.55f * backgroundSize.height / 4));
        holder->addChild(continueButton, 7);
    }
    shareButton = titledButton("Buttons/btn_share.png", "Buttons/btn_share_s.png", "r_share");
    if (shareButton) {
        shareButton->addClickEventListener([this](engine::Ref* sender) { menuShareCallback(sender); });
        shareButton->setPosition(offset + engine::Vec2(backgroundSize.width / 2, backgroundSize.height / 4));
        shareButton->setVisible(false);
        holder->addChild(shareButton, 8);
    }

    ENGINE_LOG_DEBUG(" Call ResultPopup::init()");
    return true;
}

void ResultPopup::viewResult(bool win, int /*wins*/, int /*losses*/) {
    if (auto* result =
            engine::Label::createWithTTF(getString4Key(win ? "you_win" : "you_lose"), getFont(0), 60)) {
        result->setTextColor(kTitleColour);
        result->setPosition(centre.x, centre.y + visibleSize.height / 4);
        addChild(result, 3, kResultTag);
    }
    // A training game is unranked, so it has no points to show.
    char points[64] = "";
    if (Game::gameMode != 0) std::snprintf(points, sizeof points, "%d", Game::points);
    if (auto* label = engine::Label::createWithTTF(points, getFont(0), 60)) {
        label->setTextColor(engine::Color4B(255, 255, 255, 255));
        label->setPosition(centre.x, centre.y + visibleSize.height / 8);
        addChild(label, 3);
    }
}

void ResultPopup::menuBackCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    // Removing the popup may free it; keep what the rest of the press needs.
    engine::RefPtr<ResultPopup> keep(this);
    TableScreen* table = screen;
    removeFromParent();
    if (table) {
        table->backMainMenu();
    } else {
        ENGINE_LOG_ERROR("ResultPopup: no table screen to leave");
    }
}

void ResultPopup::menuContinueCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    engine::RefPtr<ResultPopup> keep(this);
    TableScreen* table = screen;
    removeFromParent();
    if (!table) {
        ENGINE_LOG_ERROR("ResultPopup: no table screen to start the next game from");
        return;
    }
    engine::Scene* next = table->createGameScene(Game::gameMode);
    if (!next) {
        // Without a new table the user would be left on a disabled one; take him to the menu.
        ENGINE_LOG_ERROR("ResultPopup: the next game could not be built, back to the main menu");
        table->backMainMenu();
        return;
    }
    engine::Director::instance().replaceScene(engine::TransitionFade::create(0.5f, next));
}

void ResultPopup::menuShareCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    if (screen) screen->setEnabled(true);
    Firebase::postStatus();
}
