/*
 * Shows one of up to three sprites, all kept as children, by switching their visibility. State
 * changes go through the MenuItem base first, and showState then reads the enabled and selected
 * flags back to choose the picture. New pictures come in through replace, which ends with the same
 * choice.
 */
#include "engine/gfx/menu_item_image.h"

#include "engine/base/log.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     Callback callback) {
    return create(normalImage, selectedImage, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, Callback callback) {
    auto* item = new MenuItemImage();
    if (!item->initWithImages(normalImage, selectedImage, disabledImage, std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithImages(const std::string& normalImage, const std::string& selectedImage,
                                   const std::string& disabledImage, Callback callback) {
    MenuItem::init();
    if (!replace(normal_, normalImage)) {
        ENGINE_LOG_ERROR("MenuItemImage: no button without its picture \"%s\"", normalImage.c_str());
        return false;
    }
    // An empty name means no such picture; a failed load is not fatal, since showState falls back
    // to the normal one.
    if (!selectedImage.empty()) replace(selected_, selectedImage);
    if (!disabledImage.empty()) replace(disabled_, disabledImage);
    setCallback(std::move(callback));
    showState();
    return true;
}

bool MenuItemImage::replace(Sprite*& slot, const std::string& image) {
    Sprite* sprite = Sprite::create(image);
    // The new sprite is loaded before the old one is touched, so a failure leaves the button as it
    // was.
    if (!sprite) return false;
    if (slot) removeChild(slot);
    // Lower-left corners meet, so the picture starts at the item's own origin.
    sprite->setAnchorPoint({0, 0});
    addChild(sprite);
    // Removal may have destroyed the old sprite, so the slot must be overwritten before showState
    // goes through the slots.
    slot = sprite;
    // The normal picture alone sets the item's size, and with it the area that takes touches.
    if (&slot == &normal_) setContentSize(sprite->getContentSize());
    showState();
    return true;
}

bool MenuItemImage::setNormalImage(const std::string& image) {
    return replace(normal_, image);
}
bool MenuItemImage::setSelectedImage(const std::string& image) {
    return replace(selected_, image);
}
bool MenuItemImage::setDisabledImage(const std::string& image) {
    return replace(disabled_, image);
}

void MenuItemImage::showState() {
    Sprite* shown = normal_;
    // Disabled is tested first and wins over pressed.
    if (!isEnabled()) {
        if (disabled_) shown = disabled_;
    } else if (isSelected() && selected_) {
        shown = selected_;
    }
    for (Sprite* sprite : {normal_, selected_, disabled_}) {
        if (sprite) sprite->setVisible(sprite == shown);
    }
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showState();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showState();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

}  // namespace engine
