#pragma once
// The accessibility settings, opened from the settings dialog: the size of the cards in the user's
// hand, reduced motion, the four-colour deck and the sound's volume. Each change is stored and
// applied at once; there is no cancel.

#include "shell/menu_dialog.h"

namespace engine {
class Button;
class MenuItemToggle;
}  // namespace engine

class AccessibilityPopup : public MenuDialog {
  public:
    static constexpr int kCardSizeTag = 21;
    static constexpr int kMotionMenuTag = 22;
    static constexpr int kFourColourMenuTag = 23;
    static constexpr int kVolumeTag = 24;

    static AccessibilityPopup* create();
    bool init() override;

    void menuCardSizeCallback(engine::Ref* sender);
    void menuMotionCallback(engine::Ref* sender);
    void menuFourColourCallback(engine::Ref* sender);
    void menuVolumeCallback(engine::Ref* sender);

    [[nodiscard]] engine::Button* getCardSizeButton() const;
    [[nodiscard]] engine::Button* getVolumeButton() const;
    [[nodiscard]] engine::MenuItemToggle* getMotionSwitch() const { return motionSwitch_; }
    [[nodiscard]] engine::MenuItemToggle* getFourColourSwitch() const { return fourColourSwitch_; }

  private:
    void addRowLabel(const char* key, float y);
    engine::Button* addCycleButton(float y, int tag, void (AccessibilityPopup::*handler)(engine::Ref*));
    void showValues();

    engine::MenuItemToggle* motionSwitch_ = nullptr;  // borrowed
    engine::MenuItemToggle* fourColourSwitch_ = nullptr;
};
