// For the driver itself: input that enters Qt where a real keyboard's and mouse's does.
#pragma once

#include "support/driver.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

namespace varlow::test {

struct Window::State {
    QPointer<QWidget> widget;
};

Window WindowOf(QWidget* widget);
QMainWindow& MainWidget();

// Each first makes the widget's window the active one, as a window manager would, and ends with Driver::Settle.
void SendKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::NoButton,
               Qt::KeyboardModifiers modifiers = {});
void SendClicks(QWidget* widget, QPoint point, int clicks = 1, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = {});
void Activate(QWidget* widget);

void SendMoveInBackground(QWidget* widget, QPoint point);

} // namespace varlow::test
