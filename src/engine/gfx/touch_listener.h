#pragma once
// A one-by-one touch handler. onTouchBegan answers whether it claims the touch; only a claimant
// hears the moves and the end of it. A claiming handler that swallows hides the touch from every
// handler below it.
//
//   engine::TouchListener listener;
//   listener.swallowTouches = true;
//   listener.onTouchBegan = [this](const engine::Touch& t) { return onTouched(t); };
//   addTouchListener(listener);

#include <functional>

#include "engine/gfx/touch.h"

namespace engine {

struct TouchListener {
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    // The mouse wheel over the node: dy > 0 scrolls the content up (shows what lies below).
    // Answers whether it scrolled; the first handler from the top that does ends the wheel's way.
    std::function<bool(Vec2 location, float dy)> onScroll;
    bool swallowTouches = false;
};

}  // namespace engine
