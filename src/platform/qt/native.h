// What lies behind the layer's handles, and the conversions between its types and Qt's.
#pragma once

#include "platform/bitmap.h"
#include "platform/input.h"
#include "platform/window.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPen>
#include <QPointer>
#include <QWidget>

class QDialog;

namespace varlow {

struct NativeWindow {
    QPointer<QWidget> widget;
    QElapsedTimer sinceUpdate;
};

struct NativeBitmap {
    QImage image;
};

struct NativeFont {
    QFont font;
    QFontMetrics metrics;
};

struct NativePen {
    QPen pen;
};

template <class Widget = QWidget>
Widget& WidgetOf(const TWindow& window)
{
    return static_cast<Widget&>(*window.Native().widget);
}

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}
inline QPoint ToQt(Point point)
{
    return {point.x, point.y};
}
inline QSize ToQt(Size size)
{
    return {size.width, size.height};
}
inline QRect ToQt(Rect rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
inline QColor ToQt(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}
inline Point FromQt(QPoint point)
{
    return {point.x(), point.y()};
}
inline Size FromQt(QSize size)
{
    return {size.width(), size.height()};
}
inline Rect FromQt(const QRect& rect)
{
    return Rect::At(FromQt(rect.topLeft()), FromQt(rect.size()));
}
KeyEvent FromQt(const QKeyEvent& event);
MouseEvent FromQt(const QMouseEvent& event);

QFont FixedPitchFont();

// The modal dialog that is on top, else the dialog that has the keyboard, else the main window, if there is one.
QWidget* ActiveOwner();
// Blocks the dialog's owners but not the help viewer, and shows the arrow even inside a long operation.
int RunModally(QDialog& dialog);
// Shows a top-level window and waits until it can be painted, without taking any input from the queue.
void ShowAndAwait(QWidget& window);

// Offers a key to the keyboard hooks; true when one has swallowed it.
bool CallKeyboardHooks(const QKeyEvent& event);

} // namespace varlow
