/*
 * Carries out a user's steps on one Qt widget and reads back what it shows. Points are taken in
 * the client area and turned into mouse events, key names and text into key events. A dialog's
 * controls are found by the number in their "control" property, on each call anew, and an unknown
 * number throws. State is read through Qt's properties, item models and pixmaps. Copies of a
 * Window share one State, and apart from IsOpen the methods need its widget to be still there.
 * Steps that change a widget directly, such as Resize or Slide, settle the event queue themselves.
 */
#include "support/driver.h"
#include "support/input_events.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QSlider>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include <stdexcept>

namespace varlow::test {
namespace {

// A scroll area paints and takes the mouse in its viewport, so its scroll bars and border do not
// count as client area.
QWidget* ClientArea(QWidget* widget)
{
    auto* scrolling = qobject_cast<QAbstractScrollArea*>(widget);
    return scrolling ? scrolling->viewport() : widget;
}

Qt::KeyboardModifiers ToQt(Modifiers modifiers)
{
    Qt::KeyboardModifiers held;
    return held.setFlag(Qt::ShiftModifier, modifiers.shift)
        .setFlag(Qt::ControlModifier, modifiers.ctrl)
        .setFlag(Qt::AltModifier, modifiers.alt);
}

Qt::MouseButton ToQt(MouseButton button)
{
    return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

// The search goes through all levels, so controls inside group boxes are found, while those of
// another window owned by the dialog are dropped. `dialog` must itself be a top-level window, else
// nothing matches.
QList<QWidget*> ControlsOf(QWidget* dialog)
{
    QList<QWidget*> controls = dialog->findChildren<QWidget*>();
    controls.removeIf(
        [&](QWidget* child) { return child->window() != dialog || !child->property("control").isValid(); });
    return controls;
}

QWidget* FindControl(QWidget* dialog, ControlId id)
{
    for (QWidget* control : ControlsOf(dialog)) {
        if (control->property("control") == id)
            return control;
    }
    // Thrown and not asserted, since gtest's fatal assertions work only in functions that return
    // void.
    throw std::invalid_argument("the dialog has no control " + std::to_string(id));
}

const QAbstractItemModel& ModelOf(QWidget* control)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    // A control that is neither a combo box nor a list ends in std::bad_cast.
    return combo ? *combo->model() : *dynamic_cast<QListView&>(*control).model();
}

// On the mark of a check box or radio button, which may be wider than its text.
QPoint ClickPoint(const QWidget* control)
{
    // A check box of 200 by 20 is clicked at (8, 10), a button 10 wide at x = 5.
    return {std::min(control->width() / 2, 8), control->height() / 2};
}

void ClickLine(QListView& list, int line, int clicks)
{
    const QModelIndex index = list.model()->index(line, 0);
    ASSERT_TRUE(index.isValid()) << "the list has no line " << line;
    // Must come before visualRect, which would place a line that is scrolled away outside the
    // viewport, where a click misses it.
    list.scrollTo(index);
    SendClicks(list.viewport(), {4, list.visualRect(index).center().y()}, clicks);
}

Picture PictureOf(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB888);
    Picture picture{{image.width(), image.height()}, std::vector<Rgb>(image.width() * image.height())};
    // Copied row by row because QImage pads each row to a multiple of four bytes: 5 pixels fill 15
    // bytes but take 16. Rgb must be exactly three bytes, in the order red, green, blue.
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(reinterpret_cast<const Rgb*>(image.scanLine(y)), image.width(), &picture.pixels[y * image.width()]);
    return picture;
}

} // namespace

bool Window::IsOpen() const
{
    // A minimised window still counts as open, since Qt calls it visible; a hidden one does not.
    return Shown->widget && Shown->widget->isVisible();
}

bool Window::HasKeyboard() const
{
    return Shown->widget->isActiveWindow();
}

std::string Window::Caption() const
{
    return Shown->widget->windowTitle().toStdString();
}

Rect Window::ScreenRect() const
{
    const QWidget* area = ClientArea(Shown->widget);
    const QPoint corner = area->mapToGlobal(QPoint());
    return Rect::At({corner.x(), corner.y()}, {area->width(), area->height()});
}

Rect Window::FrameRect() const
{
    // For a window inside another one this is the frame of the outer window.
    const QRect frame = Shown->widget->window()->frameGeometry();
    return Rect::At({frame.x(), frame.y()}, {frame.width(), frame.height()});
}

void Window::Resize(Size size) const
{
    QWidget* top = Shown->widget->window();
    // The size is meant for the client area, so the top-level window changes by the difference.
    // With a window of 660 by 520 around a client of 640 by 470, asking for 640 by 480 makes the
    // window 660 by 530.
    top->resize(top->size() + QSize(size.width, size.height) - ClientArea(Shown->widget)->size());
    Driver::Settle();
}

