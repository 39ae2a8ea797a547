#pragma once
// The frame shared by the main menu's dialogs: a transparent full-screen colour layer that keeps
// touches from the screen behind it, an optional dimming layer, a panel picture centred on the
// window, a title and a close item in the panel's top right corner. The dialog remembers the menu
// that opened it and gives control back to it when it closes.

#include <functional>
#include <string>

#include "engine/gfx/color.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/layer_color.h"
#include "shell/menu_host.h"

namespace engine {
class Button;
class Label;
class MenuItemImage;
class MenuItemToggle;
class Ref;
class Sprite;
}  // namespace engine

class MenuDialog : public engine::LayerColor {
  public:
    static constexpr int kTitleTag = 7;
    static constexpr int kMessageTag = 4;
    static constexpr engine::Color3B kBlue{15, 115, 195};
    // The blue of small captions on the white panels: the brand blue reads at only 4.4 : 1 there.
    static constexpr engine::Color3B kCaptionBlue{12, 96, 168};
    static constexpr engine::Color3B kGrey{59, 59, 59};
    // The dark veil over the whole screen behind every dialog (55%): nothing of the menu below
    // competes with the dialog.
    static constexpr engine::Color4B kScrim{0, 0, 0, 141};

    // The menu to re-enable (and call on) when the dialog closes; not owned, may be null.
    void setMenu(MenuHost* menu) { menu_ = menu; }
    [[nodiscard]] MenuHost* getMenu() const { return menu_; }
    // Called as the dialog closes, after the menu is given back (a dialog opened over another screen).
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

    [[nodiscard]] engine::Sprite* getPanel() const { return panel_; }
    [[nodiscard]] engine::MenuItemImage* getCloseItem() const { return closeItem_; }
    // The panel's left and bottom edges and size, in window coordinates.
    [[nodiscard]] float panelLeft() const { return panelLeft_; }
    [[nodiscard]] float panelBottom() const { return panelBottom_; }
    [[nodiscard]] engine::Size panelSize() const { return panelSize_; }

  protected:
    enum class TitlePlacement { SmallPanel, LargePanel };
    struct FrameDepths {
        int dim;  // < 0: no dimming layer
        int panel;
        int title;
        int close;
    };

    // The transparent layer, the touch guard and the window's geometry; call first in init.
    bool initDialog();
    // Dimming, panel, title and close item; false when the panel picture is missing.
    bool buildFrame(const std::string& panelImage, const char* titleKey, TitlePlacement placement,
                    FrameDepths depths);
    // An on/off switch at height y, two thirds across the panel, added under `tag` in its own menu.
    engine::MenuItemToggle* addSwitch(float y, int tag, std::function<void(engine::Ref*)> onToggle);
    // A red titled button (font 0, size 45, white).
    static engine::Button* createRedButton(const char* titleKey);
    // A label of a language key's text in the current language's font.
    static engine::Label* createLabel(const std::string& text, int fontIndex, float size,
                                      const engine::Color3B& color);

    // Re-enables the menu and removes the dialog (which may free it: use no member afterwards).
    void close();
    // Called by the close item; plays the button sound, then closes.
    virtual void menuBackCallback(engine::Ref* sender);

    engine::Size visibleSize_;
    engine::Vec2 origin_;
    engine::Vec2 centre_;

  private:
    MenuHost* menu_ = nullptr;
    std::function<void()> onClosed_;
    engine::Sprite* panel_ = nullptr;             // child; borrowed
    engine::MenuItemImage* closeItem_ = nullptr;  // child of a child; borrowed
    float panelLeft_ = 0;
    float panelBottom_ = 0;
    engine::Size panelSize_;
};
