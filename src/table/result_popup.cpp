#include "table/result_popup.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "table/screen_transition.h"
#include "table/table_screen.h"

namespace {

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
    if (!initDialog("ResultPopup")) return false;
    auto* background = addPanel("popup/bg_result.png", 2);
    const float left = panelLeft();
    const float bottom = panelBottom();
    // The result picture's corner is cut away: its close item stands further in.
    addCloseItem(95, 2, [this](engine::Ref* sender) { menuBackCallback(sender); });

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
    // Under continue, a little smaller: the second choice.
    reviewButton = titledButton("Buttons/btn_continue.png", "Buttons/btn_continue_s.png", "r_review");
    if (reviewButton) {
        reviewButton->addClickEventListener([this](engine::Ref* sender) { menuReviewCallback(sender); });
        reviewButton->setScale(0.8f);
        reviewButton->setPosition(offset +
                                  engine::Vec2(backgroundSize.width / 2, 0.86f * backgroundSize.height / 4));
        holder->addChild(reviewButton, 8);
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
    const std::string points = Game::gameMode != 0 ? localNumber(Game::points) : std::string();
    if (auto* label = engine::Label::createWithTTF(points, getFont(0), 60)) {
        label->setTextColor(engine::Color4B(255, 255, 255, 255));
        label->setPosition(centre.x, centre.y + visibleSize.height / 8);
        addChild(label, 3);
    }
}

void ResultPopup::menuBackCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    const Leaving closing = leaveScreen();
    TableScreen* table = closing.screen;
    if (table) {
        table->backMainMenu();
    } else {
        ENGINE_LOG_ERROR("ResultPopup: no table screen to leave");
    }
}

void ResultPopup::menuContinueCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    const Leaving closing = leaveScreen();
    TableScreen* table = closing.screen;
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
    ScreenTransition::fadeTo(next);
}

void ResultPopup::menuReviewCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    engine::Scene* review = screen ? screen->createReviewScene() : nullptr;
    if (!review) {
        ENGINE_LOG_ERROR("ResultPopup: the game just played has no record to review");
        return;
    }
    const Leaving closing = leaveScreen();
    ScreenTransition::fadeTo(review);
}

void ResultPopup::menuShareCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    if (screen) screen->setEnabled(true);
    Firebase::postStatus();
}
