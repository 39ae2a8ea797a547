/*
 * Shows four settings, one to a row, and writes each change straight to AccessibilitySettings. Two
 * rows have a button that steps to the next value, and two have an on/off switch. Each callback
 * changes its setting and then calls showValues(), which reads all four back, so the controls show
 * what the settings hold and not what was pressed.
 */
#include "shell/accessibility_popup.h"

#include <string>

#include "engine/gfx/button.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "services/accessibility_settings.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "services/number_text.h"

AccessibilityPopup* AccessibilityPopup::create() {
    return engine::createObject<AccessibilityPopup>();
}

bool AccessibilityPopup::init() {
    if (!initDialog()) return false;
    if (!buildFrame("popup/bg_settings.png", "accessibility", TitlePlacement::LargePanel, {1, 2, 3, 3}))
        return false;
    // The rows are 105 apart, measured from the panel's centre. The cycle buttons sit 10 lower
    // than their captions, while the switches are level with theirs.
    const float cy = centre_.y;
    addRowLabel("larger_cards", cy + 145);
    addCycleButton(cy + 135, kCardSizeTag, &AccessibilityPopup::menuCardSizeCallback);
    addRowLabel("reduced_motion", cy + 40);
    motionSwitch_ =
        addSwitch(cy + 40, kMotionMenuTag, [this](engine::Ref* sender) { menuMotionCallback(sender); });
    addRowLabel("four_colour_deck", cy - 65);
    fourColourSwitch_ = addSwitch(cy - 65, kFourColourMenuTag,
                                  [this](engine::Ref* sender) { menuFourColourCallback(sender); });
    addRowLabel("volume", cy - 170);
    addCycleButton(cy - 180, kVolumeTag, &AccessibilityPopup::menuVolumeCallback);
    // This comes last because it fills in controls that must already exist.
    showValues();
    return true;
}

void AccessibilityPopup::addRowLabel(const char* key, float y) {
    if (auto* label = createLabel(getString4Key(key), 0, 40, kBlue)) {
        label->setPosition(panelLeft() + panelSize().width / 3, y);
        // A long caption shrinks to the left two thirds of the panel instead of reaching the control.
        const float room = panelSize().width / 2 - 40;
        // On a panel 600 wide the room is 600 / 2 - 40 = 260, so a caption 325 wide is scaled by
        // 0.8. Shorter captions keep their size.
        if (label->getContentSize().width > room) label->setScale(room / label->getContentSize().width);
        addChild(label, 3);
    }
}

// The handler is a member function pointer, so both cycle rows share this code. The tag is how the
// getters find the button again. Without its image there is no button, and the row keeps only its
// caption.
engine::Button* AccessibilityPopup::addCycleButton(float y, int tag,
                                                   void (AccessibilityPopup::*handler)(engine::Ref*)) {
    auto* button = engine::Button::create("Buttons/btn_lang_big.png", "Buttons/btn_lang_big.png");
    if (!button) return nullptr;
    button->setPosition(panelLeft() + 2 * panelSize().width / 3, y);
    button->addClickEventListener([this, handler](engine::Ref* sender) { (this->*handler)(sender); });
    addChild(button, 7, tag);
    return button;
}

engine::Button* AccessibilityPopup::getCardSizeButton() const {
    return getChildByTag<engine::Button>(kCardSizeTag);
}

engine::Button* AccessibilityPopup::getVolumeButton() const {
    return getChildByTag<engine::Button>(kVolumeTag);
}

// Safe to call at any time: a control that could not be built is null and is skipped.
void AccessibilityPopup::showValues() {
    // Percentages in the language's own digits and percent sign.
    const std::string percent =
        LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode ? "\u066A" : "%";
    if (auto* cards = getCardSizeButton()) {
        cards->setTitle(localNumber(AccessibilitySettings::cardScalePercent()) + percent, getFont(0), 45,
                        kGrey);
    }
    if (auto* volume = getVolumeButton()) {
        volume->setTitle(localNumber(AccessibilitySettings::volumePercent()) + percent, getFont(0), 45,
                         kGrey);
    }
    // Index 0 is the "on" side of a switch. The two switch callbacks compare with 0 for the same
    // reason, so the three places must change together.
    if (motionSwitch_) motionSwitch_->setSelectedIndex(AccessibilitySettings::isReducedMotion() ? 0 : 1);
    if (fourColourSwitch_)
        fourColourSwitch_->setSelectedIndex(AccessibilitySettings::isFourColourDeck() ? 0 : 1);
}

void AccessibilityPopup::menuCardSizeCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // The settings choose the next value, and the button's title is then read back from them.
    AccessibilitySettings::setNextCardScale();
    showValues();
}

void AccessibilityPopup::menuMotionCallback(engine::Ref*) {
    playEffect("sounds/check.mp3");
    // The switch's own index is taken as the new choice, so it must have flipped before this
    // callback runs.
    if (motionSwitch_) AccessibilitySettings::setReducedMotion(motionSwitch_->getSelectedIndex() == 0);
    showValues();
}

void AccessibilityPopup::menuFourColourCallback(engine::Ref*) {
    playEffect("sounds/check.mp3");
    if (fourColourSwitch_)
        AccessibilitySettings::setFourColourDeck(fourColourSwitch_->getSelectedIndex() == 0);
    showValues();
}

void AccessibilityPopup::menuVolumeCallback(engine::Ref*) {
    AccessibilitySettings::setNextVolume();
    playEffect("sounds/button.mp3");  // heard at the new volume
    showValues();
}
