#pragma once
// A keyboard handler; every active handler hears every key, top of the drawing order first, down to
// the first that swallows keys.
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
    // A dialog's handler: the keys it hears reach no handler below it (the screen behind a dialog
    // must not also act on the back key that closes the dialog).
    bool swallowKeys = false;
};

}  // namespace engine
