#pragma once
// One finger (on the desktop: the mouse with a button held), in design units of the window.
//
//   Vec2 local = card->convertTouchToNodeSpace(touch);

#include "engine/gfx/geometry.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;          // now
    Vec2 previousLocation;  // at the previous event of this touch
    Vec2 startLocation;     // where it began

    [[nodiscard]] Vec2 getLocation() const { return location; }
    [[nodiscard]] Vec2 getDelta() const { return location - previousLocation; }
};

}  // namespace engine
