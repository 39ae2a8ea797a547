/*
 * Tracks one finger over a set of buttons. The touch listener set up in init feeds the private
 * touch methods, which share pressed_, the item now shown as pressed. A touch that began on an
 * item stays with the menu, so the finger may slide to another item and press that instead.
 */
#include "engine/gfx/menu.h"

#include "engine/gfx/touch_listener.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->init()) {
        menu->release();
        return nullptr;
    }
    for (MenuItem* item : items) {
        if (item) menu->addChild(item);
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    setIgnoreAnchorPointForPosition(true);
    TouchListener listener;
    listener.swallowTouches = true;
    listener.onTouchBegan = [this](const Touch& t) { return touchBegan(t); };
    listener.onTouchMoved = [this](const Touch& t) { touchMoved(t); };
    listener.onTouchEnded = [this](const Touch& t) { touchEnded(t); };
    listener.onTouchCancelled = [this](const Touch&) { touchCancelled(); };
    addTouchListener(listener);
    return true;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Drops a press in progress, so no item stays shown as pressed.
    if (!enabled) touchCancelled();
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {  // the top one first
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    // A second finger is refused while an item is pressed.
    if (!enabled_ || pressed_) return false;
    MenuItem* item = itemAt(touch.getLocation());
    if (!item) return false;
    pressed_.reset(item);
    item->selected();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    MenuItem* item = itemAt(touch.getLocation());
    // Still on the same item, or still on none: nothing to change.
    if (item == pressed_.get()) return;
    if (pressed_) pressed_->unselected();
    // Null when the finger is off all items; sliding back on selects again.
    pressed_.reset(item);
    if (item) item->selected();
}

void Menu::touchEnded(const Touch& touch) {
    RefPtr<MenuItem> item = std::move(pressed_);
    if (!item) return;
    // The pressed look ends before the callback runs, and also when nothing is activated.
    item->unselected();
    if (enabled_ && itemAt(touch.getLocation()) == item.get()) {
        RefPtr<Menu> keep(this);  // the callback may remove this menu
        item->activate();
    }
}

void Menu::touchCancelled() {
    if (pressed_) pressed_->unselected();
    pressed_.reset();
}

void Menu::onExit() {
    // Lets go of the pressed item when the menu leaves the running scene in mid-press.
    touchCancelled();
    Node::onExit();
}

}  // namespace engine
