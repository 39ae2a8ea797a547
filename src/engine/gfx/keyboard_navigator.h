#pragma once
// Plays any screen from the keyboard. The focus can stop on the controls a tap could reach now:
// the enabled menu items and the nodes marked focusable (a playable card) of the topmost dialog,
// or of the screen when no dialog covers it. Arrows move the focus to the nearest control in their
// direction, Tab and Shift+Tab go round in reading order, Enter and Space tap the focused control
// (so it does exactly what a tap there does). The focus shows as a ring from the first key on and
// hides at the next mouse press; it stays on its control while the screen changes around it and
// moves to the first control when its own goes away.
//
//   auto& keys = engine::Director::instance().getKeyboardNavigator();
//   keys.handleKey(engine::KeyCode::Tab, {});   // what the director does with a key press
//   keys.focused();                              // the control under the ring, or null

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/key_code.h"
#include "engine/gfx/node.h"

namespace engine {

class Director;

class KeyboardNavigator {
  public:
    explicit KeyboardNavigator(Director& director) : director_(director) {}

    // Takes the key (true) when it moves the focus or presses the focused control.
    bool handleKey(KeyCode key, KeyModifiers modifiers);
    // Once a frame: keeps the focus on a control that can still be reached.
    void update();
    // A press of the mouse: the ring hides until the next navigation key.
    void hide() { shown_ = false; }
    void reset();

    [[nodiscard]] bool isShown() const { return shown_ && focused_; }
    [[nodiscard]] Node* focused() const { return focused_.get(); }
    // Where the ring is drawn (design units), when it is shown.
    [[nodiscard]] std::optional<Rect> ring() const;
    // The controls the focus may stop on now, in reading order (top row first, left to right).
    [[nodiscard]] std::vector<Node*> candidates() const;

    // The rectangle a node covers on the screen, in design units.
    [[nodiscard]] static Rect worldRect(const Node* node);

  private:
    void focus(Node* node);
    void move(Vec2 direction, const std::vector<Node*>& controls);
    void press(Node* node);

    Director& director_;
    RefPtr<Node> focused_;
    RefPtr<Node> covered_;  // the control a dialog covered, to go back to when it closes
    Vec2 lastCentre_;       // where the ring was, to pick the nearest control when its own goes
    bool shown_ = false;
};

}  // namespace engine
