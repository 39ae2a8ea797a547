#pragma once
// The frame shared by the table screen's dialogs: a fully transparent full-screen colour layer, the
// window's geometry, a panel picture centred on the window, a title over the panel, a close item in
// the panel's top right corner, and the borrowed pointer to the table screen that opened the dialog
// (set by the screen right after it creates the dialog).
//
// The table's dialogs take no touch and no key of their own: a tap that no button takes reaches
// the table screen (which closes an open settings slide), and the back key stays the screen's, which
// opens the leave-game confirmation above any dialog.
//
//   bool DuplicateScene::init() {
//       if (!initDialog("DuplicateScene")) return false;
//       addPanel("popup/bg_s.png", 1);
//       addTitle("double", titleHeight(), 2);
//       addCloseItem(20, 2, [this](engine::Ref* sender) { menuBackCallback(sender); });

#include <functional>

#include "engine/base/ref.h"
#include "engine/gfx/color.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/layer_color.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

class TableScreen;

class TableDialog : public engine::LayerColor {
  public:
    static constexpr int kTitleTag = 7;
    static constexpr engine::Color4B kTitleColour{15, 115, 195, 255};
    // The dark veil over the whole table behind every dialog (55%): nothing of the table below
    // competes with the dialog.
    static constexpr engine::Color4B kScrim{0, 0, 0, 141};

    void setScreen(TableScreen* table) { screen = table; }

  protected:
    // The transparent layer and the window's geometry; call first in init. `name` starts the
    // dialog's log lines.
    bool initDialog(const char* name);
    // The panel picture centred on the window at depth z. Without the picture (logged) the panel's
    // size stays 0 and the dialog is laid out without it.
    engine::Sprite* addPanel(const char* picture, int z);
    // The title of a language key in font 0 at size 60, centred across the window at height y,
    // tagged kTitleTag; null when it cannot be made.
    engine::Label* addTitle(const char* key, float y, int z);
    // The close item alone in a menu at depth z, in the panel's top right corner: rightInset from its
    // right edge and 20 from its top. Null when its picture is missing.
    engine::MenuItemImage* addCloseItem(float rightInset, int z, std::function<void(engine::Ref*)> onPress);

    // The panel's left and bottom edges, in window coordinates.
    [[nodiscard]] float panelLeft() const;
    [[nodiscard]] float panelBottom() const;
    // Where the titles of the small panels stand: a third of the panel above its centre, less 20.
    [[nodiscard]] float titleHeight() const;

    // The screen, with the dialog kept alive while it is taken off the screen, which may free it:
    //   const auto closing = leaveScreen();   // then only closing.screen, no member
    struct Leaving {
        engine::RefPtr<TableDialog> keep;
        TableScreen* screen;
    };
    [[nodiscard]] Leaving leaveScreen();

    TableScreen* screen = nullptr;
    const char* dialogName = "TableDialog";
    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    engine::Vec2 centre;
    engine::Size backgroundSize;
};
