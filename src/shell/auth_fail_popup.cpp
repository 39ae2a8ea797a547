/*
 * Shows one message and two buttons, each of which closes the popup and sends the player on
 * through the menu host. init() starts with the text for code 0, and setMessage() swaps in another
 * reason later by finding the label through its tag. The buttons belong to the panel, while the
 * message belongs to the popup and so uses other coordinates.
 */
#include "shell/auth_fail_popup.h"

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "services/game.h"
#include "shell/text_font.h"

// For a panel 600 wide and buttons 220 wide the offset is 110 + 15 = 125, so the centres are 175
// and 425. The facing edges are 285 and 315, which leaves the gap of 30.
float AuthFailPopup::buttonX(float panelWidth, float buttonWidth, bool second) {
    // Side by side about the panel's middle with a gap between them: placed at the thirds, two
    // buttons wider than a third of the panel would overlap.
    const float offset = buttonWidth / 2 + kButtonGap / 2;
    return panelWidth / 2 + (second ? offset : -offset);
}

AuthFailPopup* AuthFailPopup::create() {
    return engine::createObject<AuthFailPopup>();
}

bool AuthFailPopup::init() {
    if (!initDialog()) return false;
    if (!buildFrame("popup/bg_s.png", "auth_failure", TitlePlacement::SmallPanel, {1, 2, 3, 3})) return false;
    const float pw = panelSize().width;
    const float ph = panelSize().height;
    // The font is picked for this first text, and setMessage() changes only the string.
    if (auto* message =
            engine::Label::createWithTTF(messageForCode(0), fontForText(messageForCode(0), 2), 45)) {
        message->setTextColor(engine::Color4B(kBlue, 255));
        message->setPosition(centre_.x, panelBottom() + ph / 2 - 10);
        addChild(message, 3, kMessageTag);
    }
    // Added to the panel itself, in its coordinates.
    play_ = createRedButton("r_play_offline");
    if (play_) {
        play_->setPosition(buttonX(pw, play_->getContentSize().width, false), ph / 4);
        play_->addClickEventListener([this](engine::Ref* sender) { menuPlayCallback(sender); });
        getPanel()->addChild(play_, 7);
    }
    retry_ = createRedButton("r_retry");
    if (retry_) {
        retry_->setPosition(buttonX(pw, retry_->getContentSize().width, true), ph / 4);
        retry_->addClickEventListener([this](engine::Ref* sender) { menuRetryCallback(sender); });
        getPanel()->addChild(retry_, 8);
    }
    ENGINE_LOG_DEBUG(" Call AuthFailPopup::init()");
    return true;
}

const char* AuthFailPopup::messageForCode(int code) {
    switch (code) {
        case 2:
            return "Google Signin failed.";
        case 3:
            return "Facebook connection failed.";
        default:
            return "Google API connection failed.";
    }
}

void AuthFailPopup::setMessage(int code) {
    // Without a label the call does nothing.
    if (auto* message = getChildByTag<engine::Label>(kMessageTag)) message->setString(messageForCode(code));
}

void AuthFailPopup::menuPlayCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // The host is fetched before close(), so the step after it does not rely on the popup still
    // being attached.
    MenuHost* menu = getMenu();
    close();
    // The mode is set before gotoGame(), so it is in place when the game is opened.
    Game::gameMode = 0;
    if (menu) menu->gotoGame();
}

void AuthFailPopup::menuRetryCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    MenuHost* menu = getMenu();
    close();
    if (menu) menu->showLoginPopup();
}
