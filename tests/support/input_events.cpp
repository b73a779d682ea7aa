/*
 * Feeds key and mouse events into Qt at the level of native windows and lets the application
 * settle after them. SendKey, SendMouse and SendClicks activate the widget's window first, while
 * SendMoveInBackground does not. Mouse events all pass through Deliver, which shares the held
 * buttons and a growing clock with its callers.
 */
#include "support/input_events.h"

#include "platform/application.h"
#include "platform/qt/native.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace varlow::test {
namespace {

// Longer than any double click.
constexpr int PauseBetweenGestures = 1000;

Qt::MouseButtons HeldButtons;
int Clock = 0;

void Deliver(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A press sets the button and any other event clears it; a move passes NoButton and so changes
    // nothing. This comes before the early return, so a release still counts when the widget has
    // gone.
    HeldButtons.setFlag(button, type == QEvent::MouseButtonPress);
    if (!widget || !widget->window()->windowHandle())
        return;
    const QPoint onScreen = widget->mapToGlobal(point);
    QWindow* window = widget->window()->windowHandle();
    qt_handleMouseEvent(window, window->mapFromGlobal(onScreen), onScreen, HeldButtons, button, type, modifiers,
                        ++Clock);
    Driver::Settle();
}

} // namespace

Window WindowOf(QWidget* widget)
{
    return Window(std::make_shared<Window::State>(Window::State{widget}));
}

QMainWindow& MainWidget()
{
    return WidgetOf<QMainWindow>(*MainWindow());
}

void Activate(QWidget* widget)
{
    Driver::Settle();
    if (widget && widget->isVisible() && !widget->isActiveWindow() && !QApplication::activePopupWidget()) {
        widget->activateWindow();
        Driver::Settle();
    }
}

void SendKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    Activate(widget);
    // The press may close and destroy the window; the pointer then turns null and the release is
    // skipped.
    const QPointer<QWindow> window = widget->window()->windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (window)
            qt_handleKeyEvent(window, type, key, modifiers, text);
        Driver::Settle();
    }
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers)
{
    Activate(widget);
    // Two separate presses at one spot would otherwise look like a double click to Qt.
    if (type == QEvent::MouseButtonPress)
        Clock += PauseBetweenGestures;
    Deliver(widget, type, point, button, modifiers);
}

void SendMoveInBackground(QWidget* widget, QPoint point)
{
    Deliver(widget, QEvent::MouseMove, point, Qt::NoButton, {});
}

void SendClicks(QWidget* widget, QPoint point, int clicks, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A dialog that a click has opened is driven before this click is over.
    const Qt::MouseButtons heldBefore = std::exchange(HeldButtons, {});
    // Becomes null if a click destroys the widget, and Deliver then sends nothing more.
    const QPointer<QWidget> target = widget;
    SendMouse(target, QEvent::MouseMove, point, Qt::NoButton, modifiers);
    // The clock jumps once before the loop, not between clicks: with two clicks the presses are 2
    // apart and form a double click.
    Clock += PauseBetweenGestures;
    for (int click = 0; click < clicks; ++click) {
        Deliver(target, QEvent::MouseButtonPress, point, button, modifiers);
        Deliver(target, QEvent::MouseButtonRelease, point, button, modifiers);
    }
    HeldButtons = heldBefore;
}

} // namespace varlow::test
