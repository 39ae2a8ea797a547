#pragma once
// The main menu's settings: sound and notification switches, the language button, the level of the
// computer players, sign-out and the ways to the help page and to the accessibility settings. Changes are
// stored at once; there is no cancel.

#include "shell/menu_dialog.h"

namespace engine {
class MenuItemToggle;
}

class SettingsPopup : public MenuDialog {
  public:
    static constexpr int kSoundMenuTag = 11;
    static constexpr int kNotifyMenuTag = 12;
    static constexpr int kLanguageTag = 14;
    static constexpr int kLevelTag = 15;
    // The transparent margin (the drop shadow) below the face of the panel picture.
    static constexpr float kPanelShadow = 28;

    static SettingsPopup* create();
    bool init() override;

    void menuSoundCallback(engine::Ref* sender);
    void menuNotifyCallback(engine::Ref* sender);
    void menuLanguageCallback(engine::Ref* sender);
    void menuLevelCallback(engine::Ref* sender);
    void menuLogoutCallback(engine::Ref* sender);
    void menuHelpCallback(engine::Ref* sender);
    void menuAccessibilityCallback(engine::Ref* sender);

    [[nodiscard]] engine::MenuItemToggle* getSoundSwitch() const { return soundSwitch_; }
    [[nodiscard]] engine::MenuItemToggle* getNotifySwitch() const { return notifySwitch_; }
    [[nodiscard]] engine::Button* getLanguageButton() const;
    [[nodiscard]] engine::Button* getLevelButton() const;
    [[nodiscard]] engine::Button* getLogoutButton() const { return logout_; }
    [[nodiscard]] engine::Button* getHelpButton() const { return help_; }
    [[nodiscard]] engine::Button* getAccessibilityButton() const { return access_; }

  private:
    void addRowLabel(const char* key, float y, float size = 45);

    engine::MenuItemToggle* soundSwitch_ = nullptr;  // borrowed
    engine::MenuItemToggle* notifySwitch_ = nullptr;
    engine::Button* logout_ = nullptr;
    engine::Button* help_ = nullptr;
    engine::Button* access_ = nullptr;
};
