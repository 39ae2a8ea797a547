/*
 * Builds the settings dialog and applies each change as soon as its control is pressed; there is
 * no step that saves them together. Sound, notifications, language and computer level are changed
 * in place with the dialog open. Log out, accessibility and help close it and hand over to the
 * menu host. Those three fetch the host before close(), because the dialog may be gone afterwards.
 */
#include "shell/settings_popup.h"

#include "engine/gfx/button.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine/platform/user_default.h"
#include "services/app_service.h"
#include "services/computer_level_setting.h"
#include "services/firebase.h"
#include "services/language_manager.h"
#include "shell/text_font.h"

namespace {
// Key of the stored choice, read in init() and written in menuNotifyCallback(); both have to use
// the same one, or the switch would not show what was chosen.
constexpr const char* kNotificationKey = "Notification";
}

SettingsPopup* SettingsPopup::create() {
    return engine::createObject<SettingsPopup>();
}

bool SettingsPopup::init() {
    if (!initDialog()) return false;
    if (!buildFrame("popup/bg_settings.png", "settings", TitlePlacement::LargePanel, {1, 2, 3, 3}))
        return false;
    const float pw = panelSize().width;
    // Captions and controls are children of the dialog, so their x starts from the panel's left
    // edge, with captions at one third of the width and the language and level buttons at two
    // thirds.
    const float left = panelLeft();
    const float cy = centre_.y;

    addRowLabel("music", cy + 145);
    soundSwitch_ =
        addSwitch(cy + 145, kSoundMenuTag, [this](engine::Ref* sender) { menuSoundCallback(sender); });
    // Index 0 is on and 1 is off, so the muted state maps to 1.
    if (soundSwitch_) soundSwitch_->setSelectedIndex(AppService::isMuteVolume() ? 1 : 0);

    addRowLabel("notifications", cy + 60);
    notifySwitch_ =
        addSwitch(cy + 60, kNotifyMenuTag, [this](engine::Ref* sender) { menuNotifyCallback(sender); });
    // The stored flag means on, the reverse of the mute flag above, so true gives index 0.
    if (notifySwitch_)
        notifySwitch_->setSelectedIndex(engine::UserDefault::getBool(kNotificationKey) ? 0 : 1);

    addRowLabel("language", cy - 20);
    if (auto* language = engine::Button::create("Buttons/btn_lang_big.png", "Buttons/btn_lang_big.png")) {
        language->setTitle(LanguageManager::getLanguageName(), getFont(0), 45, kGrey);
        language->setPosition(left + 2 * pw / 3, cy - 30);
        language->addClickEventListener([this](engine::Ref* sender) { menuLanguageCallback(sender); });
        addChild(language, 7, kLanguageTag);
    }

    // A longer caption than the others: a smaller size keeps it clear of its button.
    addRowLabel("computer_players", cy - 115, 36);
    if (auto* level = engine::Button::create("Buttons/btn_lang_big.png", "Buttons/btn_lang_big.png")) {
        level->setTitle(ComputerLevelSetting::levelName(), getFont(0), 45, kGrey);
        level->setPosition(left + 2 * pw / 3, cy - 125);
        level->addClickEventListener([this](engine::Ref* sender) { menuLevelCallback(sender); });
        addChild(level, 7, kLevelTag);
    }

    logout_ = createRedButton("r_log_out");
    if (logout_) {
        logout_->setPosition(left + pw / 3 - 20, cy - 235);
        logout_->addClickEventListener([this](engine::Ref* sender) { menuLogoutCallback(sender); });
        addChild(logout_, 7);
    }
    help_ = createRedButton("r_help");
    if (help_) {
        help_->setPosition(left + 2 * pw / 3 + 20, cy - 235);
        help_->addClickEventListener([this](engine::Ref* sender) { menuHelpCallback(sender); });
        addChild(help_, 8);
    }
    // The accessibility settings, a dialog of their own, from the panel's top left corner (the close
    // button holds the other).
    access_ = createRedButton("accessibility");
    if (access_) {
        access_->setScale(0.5f);
        // The title keeps inside the button in both languages.
        if (engine::Label* title = access_->getTitleLabel()) {
            // Title and button are both measured unscaled: at a button width of 300 the room is
            // 260, and a title 325 wide is scaled to 0.8. A title that fits keeps its size.
            const float room = access_->getContentSize().width - 40;
            const float width = title->getContentSize().width;
            if (width > room) title->setScale(room / width);
        }
        // At half scale a quarter of the full width is half the shown width, so the button's left
        // edge lies 40 inside the panel.
        access_->setPosition(left + 40 + access_->getContentSize().width / 4,
                             panelBottom() + panelSize().height - 60);
        access_->addClickEventListener([this](engine::Ref* sender) { menuAccessibilityCallback(sender); });
        addChild(access_, 8);
    }
    if (auto* privacy =
            engine::Label::createWithTTF("Privacy Policy.", fontForText("Privacy Policy.", 0), 25)) {
        privacy->setTextColor(engine::Color4B(kGrey, 255));
        // Above the picture's shadow margin, so the line lies on the panel's face, and below the
        // buttons.
        privacy->setPosition(centre_.x, panelBottom() + kPanelShadow + privacy->getTextSize().height / 2 + 8);
        addChild(privacy, 3);
    }
    return true;
}

