/*
 * Keeps the picture of a canvas window in an image and passes Qt's events to the owner's `Ev`
 * handlers. `Invalidate` marks the image stale, and the next paint event fills it with the
 * background, lets the owner's `Paint` draw and copies it to the screen. When it is not stale, it
 * is only copied. `ButtonDown` and `Confined` record who has the mouse, and each reported press is
 * paired with one release, even if Qt never delivers it. The `TCanvasWindow` methods forward to
 * the widget.
 */
#include "platform/canvas_window.h"

#include "platform/device_context.h"
#include "platform/qt/canvas_widget.h"

#include <QApplication>
#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <utility>

namespace varlow {

CanvasWidget::CanvasWidget(TCanvasWindow& owner, QWidget* parent, TCanvasWindow::Style style)
    : QAbstractScrollArea(parent), Owner(&owner), Background(ToQt(style.background))
{
    setFrameStyle(style.border ? Box | Plain : NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Their own menus would run a message loop, under which the window could be closed.
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // `paintEvent` covers the whole viewport, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
}

QImage& CanvasWidget::Picture()
{
    const qreal density = devicePixelRatio();
    // In device pixels: 300 by 200 at a density of 1.5 gives 450 by 300. The minimum of one pixel
    // keeps the image valid for painting when the viewport is empty.
    const QSize pixels = (viewport()->size() * density).expandedTo({1, 1});
    if (Retained.size() != pixels) {
        Retained = QImage(pixels, QImage::Format_RGB32);
        Retained.setDevicePixelRatio(density);
        // The new image has undefined contents until it is painted.
        Invalidate();
    }
    return Retained;
}

// Paints nothing itself. Several calls before the next paint event lead to a single `Paint`.
void CanvasWidget::Invalidate()
{
    Stale = true;
    viewport()->update();
}

void CanvasWidget::Reveal(const QRect& drawn)
{
    // A stale picture already has an update of the whole viewport pending.
    if (!Stale)
        viewport()->update(drawn);
}

QScrollBar& CanvasWidget::Bar(Axis axis) const
{
    return axis == Axis::Horizontal ? *horizontalScrollBar() : *verticalScrollBar();
}

void CanvasWidget::SetScrollBar(Axis axis, std::optional<ScrollBarState> state)
{
    {
        // Changing the range or the value can end up in `scrollContentsBy`, which must not report
        // it as scrolling by the user. The block ends this before the policy changes.
        const QScopedValueRollback quietly(SettingBar, true);
        const ScrollBarState shown = state.value_or(ScrollBarState{});
        // The range comes before the value, because the bar clamps a value to its current range.
        Bar(axis).setRange(0, shown.range);
        Bar(axis).setPageStep(shown.page);
        Bar(axis).setValue(shown.position);
    }
    const Qt::ScrollBarPolicy policy = state ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (axis == Axis::Horizontal && horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);
    if (axis == Axis::Vertical && verticalScrollBarPolicy() != policy)
        setVerticalScrollBarPolicy(policy);
}

void CanvasWidget::ConfinePointer(bool confine)
{
    // In an inactive window the wish is only remembered. `event` calls this again with true
    // whenever the activation changes, and the mouse is then grabbed or, in the `else` branch,
    // given back.
    Confined = confine;
    if (confine && isActiveWindow())
        viewport()->grabMouse();
    else
        viewport()->releaseMouse();
}

bool CanvasWidget::HasCapture() const
{
    // An open popup takes the mouse although the window stays active.
    return ButtonDown || (Confined && isActiveWindow() && !QApplication::activePopupWidget());
}

void CanvasWidget::ShowFloating(const QRect& place)
{
    // Changing the flags hides the widget, so `show` must come after it.
    setWindowFlags(Qt::ToolTip | Qt::WindowTransparentForInput);
    setGeometry(place);
    // A hidden window is not laid out, and its shape must be known before it shows.
    viewport()->resize(place.size());
    Invalidate();
    // On a dense screen the mask is coarser than the picture. Averaging keeps every pixel that is partly painted.
    const QImage shape = PaintedPicture().scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Pixels in the exact background colour are cut out of the window, so what `Paint` leaves
    // untouched is not seen.
    setMask(QBitmap::fromImage(shape.createMaskFromColor(Background.rgb(), Qt::MaskInColor)));
    show();
}

bool CanvasWidget::event(QEvent* event)
{
    // Activation keeps a pressed button, whereas the other two events end the press. If the real
    // release arrives before the queued call, that call finds `ButtonDown` cleared and does
    // nothing.
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::FocusOut:
        // The pointer is ours only while the user works in this window.
        if (Confined && event->type() != QEvent::FocusOut)
            ConfinePointer(true);
        // Queued, because the release may ask a question, which must not happen in the middle of a change of focus.
        if (ButtonDown && event->type() != QEvent::WindowActivate)
            QMetaObject::invokeMethod(
                this, [this] { ReleaseButton(); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    if (TakesTheRelease(*event))
        ReleaseScrollBars();
    return QAbstractScrollArea::event(event);
}

// A modal window, a menu or another window that the user turns to has the mouse from now on, and so has the release of
// a button that went down on a scroll bar.
bool CanvasWidget::TakesTheRelease(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        return true;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    }
    default:
        return false;
    }
}

// A held scroll bar repeats until it sees the release, and is given the one that it will miss. One that is not held
// takes no notice.
void CanvasWidget::ReleaseScrollBars()
{
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &release);
    }
}

