/*
 * Offers two sign-in buttons on a small dialog and hands the choice to the dialog's MenuHost. Each
 * button plays the click and calls loginWith() with its own number, 1 or 2, which the host
 * receives unchanged once the dialog has closed.
 */
#include "shell/login_popup.h"

#include "engine/base/log.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "services/app_service.h"

LoginPopup* LoginPopup::create() {
    return engine::createObject<LoginPopup>();
}

bool LoginPopup::init() {
    if (!initDialog()) return false;
    if (!buildFrame("popup/bg_s.png", "auth", TitlePlacement::SmallPanel, {1, 2, 3, 3})) return false;
    const float pw = panelSize().width;
    const float ph = panelSize().height;
    facebook_ = engine::MenuItemImage::create("Buttons/fb.png", "Buttons/fb_s.png",
                                              [this](engine::Ref* sender) { menuFBCallback(sender); });
    if (facebook_) {
        // The buttons share one height and stand at one and two thirds of the width: 200 and 400
        // from the left edge of a panel 600 wide.
        facebook_->setPosition(panelLeft() + pw / 3, panelBottom() + ph / 3);
        addChild(engine::Menu::create(facebook_), 7);
    }
    google_ = engine::MenuItemImage::create("Buttons/gplus.png", "Buttons/gplus_s.png",
                                            [this](engine::Ref* sender) { menuGPCallback(sender); });
    if (google_) {
        google_->setPosition(panelLeft() + 2 * pw / 3, panelBottom() + ph / 3);
        addChild(engine::Menu::create(google_), 8);
    }
    ENGINE_LOG_DEBUG(" Call LoginPopup::init()");
    return true;
}

void LoginPopup::menuFBCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    loginWith(1);
}

void LoginPopup::menuGPCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    loginWith(2);
}

void LoginPopup::loginWith(int kind) {
    // Fetched before close(), as getMenu() needs a living dialog. Without a host the dialog only
    // closes.
    MenuHost* menu = getMenu();
    close();  // this dialog may be gone from here on
    if (menu) menu->login(kind);
}
