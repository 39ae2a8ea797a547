#include "engine/gfx/menu_item.h"

namespace engine {

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this);  // the callback may remove the menu and this item with it
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}
void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) selected_ = false;
    markDrawDirty();
}

}  // namespace engine
