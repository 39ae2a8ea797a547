#include "table/close_popup.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "table/table_screen.h"

ClosePopup* ClosePopup::create() {
    return engine::createObject<ClosePopup>();
}

bool ClosePopup::init() {
    if (!initDialog("ClosePopup")) return false;

    auto* panel = addPanel("popup/bg_s.png", 2);
    const float pw = backgroundSize.width;
    const float ph = backgroundSize.height;
    const float left = panelLeft();
    const float bottom = panelBottom();
    addTitle("leave_game", titleHeight(), 3);
    addCloseItem(20, 3, [this](engine::Ref* sender) { menuBackCallback(sender); });

    if (auto* message = engine::Label::createWithTTF(getString4Key("you_want"), getFont(2), 45)) {
        message->setTextColor(kTitleColour);
        message->setPosition(centre.x, bottom + ph / 2 - 10);
        addChild(message, 3, kMessageTag);
    }

    // The two answers stand at a third and two thirds of the panel, in the panel's own coordinates,
    // spread apart when the buttons are too wide for that, so they never overlap. Staying is the
    // safe answer: the bright button, and the one the keyboard's Enter presses; leaving is the quiet
    // one. Arabic mirrors the row, so the confirming answer stands on the right there.
    engine::Node* holder = panel ? static_cast<engine::Node*>(panel) : this;
    const float holderLeft = panel ? 0 : left;
    const float y = panel ? ph / 4 : bottom + ph / 4;
    yesButton = addAnswer(holder, kYesPicture, "Buttons/btn_plain_s.png", "r_yes", kYesTitleColour, y, 7);
    noButton =
        addAnswer(holder, kNoPicture, "Buttons/btn_blue_s.png", "r_no", engine::Color3B::white(), y, 8);
    const float buttonWidth = std::max(yesButton ? yesButton->getContentSize().width : 0,
                                       noButton ? noButton->getContentSize().width : 0);
    const float apart = std::max(pw / 3, buttonWidth + kButtonGap);
    const float side = LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode ? -1.0f : 1.0f;
    if (yesButton) {
        yesButton->setPositionX(holderLeft + pw / 2 - side * apart / 2);
        yesButton->addClickEventListener([this](engine::Ref* sender) { menuYesCallback(sender); });
    }
    if (noButton) {
        noButton->setPositionX(holderLeft + pw / 2 + side * apart / 2);
        noButton->addClickEventListener([this](engine::Ref* sender) { menuNoCallback(sender); });
        noButton->setKeyboardDefault(true);
    }

    ENGINE_LOG_DEBUG(" Call ClosePopup::init()");
    return true;
}

engine::Button* ClosePopup::addAnswer(engine::Node* panel, const char* picture, const char* pressed,
                                      const char* key, const engine::Color3B& titleColour, float y, int z) {
    auto* button = engine::Button::create(picture, pressed);
    if (!button) return nullptr;
    button->setTitle(getString4Key(key), getFont(0), 45, titleColour);
    button->setPosition(0, y);
    panel->addChild(button, z);
    return button;
}

void ClosePopup::menuYesCallback(engine::Ref* /*sender*/) {
    // Removing the dialog may free it; keep what the rest of the press needs.
    engine::RefPtr<ClosePopup> keep(this);
    TableScreen* table = screen;
    if (table) {
        if (startsNewGame_) {
            table->leaveForNewGame();
        } else {
            table->back();
        }
    } else {
        ENGINE_LOG_ERROR("ClosePopup: no table screen to leave");
    }
    playEffect("sounds/button.mp3");
    removeFromParent();
}

void ClosePopup::menuNoCallback(engine::Ref* /*sender*/) {
    engine::RefPtr<ClosePopup> keep(this);
    TableScreen* table = screen;
    if (table) {
        table->setEnabled(true);
    } else {
        ENGINE_LOG_ERROR("ClosePopup: no table screen to give back");
    }
    playEffect("sounds/button.mp3");
    removeFromParent();
}

void ClosePopup::menuBackCallback(engine::Ref* sender) {
    menuNoCallback(sender);
}