const QImage& CanvasWidget::PaintedPicture()
{
    // Must come before the test of `Stale`, which it sets when the size has changed.
    QImage& picture = Picture();
    if (Stale && Owner) {
        picture.fill(Background);
        TDC dc(*Owner);
        Owner->Paint(dc);
    }
    // Cleared only after `Paint`, so that `Reveal` asks for no updates while the whole picture is
    // being drawn.
    Stale = false;
    return picture;
}

bool CanvasWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Enter && Owner)
        Owner->EvMouseEnter(FromQt(static_cast<QEnterEvent*>(event)->position().toPoint()));
    return QAbstractScrollArea::viewportEvent(event);
}

void CanvasWidget::paintEvent(QPaintEvent* /*event*/)
{
    const QImage& picture = PaintedPicture();
    QPainter(viewport()).drawImage(0, 0, picture);
}

void CanvasWidget::resizeEvent(QResizeEvent* /*event*/)
{
    Invalidate();
    if (Owner)
        Owner->EvSize();
}

void CanvasWidget::scrollContentsBy(int dx, int dy)
{
    // The distances only tell which bar has moved. The owner gets the new position and redraws as
    // it sees fit, for nothing is shifted here.
    if (SettingBar || !Owner)
        return;
    if (dx != 0)
        Owner->EvScroll(Axis::Horizontal, horizontalScrollBar()->value());
    if (dy != 0)
        Owner->EvScroll(Axis::Vertical, verticalScrollBar()->value());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The release was lost if the pointer moves without the button. It is reported at the last
    // known place, before `TrackMouse` takes the new one.
    if (!event->buttons().testFlag(Qt::LeftButton))
        ReleaseButton();

    TrackMouse(*event);
    Owner->EvMouseMove(LastMouse);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        ReleaseButton();
        TrackMouse(*event);
        // Set before the call, so that `HasCapture` is already true in the handler.
        ButtonDown = true;
        Owner->EvLButtonDown(LastMouse);
    } else if (event->button() == Qt::RightButton) {
        Owner->EvRButtonDown(FromQt(*event));
    }
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // First, so that the owner hears of the release at the place where it happened.
        TrackMouse(*event);
        ReleaseButton();
    }
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A left double click does not set `ButtonDown`, so the release after it is not reported. With
    // other buttons the second click counts as a press like the first.
    if (event->button() == Qt::LeftButton)
        Owner->EvLButtonDblClk(FromQt(*event));
    else
        mousePressEvent(event);
}

void CanvasWidget::keyPressEvent(QKeyEvent* event)
{
    const KeyEvent key = FromQt(*event);
    // Left to the parent widgets, which may have a use for Alt.
    if (key.modifiers.alt)
        return event->ignore();
    if (key.key != Key::Other)
        Owner->EvKeyDown(key.key);
    if (key.character != '\0')
        Owner->EvChar(key.character);
}

// A confined pointer that has got out is put back.
void CanvasWidget::TrackMouse(const QMouseEvent& event)
{
    LastMouse = FromQt(event);
    if (Confined && !viewport()->rect().contains(ToQt(LastMouse.point))) {
        // In a viewport of 300 by 200, the point (320, -5) becomes (299, 0).
        LastMouse.point = NearestInside(FromQt(viewport()->size()), LastMouse.point);
        QCursor::setPos(viewport()->mapToGlobal(ToQt(LastMouse.point)));
    }
}

void CanvasWidget::ReleaseButton()
{
    // The flag is cleared before the call, so a handler that lets further events in cannot cause a
    // second release.
    if (std::exchange(ButtonDown, false) && Owner)
        Owner->EvLButtonUp(LastMouse);
}

TCanvasWindow::TCanvasWindow(TCanvasWindow* parent, Style style) : TWindow(parent)
{
    // A child lies in the parent's viewport, so its place is relative to the picture and not to
    // the frame around it.
    Native().widget = new CanvasWidget(*this, parent ? WidgetOf<CanvasWidget>(*parent).viewport() : nullptr, style);
    SetCursor(style.cursor);
}

TCanvasWindow::~TCanvasWindow()
{
    // The derived part of the window is already gone, so events that still reach the widget must
    // not find an owner.
    WidgetOf<CanvasWidget>(*this).Detach();
}

void TCanvasWindow::Invalidate()
{
    WidgetOf<CanvasWidget>(*this).Invalidate();
}

void TCanvasWindow::SetCursor(Cursor cursor)
{
    const Qt::CursorShape shape = cursor == Cursor::Cross  ? Qt::CrossCursor
                                  : cursor == Cursor::Move ? Qt::SizeAllCursor
                                                           : Qt::ArrowCursor;
    WidgetOf<CanvasWidget>(*this).viewport()->setCursor(shape);
}

void TCanvasWindow::ShowFloating(Rect place)
{
    WidgetOf<CanvasWidget>(*this).ShowFloating(ToQt(place));
}

void TCanvasWindow::SetScrollBar(Axis axis, std::optional<ScrollBarState> state)
{
    WidgetOf<CanvasWidget>(*this).SetScrollBar(axis, state);
}

int TCanvasWindow::ScrollBarThickness() const
{
    // The size hint does not depend on whether the bar is shown.
    return WidgetOf<CanvasWidget>(*this).Bar(Axis::Vertical).sizeHint().width();
}

void TCanvasWindow::ConfinePointer(bool confine)
{
    WidgetOf<CanvasWidget>(*this).ConfinePointer(confine);
}

bool TCanvasWindow::HasCapture() const
{
    return WidgetOf<CanvasWidget>(*this).HasCapture();
}

} // namespace varlow