void Window::Close() const
{
    // The window may refuse the close event, so IsOpen can still be true afterwards.
    Shown->widget->close();
    Driver::Settle();
}

void Window::Minimise() const
{
    Shown->widget->showMinimized();
    Driver::Settle();
}

void Window::Restore() const
{
    Shown->widget->showNormal();
    Driver::Settle();
}

std::optional<Window> Window::Child(const std::string& name) const
{
    const QString wanted = QString::fromStdString(name);
    // Searches all levels and takes the first match. The class name is kept as the object name.
    for (QWidget* child : Shown->widget->findChildren<QWidget*>()) {
        if (child->isVisible() && (child->objectName() == wanted || child->windowTitle() == wanted))
            return WindowOf(child);
    }
    return std::nullopt;
}

Picture Window::Grab() const
{
    // Lets queued changes arrive first; grab() then makes the widget paint itself into the pixmap.
    Driver::Settle();
    return PictureOf(ClientArea(Shown->widget)->grab());
}

Picture Window::OnScreen() const
{
    // The offscreen platform's screen shows each window as its backing store holds it.
    const QWidget* area = ClientArea(Shown->widget);
    // No Settle before this: it would dispatch the pending paint events and hide a missing
    // repaint.
    const QWidget* window = area->window();
    const QPoint corner = area->mapTo(window, QPoint());
    return PictureOf(
        window->screen()->grabWindow(window->winId(), corner.x(), corner.y(), area->width(), area->height()));
}

Picture Window::Icon() const
{
    const QIcon icon = Shown->widget->windowIcon();
    // One of the screens is scaled, so the program draws its pictures as densely, and a pixel here is a square of them.
    const QPixmap dense = icon.pixmap(icon.availableSizes().value(0), 1.0);
    // With a ratio of 2, a pixmap of 64 by 64 becomes 32 by 32. The default scaling does not
    // blend, so the colours stay exact.
    return PictureOf(dense.scaled(dense.size() / qApp->devicePixelRatio()));
}

void Window::Press(const std::string& key) const
{
    const QKeyCombination combination = QKeySequence(QString::fromStdString(key))[0];
    ASSERT_NE(combination.key(), Qt::Key_unknown) << key;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Character keys have their character as key code. Named keys such as F2 lie far above it and
    // carry no text.
    const QString typed = combination.key() <= Qt::Key_AsciiTilde ? QString(QChar(combination.key())) : QString();
    // "G" sends the text "g", and "Shift+G" sends "G".
    SendKey(Shown->widget, combination.key(), modifiers,
            modifiers.testFlag(Qt::ShiftModifier) ? typed : typed.toLower());
}

void Window::Type(const std::string& text) const
{
    for (const QChar character : QString::fromStdString(text)) {
        // Qt's code for a letter key is that of the capital: "c" is sent as Key_C without Shift,
        // "C" as Key_C with it.
        SendKey(Shown->widget, static_cast<Qt::Key>(character.toUpper().unicode()),
                character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, character);
    }
}

void Window::MoveMouse(Point point, Modifiers modifiers) const
{
    SendMouse(ClientArea(Shown->widget), QEvent::MouseMove, {point.x, point.y}, Qt::NoButton, ToQt(modifiers));
}

void Window::PressMouse(Point point, Modifiers modifiers, MouseButton button) const
{
    SendMouse(ClientArea(Shown->widget), QEvent::MouseButtonPress, {point.x, point.y}, ToQt(button), ToQt(modifiers));
}

void Window::ReleaseMouse(Point point, Modifiers modifiers, MouseButton button) const
{
    SendMouse(ClientArea(Shown->widget), QEvent::MouseButtonRelease, {point.x, point.y}, ToQt(button), ToQt(modifiers));
}

void Window::Click(Point point, Modifiers modifiers, MouseButton button) const
{
    SendClicks(ClientArea(Shown->widget), {point.x, point.y}, 1, ToQt(button), ToQt(modifiers));
}

void Window::DoubleClick(Point point) const
{
    SendClicks(ClientArea(Shown->widget), {point.x, point.y}, 2);
}

void Window::Drag(Point from, Point to, Modifiers modifiers) const
{
    MoveMouse(from, modifiers);
    PressMouse(from, modifiers);
    // Gives the program a step on the way, not just a jump to the end: from (10, 10) to (30, 50)
    // it passes (20, 30).
    MoveMouse({(from.x + to.x) / 2, (from.y + to.y) / 2}, modifiers);
    MoveMouse(to, modifiers);
    ReleaseMouse(to, modifiers);
}

