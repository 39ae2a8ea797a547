#pragma once
// A titled image button that handles its own touches: pressed while the finger is on it, clicked
// when the finger lifts on it. The title is a label centred on the button, drawn smaller when it would
// not fit inside the button's picture (see Label::setFitSize).
//
//   auto* leave = engine::Button::create("Buttons/btn_red.png", "Buttons/btn_red_s.png");
//   leave->setTitle(getString4Key("r_leave_game"), getFont(0), 45, engine::Color3B::white());
//   leave->addClickEventListener([this](engine::Ref* sender) { menuLeaveCallback(sender); });
//   leave->setPosition(w / 2, h / 4 - 30);
//   addChild(leave, 8);

#include <functional>
#include <string>

#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"

namespace engine {

class Button : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    // Null, with a log line, when the normal picture is missing; an empty or missing pressed or
    // disabled picture falls back to the normal one (pressed then shows darker).
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "",
                          const std::string& disabledImage = "");
    bool initWithImages(const std::string& normalImage, const std::string& pressedImage,
                        const std::string& disabledImage);

    // Creates or changes the title; false, with a log line, when the font cannot be opened.
    bool setTitle(const std::string& text, const std::string& fontFile, float fontSize, const Color3B& color);
    void setTitleText(const std::string& text);
    [[nodiscard]] std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    [[nodiscard]] Label* getTitleLabel() const { return title_; }

    void addClickEventListener(Callback callback) { click_ = std::move(callback); }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] bool isHighlighted() const { return pressed_; }
    // The keyboard's focus may stop on an enabled button that hears touches.
    [[nodiscard]] bool isKeyboardFocusable() const override {
        return enabled_ && touchEnabled_ && isInputActive();
    }

    void onExit() override;

  protected:
    ~Button() override = default;

  private:
    static constexpr float kTitleWidthShare = 0.86f;
    static constexpr float kTitleHeightShare = 0.9f;

    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    bool contains(const Vec2& worldPoint) const;
    void showState();

    Sprite* normal_ = nullptr;  // children; borrowed
    Sprite* pressedImage_ = nullptr;
    Sprite* disabledImage_ = nullptr;
    Label* title_ = nullptr;
    Callback click_;
    bool touchEnabled_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
