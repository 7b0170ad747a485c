#pragma once
// Keys in the classic key codes (Esc 27, Space 32, arrows 37-40, F1 112,
// keypad digits 96-105 with Num Lock on, letters by their capital).
class QKeyEvent;

namespace platform {

namespace key {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Capital = 20, Escape = 27,
              Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
              Down = 40, Insert = 45, Delete = 46, Numpad0 = 96, Add = 107, Subtract = 109, F1 = 112, F2 = 113,
              F7 = 118, F8 = 119, F9 = 120, F11 = 122, F12 = 123;
}

int keyCode(const QKeyEvent& e);
// The character code of a key press, 0 when it has none.
int keyAscii(const QKeyEvent& e);

} // namespace platform