void Window::ElapseWidgetTimers() const
{
    // Guarded pointers, because a tick may delete widgets that come later in the list.
    QList<QPointer<QWidget>> widgets{Shown->widget};
    for (QWidget* widget : Shown->widget->findChildren<QWidget*>())
        widgets << widget;
    for (const QPointer<QWidget>& widget : widgets) {
        if (!widget)
            continue;
        // The timers are listed before the first tick, so one that a tick starts is not fired in
        // the same round. Only timers of the widget itself are listed; a QTimer object is not.
        for (const QAbstractEventDispatcher::TimerInfo& timer :
             QAbstractEventDispatcher::instance()->registeredTimers(widget)) {
            QTimerEvent tick(timer.timerId);
            // An earlier tick of the same widget may have deleted it.
            if (widget)
                QCoreApplication::sendEvent(widget, &tick);
        }
    }
    Driver::Settle();
}

std::vector<ControlId> Window::Controls() const
{
    std::vector<ControlId> ids;
    for (const QWidget* control : ControlsOf(Shown->widget))
        ids.push_back(control->property("control").toInt());
    return ids;
}

void Window::Click(ControlId control) const
{
    QWidget* widget = FindControl(Shown->widget, control);
    // A user could not click it, so the test fails here and no event is sent.
    ASSERT_TRUE(widget->isVisible()) << "control " << control << " is hidden";
    SendClicks(widget, ClickPoint(widget));
}

void Window::DoubleClick(ControlId control) const
{
    QWidget* widget = FindControl(Shown->widget, control);
    SendClicks(widget, ClickPoint(widget), 2);
}

void Window::Fill(ControlId edit, const std::string& text) const
{
    // The keys go to the dialog and not to the edit, so the click must give it the focus first.
    // Deleting separately leaves the edit empty when `text` is empty.
    Click(edit);
    Press("Ctrl+A");
    Press("Del");
    Type(text);
}

void Window::Choose(ControlId list, int line) const
{
    QWidget* widget = FindControl(Shown->widget, list);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Goes through the popup as a user does; setting the combo box's index directly would not
        // emit its `activated` signal.
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(line, 0));
        SendKey(combo->view(), Qt::Key_Return);
    } else {
        ClickLine(dynamic_cast<QListView&>(*widget), line, 1);
    }
}

void Window::DoubleClickLine(ControlId list, int line) const
{
    ClickLine(dynamic_cast<QListView&>(*FindControl(Shown->widget, list)), line, 2);
}

void Window::Slide(ControlId slider, int position) const
{
    // The slider limits the position to its own range.
    dynamic_cast<QSlider&>(*FindControl(Shown->widget, slider)).setSliderPosition(position);
    Driver::Settle();
}

std::string Window::Text(ControlId control) const
{
    // Empty for a control without a "text" property.
    return FindControl(Shown->widget, control)->property("text").toString().toStdString();
}

int Window::LineCount(ControlId list) const
{
    return ModelOf(FindControl(Shown->widget, list)).rowCount();
}

std::string Window::Line(ControlId list, int line) const
{
    // A line that does not exist gives an empty string.
    return ModelOf(FindControl(Shown->widget, list)).index(line, 0).data().toString().toStdString();
}

std::vector<std::string> Window::Lines(ControlId list) const
{
    const QAbstractItemModel& model = ModelOf(FindControl(Shown->widget, list));
    std::vector<std::string> lines;
    for (int line = 0; line < model.rowCount(); ++line)
        lines.push_back(model.index(line, 0).data().toString().toStdString());
    return lines;
}

int Window::Value(ControlId control) const
{
    QWidget* widget = FindControl(Shown->widget, control);
    // Without a selection, value(0) is an invalid index, whose row is -1.
    if (auto* list = qobject_cast<QListView*>(widget))
        return list->selectionModel()->selectedIndexes().value(0).row();
    return widget->property(qobject_cast<QComboBox*>(widget) ? "currentIndex" : "value").toInt();
}

bool Window::IsEdit(ControlId control) const
{
    return FindControl(Shown->widget, control)->inherits("QLineEdit");
}

bool Window::IsList(ControlId control) const
{
    // False for a combo box, although Choose, Line and LineCount accept one.
    return FindControl(Shown->widget, control)->inherits("QListView");
}

bool Window::IsChecked(ControlId control) const
{
    return FindControl(Shown->widget, control)->property("checked").toBool();
}

bool Window::IsEnabled(ControlId control) const
{
    return FindControl(Shown->widget, control)->isEnabled();
}

bool Window::IsVisible(ControlId control) const
{
    return FindControl(Shown->widget, control)->isVisible();
}

bool Window::IsInView(ControlId control) const
{
    const QWidget* widget = FindControl(Shown->widget, control);
    // Parents clip the visible region: a control of 80 by 24 with its lowest 4 rows scrolled away
    // has a region of 80 by 20, so the answer is false.
    return widget->isVisible() && widget->visibleRegion() == QRegion(widget->rect());
}

bool Window::HasFocus(ControlId control) const
{
    // The window remembers its focus widget while it is inactive, so this does not show that the
    // window has the keyboard.
    return Shown->widget->focusWidget() == FindControl(Shown->widget, control);
}

} // namespace varlow::test
