/*
 * Keeps a list of items and has just the current one as its child. The list holds references, so
 * items out of the tree stay alive until their turn comes. Pressed and enabled states are passed
 * on to the inner item, which draws them.
 */
#include "engine/gfx/menu_item_toggle.h"

#include "engine/base/log.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(Callback callback, const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    toggle->init();
    for (MenuItem* item : items) {
        if (item) toggle->items_.emplace_back(item);
    }
    if (toggle->items_.empty()) {
        ENGINE_LOG_ERROR("MenuItemToggle: no toggle without items");
        toggle->release();
        return nullptr;
    }
    toggle->setCallback(std::move(callback));
    toggle->index_ = 1;  // so that the first index is shown by setSelectedIndex
    toggle->setSelectedIndex(0);
    toggle->autorelease();
    return toggle;
}

void MenuItemToggle::setSelectedIndex(std::size_t index) {
    if (index >= items_.size()) {
        ENGINE_LOG_ERROR("MenuItemToggle: index %zu out of %zu states", index, items_.size());
        return;
    }
    // The same index is done only if its item is already attached; at creation it is not.
    if (index == index_ && getSelectedItem()->getParent() == this) return;
    // Taken out without cleanup, so its actions, timers and listeners survive until it is shown
    // again.
    if (MenuItem* old = getSelectedItem(); old && old->getParent() == this) removeChild(old, false);
    index_ = index;
    MenuItem* item = getSelectedItem();
    item->setAnchorPoint({0, 0});
    item->setPosition(0, 0);
    item->setEnabled(isEnabled());
    addChild(item);
    // The toggle's touch area follows the item shown.
    setContentSize(item->getContentSize());
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return index_ < items_.size() ? items_[index_].get() : nullptr;
}

void MenuItemToggle::activate() {
    // Checked here too, or a disabled toggle would still change state.
    if (!isEnabled()) return;
    // Wraps round: with two items 0 goes to 1 and 1 back to 0. This happens even without a
    // callback.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    getSelectedItem()->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    getSelectedItem()->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (auto& item : items_) item->setEnabled(enabled);
}

}  // namespace engine
