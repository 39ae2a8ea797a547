/*
 * Builds the panel's column of controls once, in init, and then answers their taps. init takes the
 * background's size first, because the helpers and the positions are worked out from the content
 * size. The sound, language and speed callbacks play a sound, change the setting through
 * AppService or LanguageManager, then redraw their control from what the service reports. The
 * leave button passes its tap to the table screen, so setScreen has to be called before it is of
 * use. The language and speed buttons are found again by tag, while the sound switch is kept as a
 * pointer.
 */
#include "table/settings_layer.h"

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "table/table_screen.h"

namespace {

// Darker than the brand blue, which reads at only 4.4 : 1 on the slide's white.
const engine::Color4B kCaptionColour(12, 96, 168, 255);
const engine::Color3B kValueColour(59, 59, 59);

}  // namespace

SettingsLayer* SettingsLayer::create() {
    return engine::createObject<SettingsLayer>();
}

bool SettingsLayer::init() {
    if (!Layer::init()) return false;

    auto* background = engine::Sprite::create("game/bg_slide.png");
    if (background) {
        setContentSize(background->getContentSize());
    } else {
        ENGINE_LOG_ERROR("SettingsLayer: no background picture, the panel has no size");
        // With no picture w and h are 0, so only the fixed offsets place the controls: the music
        // caption goes to 0 + 20 and the switch to 0 - 30. init still succeeds.
        setContentSize({0, 0});
    }
    // Placed by its centre, like a picture.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    const float w = getContentSize().width;
    // The heights below are fractions of the panel's height, most with an offset. In a panel 800
    // high, from the top: title 600, music caption 520, switch 470, language caption 420, language
    // button 360, speed caption 300, speed button 240, leave button 150.
    const float h = getContentSize().height;

    if (background) {
        background->setPosition(w / 2, h / 2);
        addChild(background, 2, kBackgroundTag);
    }

    if (auto* title = engine::Label::createWithTTF(getString4Key("settings"), getFont(0), 60)) {
        title->setTextColor(kCaptionColour);
        title->setPosition(w / 2, 3 * h / 4);
        addChild(title, 3, kTitleTag);
    }

    addCaption("music", 5 * h / 8 + 20);
    auto* on = engine::MenuItemImage::create("Buttons/switch_on.png", "Buttons/switch_on.png");
    auto* off = engine::MenuItemImage::create("Buttons/switch_off.png", "Buttons/switch_off.png");
    // The switch needs both pictures. Without them soundSwitch stays null, which menuSoundCallback
    // allows for.
    if (on && off) {
        // The order of the two items gives the index its meaning: 0 shows on, 1 shows off.
        // menuSoundCallback reads 1 as muted, so swapping them would turn the setting round.
        soundSwitch = engine::MenuItemToggle::createWithCallback(
            [this](engine::Ref* sender) { menuSoundCallback(sender); }, {on, off});
        soundSwitch->setSelectedIndex(AppService::isMuteVolume() ? 1 : 0);
        soundSwitch->setPosition(w / 2, 5 * h / 8 - 30);
        auto* menu = engine::Menu::create(soundSwitch);
        // With the menu at the panel's origin, the switch's position counts in the panel's own
        // coordinates.
        menu->setPosition(0, 0);
        addChild(menu, 10, kSoundMenuTag);
    } else {
        ENGINE_LOG_ERROR("SettingsLayer: no pictures for the sound switch");
    }

    addCaption("language", h / 2 + 20);
    if (auto* language = addTitledButton("Buttons/btn_lang_small.png", "Buttons/btn_lang_small.png",
                                         LanguageManager::getLanguageName(), 35, kValueColour, h / 2 - 40, 7,
                                         kLanguageTag)) {
        language->addClickEventListener([this](engine::Ref* sender) { menuLanguageCallback(sender); });
    }

    addCaption("game_speed", 3 * h / 8);
    if (auto* speed =
            addTitledButton("Buttons/btn_lang_small.png", "Buttons/btn_lang_small.png",
                            AppService::getSpeedMode(), 35, kValueColour, 3 * h / 8 - 60, 7, kSpeedTag)) {
        speed->addClickEventListener([this](engine::Ref* sender) { menuSpeedCallback(sender); });
    }

    // Low enough to leave a gap of 10 below the speed button.
    if (auto* leave =
            addTitledButton("Buttons/btn_red.png", "Buttons/btn_red_s.png", getString4Key("r_leave_game"), 45,
                            engine::Color3B::white(), h / 4 - 50, 8, engine::Node::kNoTag)) {
        leave->addClickEventListener([this](engine::Ref* sender) { menuLeaveCallback(sender); });
    }
    return true;
}

// Centres the caption by the content size, so init must have set that first. A label that cannot
// be made is left out.
void SettingsLayer::addCaption(const char* key, float y) {
    if (auto* caption = engine::Label::createWithTTF(getString4Key(key), getFont(0), 35)) {
        caption->setTextColor(kCaptionColour);
        caption->setPosition(getContentSize().width / 2, y);
        addChild(caption, 3);
    }
}

// Returns the button so that the caller can add its listener, or null when it cannot be made. The
// tag lets a callback find the button later to rewrite its title.
engine::Button* SettingsLayer::addTitledButton(const char* normal, const char* pressed,
                                               const std::string& title, float fontSize,
                                               const engine::Color3B& colour, float y, int z, int tag) {
    auto* button = engine::Button::create(normal, pressed);
    if (!button) return nullptr;
    button->setTitle(title, getFont(0), fontSize, colour);
    button->setTouchEnabled(true);
    button->setPosition(getContentSize().width / 2, y);
    addChild(button, z, tag);
    return button;
}

void SettingsLayer::menuSoundCallback(engine::Ref* sender) {
    // Played before the change: heard when switching sound off, silent when switching it on.
    playEffect("sounds/check.mp3");
    // A sender that is null or no toggle falls back to the switch made in init.
    auto* toggle = dynamic_cast<engine::MenuItemToggle*>(sender);
    if (!toggle) toggle = soundSwitch;
    if (!toggle) return;
    AppService::muteVolume(toggle->getSelectedIndex() == 1);
    // Set from the service's answer, so the switch shows the state in force even if it differs
    // from the one asked for.
    toggle->setSelectedIndex(AppService::isMuteVolume() ? 1 : 0);
}

void SettingsLayer::menuLanguageCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    // The language changes first, because the name and the font below are both read for the
    // current language.
    LanguageManager::setNextLanguage();
    // The name is written in the new language, so it takes that language's font as well.
    if (auto* language = getChildByTag<engine::Button>(kLanguageTag)) {
        language->setTitle(LanguageManager::getLanguageName(), getFont(0), 35, kValueColour);
    }
}

void SettingsLayer::showSpeedName() {
    // The face follows the language the name is written in, which may have changed since the
    // button was made: a name in the other language's face would draw as nothing.
    if (auto* speed = getChildByTag<engine::Button>(kSpeedTag)) {
        speed->setTitle(AppService::getSpeedMode(), getFont(0), 35, kValueColour);
    }
}

void SettingsLayer::menuSpeedCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    // The mode moves on before showSpeedName reads it back for the title.
    AppService::setNextSpeedMode();
    showSpeedName();
}

void SettingsLayer::menuLeaveCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    // screen is null until setScreen is called, and then a tap is only logged.
    if (screen) {
        screen->onBack();
    } else {
        ENGINE_LOG_ERROR("SettingsLayer: no table screen to leave");
    }
}
