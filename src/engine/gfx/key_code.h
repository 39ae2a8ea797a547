#pragma once
// Keys as the screens see them. Back is the platform's back key: on the desktop Escape and Backspace.

namespace engine {

enum class KeyCode : int {
    None = 0,
    Back = 6,
    Enter = 35,
    Space = 59,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
};

}  // namespace engine
