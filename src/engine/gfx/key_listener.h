#pragma once
// A keyboard handler; every active handler hears every key, top of the drawing order first.
//
//   engine::KeyListener keys;
//   keys.onKeyReleased = [this](engine::KeyCode key) { if (key == engine::KeyCode::Back) onBack(); };
//   addKeyListener(keys);

#include <functional>

#include "engine/gfx/key_code.h"

namespace engine {

struct KeyListener {
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
