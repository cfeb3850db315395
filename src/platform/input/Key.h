// Keys of the keyboard. Values are the USB scan codes SDL uses, so a key keeps its
// place whatever the keyboard layout.
#pragma once

#include <string>
#include <string_view>

enum class Key : int {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num1 = 30, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
    Return = 40, Escape = 41, Backspace = 42, Tab = 43, Space = 44,
    Keypad1 = 89, Keypad2 = 90,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Right = 79, Left = 80, Down = 81, Up = 82,
    LeftCtrl = 224, LeftShift = 225, LeftAlt = 226, RightCtrl = 228, RightShift = 229, RightAlt = 230,
    Count = 512
};

// Parses an SDL key name ("W", "Space", "Left Shift", "Escape", "Return", "Up"...);
// Key::None when it is not a key name.
Key keyFromName(std::string_view name);
std::string keyName(Key key);
