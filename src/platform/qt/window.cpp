#include "platform/window.h"

#include "platform/application.h"
#include "platform/qt/native.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace varlow {
namespace {

constexpr int MillisecondsPerFrame = 33;

const QWidget& ClientArea(const TWindow& window)
{
    const auto* scrolling = qobject_cast<const QAbstractScrollArea*>(&WidgetOf(window));
    return scrolling ? *scrolling->viewport() : WidgetOf(window);
}

} // namespace

TWindow::TWindow(TWindow* parent) : ParentWindow(parent), Handle(std::make_unique<NativeWindow>()) {}

TWindow::~TWindow()
{
    delete Handle->widget;
}

std::string TWindow::Caption() const
{
    return Handle->widget->windowTitle().toStdString();
}

void TWindow::SetCaption(std::string_view caption)
{
    Handle->widget->setWindowTitle(ToQt(caption));
}

void TWindow::SetClassName(std::string_view name)
{
    Handle->widget->setObjectName(ToQt(name));
}

void TWindow::Show(bool visible)
{
    QWidget& widget = *Handle->widget;
    // A window manager minimises a window along with its dialog, and one that was then hidden would come back so.
    if (visible && widget.isHidden())
        widget.setWindowState(widget.windowState() & ~Qt::WindowMinimized);
    widget.setVisible(visible);
}

bool TWindow::IsVisible() const
{
    return !Handle->widget->isHidden();
}

Rect TWindow::WindowRect() const
{
    QWidget& widget = *Handle->widget;
    // A window that is laid out has no size of its own before it is shown.
    if (widget.isWindow() && widget.layout() && !widget.isVisible()) {
        widget.ensurePolished();
        widget.layout()->activate();
        widget.resize(widget.sizeHint());
        // Nor has it a frame yet. It will get one like its owner's.
        if (const QWidget* owner = widget.parentWidget())
            return FromQt(QRect(widget.pos(), widget.size() + owner->frameSize() - owner->size()));
    }
    return FromQt(widget.frameGeometry());
}

void TWindow::MoveTo(Point corner)
{
    Handle->widget->move(ToQt(corner));
}

void TWindow::Resize(Size size)
{
    Handle->widget->resize(ToQt(size));
}

Size TWindow::ClientSize() const
{
    return FromQt(ClientArea(*this).size());
}

Point TWindow::ClientToScreen(Point point) const
{
    return FromQt(ClientArea(*this).mapToGlobal(ToQt(point)));
}

Rect TWindow::DesktopRect() const
{
    return FromQt(Handle->widget->screen()->availableGeometry());
}

void TWindow::UpdateWindow(Pace pace)
{
    if (pace == Pace::Paced && Handle->sinceUpdate.isValid() && !Handle->sinceUpdate.hasExpired(MillisecondsPerFrame))
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Handle->widget->repaint();
    Handle->sinceUpdate.start();
}

QWidget* ActiveOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A box asked from under a window such as "Working..." must give the keyboard back to it.
    if (QWidget* active = QApplication::activeWindow(); qobject_cast<QDialog*>(active))
        return active;
    return MainWindow() ? &WidgetOf(*MainWindow()) : nullptr;
}

int RunModally(QDialog& dialog)
{
    const bool waiting = QGuiApplication::overrideCursor() != nullptr;
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog.setWindowModality(Qt::WindowModal);
    // A click on a blocked owner does nothing else, but Qt still hands it the keyboard, which it cannot use.
    const QObject whileRunning;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &whileRunning, [&dialog](const QWindow* focused) {
        if (focused && QApplication::activeModalWidget() == &dialog && focused->isAncestorOf(dialog.windowHandle()))
            dialog.activateWindow();
    });
    const int result = dialog.exec();
    if (waiting)
        QGuiApplication::restoreOverrideCursor();
    // When two dialogs close together, the window manager may hand the keyboard to the second as it goes, and lose it.
    if (QWidget* owner = dialog.parentWidget())
        owner->activateWindow();
    return result;
}

void ShowAndAwait(QWidget& window)
{
    // A window manager may never map the window, for instance when it belongs on another desktop.
    constexpr std::chrono::milliseconds Patience{250};

    window.show();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(Patience);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!window.windowHandle()->isExposed() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace varlow