void SettingsPopup::addRowLabel(const char* key, float y, float size) {
    if (auto* label = createLabel(getString4Key(key), 0, size, kCaptionBlue)) {
        label->setPosition(panelLeft() + panelSize().width / 3, y);
        addChild(label, 3);
    }
}

engine::Button* SettingsPopup::getLanguageButton() const {
    return getChildByTag<engine::Button>(kLanguageTag);
}

engine::Button* SettingsPopup::getLevelButton() const {
    return getChildByTag<engine::Button>(kLevelTag);
}

void SettingsPopup::menuSoundCallback(engine::Ref*) {
    playEffect("sounds/check.mp3");
    if (!soundSwitch_) return;
    AppService::muteVolume(soundSwitch_->getSelectedIndex() == 1);
    // Read back from the service, so the switch shows the state that really holds.
    soundSwitch_->setSelectedIndex(AppService::isMuteVolume() ? 1 : 0);
}

void SettingsPopup::menuNotifyCallback(engine::Ref*) {
    playEffect("sounds/check.mp3");
    if (!notifySwitch_) return;
    // The switch has already turned when this runs, so its index is the new choice.
    engine::UserDefault::setBool(kNotificationKey, notifySwitch_->getSelectedIndex() == 0);
}

void SettingsPopup::menuLanguageCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    LanguageManager::setNextLanguage();
    // The name comes in the new language, so it takes that language's font too.
    if (auto* language = getLanguageButton())
        language->setTitle(LanguageManager::getLanguageName(), getFont(0), 45, kGrey);
}

void SettingsPopup::menuLevelCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // Stepped first, so the title below shows the new level.
    ComputerLevelSetting::setNextLevel();
    if (auto* level = getLevelButton())
        level->setTitle(ComputerLevelSetting::levelName(), getFont(0), 45, kGrey);
}

void SettingsPopup::menuLogoutCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // Fetched while the dialog still exists; it may be null, and then the menu is left alone.
    MenuHost* menu = getMenu();
    close();
    // The logout has to come before setEnabled(), or the menu would be refreshed for a user still
    // signed in.
    Firebase::logout();
    // The expert button and its notice follow the signed-out state at once.
    if (menu) menu->setEnabled(true);
}

void SettingsPopup::menuAccessibilityCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    MenuHost* menu = getMenu();
    // This dialog goes first, so that the menu opens the next one in its place.
    close();
    if (menu) menu->showAccessibility();
}

void SettingsPopup::menuHelpCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    MenuHost* menu = getMenu();
    close();
    if (menu) menu->showHelp();
}
