/*
 * Builds the modal frame that the concrete dialogs fill in. A subclass calls initDialog first,
 * since buildFrame reads the window geometry it stores, and buildFrame must come before addSwitch,
 * which places its toggle from the panel's edge and width. The close item and the back key both
 * end in menuBackCallback, so overriding it changes both ways out. close then gives control back
 * in a fixed order: the menu first, the removal next, the closing callback last.
 */
#include "shell/menu_dialog.h"

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/touch_listener.h"
#include "services/app_service.h"
#include "services/language_manager.h"

bool MenuDialog::initDialog() {
    auto& director = engine::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    centre_ = origin_ + engine::Vec2(visibleSize_.width / 2, visibleSize_.height / 2);
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), visibleSize_.width, visibleSize_.height)) return false;

    // A modal dialog: whatever its own buttons do not take stays here instead of reaching the
    // screen behind it.
    engine::TouchListener guard;
    guard.swallowTouches = true;
    guard.onTouchBegan = [](const engine::Touch&) { return true; };
    addTouchListener(guard);

    // The back key closes the dialog, and only the dialog.
    engine::KeyListener keys;
    keys.swallowKeys = true;
    keys.onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) menuBackCallback(this);
    };
    addKeyListener(keys);
    return true;
}

bool MenuDialog::buildFrame(const std::string& panelImage, const char* titleKey, TitlePlacement placement,
                            FrameDepths depths) {
    if (depths.dim >= 0) {
        addChild(engine::LayerColor::create(kScrim, visibleSize_.width, visibleSize_.height), depths.dim);
    }
    panel_ = engine::Sprite::create(panelImage);
    if (!panel_) return false;
    panelSize_ = panel_->getContentSize();
    const float pw = panelSize_.width;
    const float ph = panelSize_.height;
    // With a window 1280 wide at origin 0 and a panel 800 wide, the left edge is (1280 - 800) / 2
    // = 240.
    panelLeft_ = origin_.x + (visibleSize_.width - pw) / 2;
    panelBottom_ = origin_.y + (visibleSize_.height - ph) / 2;
    panel_->setPosition(centre_);
    addChild(panel_, depths.panel);

    // Only the panel picture is required. A title or close item that cannot be made is left out
    // and the frame still counts as built.
    if (auto* title = createLabel(getString4Key(titleKey), 0, 60, kBlue)) {
        // For a panel 600 high the title sits 500 - 20 = 480 above the bottom edge on a small
        // panel and about 514 on a large one.
        const float y = placement == TitlePlacement::SmallPanel ? panelBottom_ + ph * 5 / 6 - 20
                                                                : panelBottom_ + ph * 6 / 7;
        title->setPosition(centre_.x, y);
        addChild(title, depths.title, kTitleTag);
    }

    closeItem_ = engine::MenuItemImage::create("Buttons/btn_close.png", "Buttons/btn_close_s.png",
                                               [this](engine::Ref* sender) { menuBackCallback(sender); });
    if (closeItem_) {
        const engine::Size own = closeItem_->getContentSize();
        closeItem_->setPosition(panelLeft_ + pw - own.width / 2 - 20,
                                panelBottom_ + ph - own.height / 2 - 20);
        addChild(engine::Menu::create(closeItem_), depths.close);
    }
    return true;
}

// Returns null, with nothing added, when a picture is missing. The tag goes to the menu around the
// toggle, so a lookup by tag finds that menu and not the toggle.
engine::MenuItemToggle* MenuDialog::addSwitch(float y, int tag, std::function<void(engine::Ref*)> onToggle) {
    auto* on = engine::MenuItemImage::create("Buttons/switch_on.png", "Buttons/switch_on.png");
    auto* off = engine::MenuItemImage::create("Buttons/switch_off.png", "Buttons/switch_off.png");
    if (!on || !off) return nullptr;
    auto* toggle = engine::MenuItemToggle::createWithCallback(std::move(onToggle), {on, off});
    if (!toggle) return nullptr;
    // A panel with its left edge at 240 and a width of 800 puts the switch at 240 + 533 + 20 =
    // 793.
    toggle->setPosition(panelLeft() + 2 * panelSize().width / 3 + 20, y);
    addChild(engine::Menu::create(toggle), 10, tag);
    return toggle;
}

engine::Button* MenuDialog::createRedButton(const char* titleKey) {
    auto* button = engine::Button::create("Buttons/btn_red.png", "Buttons/btn_red_s.png");
    if (button) button->setTitle(getString4Key(titleKey), getFont(0), 45, engine::Color3B::white());
    return button;
}

engine::Label* MenuDialog::createLabel(const std::string& text, int fontIndex, float size,
                                       const engine::Color3B& color) {
    auto* label = engine::Label::createWithTTF(text, getFont(fontIndex), size);
    if (label) label->setTextColor(engine::Color4B(color, 255));
    return label;
}

void MenuDialog::close() {
    if (menu_) menu_->setEnabled(true);
    // Kept apart: removing the dialog may free it.
    const std::function<void()> onClosed = std::move(onClosed_);
    removeFromParent();
    // Runs from the local copy after the dialog has left its parent, so the callback may open
    // another dialog or change the screen.
    if (onClosed) onClosed();
}

void MenuDialog::menuBackCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    close();
}
