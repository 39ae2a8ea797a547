/*
 * Builds a button from up to three stacked sprites and an optional title, and turns touches into
 * clicks. The touch handlers and setEnabled only change pressed_ and enabled_, then call
 * showState, which works out the visible picture and its tint from those flags. A click needs a
 * touch that began on the enabled button and lifts while still on it. The normal sprite must exist
 * before the rest, since it gives the button its size and carries the fallback tints.
 */
#include "engine/gfx/button.h"

#include "engine/base/log.h"
#include "engine/gfx/touch_listener.h"

namespace engine {
namespace {
constexpr Color3B kPressedTint{200, 200, 200};
constexpr Color3B kDisabledTint{140, 140, 140};
}  // namespace

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage) {
    auto* button = new Button();
    if (!button->initWithImages(normalImage, pressedImage, disabledImage)) {
        // autorelease has not been called yet at this point, so the failed button has to be
        // released by hand.
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool Button::initWithImages(const std::string& normalImage, const std::string& pressedImage,
                            const std::string& disabledImage) {
    setAnchorPoint({0.5f, 0.5f});
    normal_ = Sprite::create(normalImage);
    if (!normal_) {
        ENGINE_LOG_ERROR("Button: no button without its picture \"%s\"", normalImage.c_str());
        return false;
    }
    // The size has to be set before place runs, because place centres each sprite by it.
    setContentSize(normal_->getContentSize());
    auto place = [this](Sprite* sprite) {
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(sprite, 0);
    };
    place(normal_);
    // A pressed picture equal to the normal one is not loaded; pressedImage_ stays null, so
    // showState darkens the normal picture and the press can still be seen.
    if (!pressedImage.empty() && pressedImage != normalImage) {
        if ((pressedImage_ = Sprite::create(pressedImage))) place(pressedImage_);
    }
    if (!disabledImage.empty()) {
        if ((disabledImage_ = Sprite::create(disabledImage))) place(disabledImage_);
    }
    TouchListener listener;
    listener.swallowTouches = true;
    listener.onTouchBegan = [this](const Touch& t) { return touchBegan(t); };
    listener.onTouchMoved = [this](const Touch& t) { touchMoved(t); };
    listener.onTouchEnded = [this](const Touch& t) { touchEnded(t); };
    listener.onTouchCancelled = [this](const Touch&) {
        pressed_ = false;
        showState();
    };
    addTouchListener(listener);
    showState();
    return true;
}

bool Button::setTitle(const std::string& text, const std::string& fontFile, float fontSize,
                      const Color3B& color) {
    if (title_) {
        // The font is set again only when it differs, and a failure returns before the text or
        // colour has been touched.
        if (title_->getFontFile() != fontFile || title_->getFontSize() != fontSize) {
            if (!title_->setFont(fontFile, fontSize)) return false;
        }
        title_->setString(text);
        title_->setColor(color);
        return true;
    }
    title_ = Label::createWithTTF(text, fontFile, fontSize);
    if (!title_) return false;
    // The title stays inside the picture, clear of its rounded ends and its rim.
    title_->setFitSize(
        Size(getContentSize().width * kTitleWidthShare, getContentSize().height * kTitleHeightShare));
    title_->setColor(color);
    title_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(title_, 1);
    return true;
}

void Button::setTitleText(const std::string& text) {
    if (title_) {
        title_->setString(text);
    } else {
        ENGINE_LOG_ERROR("Button: title \"%s\" set before the title's font", text.c_str());
    }
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string();
}

void Button::setTitleColor(const Color3B& color) {
    if (title_) title_->setColor(color);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling the button under a finger drops the press, so it does not look pressed once it is
    // enabled again.
    if (!enabled) pressed_ = false;
    showState();
}

void Button::showState() {
    Sprite* shown = normal_;
    if (!enabled_ && disabledImage_) shown = disabledImage_;
    if (enabled_ && pressed_ && pressedImage_) shown = pressedImage_;
    for (Sprite* sprite : {normal_, pressedImage_, disabledImage_}) {
        if (sprite) sprite->setVisible(sprite == shown);
    }
    // Starting from white clears the tint of an earlier state; a state with a picture of its own
    // needs no tint.
    Color3B tint = Color3B::white();
    if (!enabled_ && !disabledImage_) tint = kDisabledTint;
    if (enabled_ && pressed_ && !pressedImage_) tint = kPressedTint;
    normal_->setColor(tint);
}

bool Button::contains(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    // The point is converted into the button's own space, where the picture's rectangle starts at
    // 0, 0.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Button::touchBegan(const Touch& touch) {
    if (!touchEnabled_ || !enabled_ || !contains(touch.getLocation())) return false;
    pressed_ = true;
    showState();
    return true;
}

void Button::touchMoved(const Touch& touch) {
    const bool inside = contains(touch.getLocation());
    // Sliding off the button releases it and sliding back presses it again; nothing is redrawn
    // while the finger stays on one side.
    if (inside == pressed_) return;
    pressed_ = inside;
    showState();
}

void Button::touchEnded(const Touch& touch) {
    const bool clicked = pressed_ && contains(touch.getLocation());
    pressed_ = false;
    showState();
    // enabled_ is tested again because a touch that began before the button was disabled can still
    // move back in and set pressed_. The state is already reset here, so the callback sees a
    // released button.
    if (clicked && enabled_ && click_) {
        RefPtr<Button> keep(this);  // the callback may remove the button
        // The copy keeps the running function alive if the callback sets another click listener.
        Callback callback = click_;
        callback(this);
    }
}

void Button::onExit() {
    // A button that leaves the scene in the middle of a touch would otherwise still be shown
    // pressed when it returns.
    pressed_ = false;
    showState();
    Node::onExit();
}

}  // namespace engine
