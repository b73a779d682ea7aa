// What the keyboard and the mouse report.
#pragma once

#include "platform/geometry.h"

#include <functional>

namespace varlow {

// A key, whatever character it types. Letter keys are made with LetterKey.
enum class Key {
    Other = 0,
    Backspace = 256,
    Tab,
    Enter,
    Escape,
    Space,
    Insert,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Keypad4,
    KeypadMinus,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
};

constexpr Key LetterKey(char upperCaseLetter)
{
    return static_cast<Key>(upperCaseLetter);
}

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool operator==(const Modifiers&) const = default;
};

struct KeyEvent {
    Key key = Key::Other;
    char character = 0; // the printable ASCII character typed, or 0
    Modifiers modifiers;
    bool isDown = true;
};

struct MouseEvent {
    Point point;       // in the window's client area
    Point screenPoint; // on the screen
    Modifiers modifiers;
};

// As of the input event that is being handled.
bool IsShiftHeld();
bool IsScrollLockOn();

// How far, in pixels along both axes together, the pointer must move from a press before a drag begins. Less is a
// click that a hand has shaken.
int DragDistance();

// Where the pointer is on the screen, and the whole of that screen.
Point PointerPosition();
Rect PointerScreenRect();

// While it lives, sees every key of the program before any window does. The newest hook is asked first, and one that
// returns true swallows the key.
class KeyboardHook {
public:
    explicit KeyboardHook(std::function<bool(const KeyEvent&)> procedure);
    ~KeyboardHook();
    KeyboardHook(const KeyboardHook&) = delete;
    KeyboardHook& operator=(const KeyboardHook&) = delete;

    const std::function<bool(const KeyEvent&)> Procedure;
};

} // namespace varlow
