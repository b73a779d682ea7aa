/*
 * Translates Qt's key and mouse events into the layer's own and answers queries about keyboard and
 * pointer. CallKeyboardHooks converts a key with FromQt, which draws on KeyOf, CharacterOf and
 * ModifiersOf, and offers it to the registered hooks until one returns true. The hook list and the
 * Scroll Lock flag are shared state, and the flag changes only in CallKeyboardHooks.
 */
#include "platform/input.h"

#include "platform/qt/native.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace varlow {
namespace {

std::vector<const KeyboardHook*> Hooks;
// Qt cannot ask for the lamp's state, so the key's presses are counted.
bool ScrollLock = false;

Key KeyOf(const QKeyEvent& event)
{
    static constexpr std::pair<int, Key> NamedKeys[] = {
        {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Tab},
        {Qt::Key_Return, Key::Enter},        {Qt::Key_Enter, Key::Enter},   {Qt::Key_Escape, Key::Escape},
        {Qt::Key_Space, Key::Space},         {Qt::Key_Insert, Key::Insert}, {Qt::Key_Delete, Key::Delete},
        {Qt::Key_Left, Key::Left},           {Qt::Key_Right, Key::Right},   {Qt::Key_Up, Key::Up},
        {Qt::Key_Down, Key::Down},
    };

    const int code = event.key();
    // Without the keypad modifier, 4 and minus end as Key::Other; their characters still come
    // through CharacterOf.
    const bool onKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (onKeypad && code == Qt::Key_4)
        return Key::Keypad4;
    if (onKeypad && code == Qt::Key_Minus)
        return Key::KeypadMinus;
    if (code >= Qt::Key_A && code <= Qt::Key_Z)
        return LetterKey(static_cast<char>(code));
    // Needs Key::F1 to Key::F10 to be consecutive: F3 is two past Qt::Key_F1 and so becomes
    // Key::F1 + 2.
    if (code >= Qt::Key_F1 && code <= Qt::Key_F10)
        return static_cast<Key>(static_cast<int>(Key::F1) + code - Qt::Key_F1);
    for (const auto& [qtKey, key] : NamedKeys) {
        if (qtKey == code)
            return key;
    }
    return Key::Other;
}

char CharacterOf(const QKeyEvent& event)
{
    const QString text = event.text();
    // Arrow keys have no text and é lies beyond the tilde, so both give '\0', as does a key with
    // Ctrl held.
    const bool printable = text.size() == 1 && text[0] >= u' ' && text[0] <= u'~';
    return printable && !event.modifiers().testFlag(Qt::ControlModifier) ? text[0].toLatin1() : '\0';
}

Modifiers ModifiersOf(const QInputEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

} // namespace

KeyEvent FromQt(const QKeyEvent& event)
{
    return {KeyOf(event), CharacterOf(event), ModifiersOf(event), event.type() == QEvent::KeyPress};
}

MouseEvent FromQt(const QMouseEvent& event)
{
    return {FromQt(event.position().toPoint()), FromQt(event.globalPosition().toPoint()), ModifiersOf(event)};
}

bool IsShiftHeld()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool IsScrollLockOn()
{
    return ScrollLock;
}

int DragDistance()
{
    return QApplication::startDragDistance();
}

Point PointerPosition()
{
    return FromQt(QCursor::pos());
}

Rect PointerScreenRect()
{
    // screenAt returns null where no screen covers the pointer, as in a gap between monitors of
    // unequal size.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return FromQt((screen ? screen : QGuiApplication::primaryScreen())->geometry());
}

KeyboardHook::KeyboardHook(std::function<bool(const KeyEvent&)> procedure) : Procedure(std::move(procedure))
{
    // The newest hook is asked first: after A and then B, the list is B, A, and A sees a key only
    // if B returns false.
    Hooks.insert(Hooks.begin(), this);
}

KeyboardHook::~KeyboardHook()
{
    std::erase(Hooks, this);
}

bool CallKeyboardHooks(const QKeyEvent& event)
{
    // Auto-repeat is left out, or a held key would keep flipping the flag. Counting comes before
    // the hooks, so a press that a hook swallows still counts.
    if (event.key() == Qt::Key_ScrollLock && event.type() == QEvent::KeyPress && !event.isAutoRepeat())
        ScrollLock = !ScrollLock;
    const KeyEvent key = FromQt(event);
    return std::ranges::any_of(Hooks, [&](const KeyboardHook* hook) { return hook->Procedure(key); });
}

} // namespace varlow
