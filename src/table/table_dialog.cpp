/*
 * Supplies the steps from which a dialog's init is put together. initDialog comes first, as it
 * reads the window's geometry, and addPanel second, because the title height and the close item's
 * place are worked out from the panel's size. A dialog ends through leaveScreen.
 */
#include "table/table_dialog.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "services/language_manager.h"

bool TableDialog::initDialog(const char* name) {
    // Only the pointer is kept, so the name must outlive the dialog, as a string literal does.
    dialogName = name;
    if (!initWithColor(kScrim)) return false;
    auto& director = engine::Director::instance();
    visibleSize = director.getVisibleSize();
    visibleOrigin = director.getVisibleOrigin();
    centre = visibleOrigin + engine::Vec2(visibleSize.width / 2, visibleSize.height / 2);
    return true;
}

engine::Sprite* TableDialog::addPanel(const char* picture, int z) {
    auto* panel = engine::Sprite::create(picture);
    if (!panel) {
        ENGINE_LOG_ERROR("%s: no panel picture %s, the dialog is laid out without it", dialogName, picture);
        return nullptr;
    }
    panel->setPosition(centre);
    addChild(panel, z);
    // panelLeft, panelBottom and titleHeight measure from this size. While it is 0 they all start
    // from the window's centre.
    backgroundSize = panel->getContentSize();
    return panel;
}

engine::Label* TableDialog::addTitle(const char* key, float y, int z) {
    auto* title = engine::Label::createWithTTF(getString4Key(key), getFont(0), 60);
    if (!title) return nullptr;
    title->setTextColor(kTitleColour);
    title->setPosition(centre.x, y);
    addChild(title, z, kTitleTag);
    return title;
}

engine::MenuItemImage* TableDialog::addCloseItem(float rightInset, int z,
                                                 std::function<void(engine::Ref*)> onPress) {
    auto* close =
        engine::MenuItemImage::create("Buttons/btn_close.png", "Buttons/btn_close_s.png", std::move(onPress));
    if (!close) return nullptr;
    const engine::Size size = close->getContentSize();
    // The position is the item's centre, hence the half sizes. With the panel's left edge at 200,
    // width 600, an item 60 wide and an inset of 20, x is 750 and the item's right edge 780.
    close->setPosition(panelLeft() + backgroundSize.width - size.width / 2 - rightInset,
                       panelBottom() + backgroundSize.height - size.height / 2 - 20);
    auto* menu = engine::Menu::create(close);
    menu->setPosition(0, 0);
    addChild(menu, z);
    return close;
}

float TableDialog::panelLeft() const {
    // A panel 600 wide in a window 1280 wide starts 340 from the window's left edge.
    return visibleOrigin.x + (visibleSize.width - backgroundSize.width) / 2;
}

float TableDialog::panelBottom() const {
    return visibleOrigin.y + (visibleSize.height - backgroundSize.height) / 2;
}

float TableDialog::titleHeight() const {
    return panelBottom() + 5 * backgroundSize.height / 6 - 20;
}

TableDialog::Leaving TableDialog::leaveScreen() {
    // The reference and the screen pointer are taken before the removal, which may drop the last
    // other reference to this dialog.
    Leaving leaving{engine::RefPtr<TableDialog>(this), screen};
    removeFromParent();
    return leaving;
}
