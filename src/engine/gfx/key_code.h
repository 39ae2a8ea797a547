#pragma once
// Keys as the screens see them. Back is the platform's back key: on the desktop Escape and Backspace.
// The modifiers held with a key are asked of the director (Director::keyModifiers()).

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
    PageUp = 30,
    PageDown = 31,
    Tab = 61,
    F1 = 100,
    F11 = 110,
    Digit1 = 201,
    Digit2 = 202,
    Digit3 = 203,
    Digit4 = 204,
    Digit5 = 205,
    H = 308,
    N = 314,
    Q = 317,
    Z = 326,
};

struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

}  // namespace engine
