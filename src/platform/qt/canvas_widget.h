// The widget behind a TCanvasWindow: it keeps the picture and turns Qt's events into the window's.
#pragma once

#include "platform/canvas_window.h"
#include "platform/qt/native.h"

#include <QAbstractScrollArea>

namespace varlow {

class CanvasWidget : public QAbstractScrollArea {
public:
    CanvasWidget(TCanvasWindow& owner, QWidget* parent, TCanvasWindow::Style style);

    // No event reaches the owner after this.
    void Detach() { Owner = nullptr; }

    QImage& Picture();
    void Invalidate();
    // Brings a part of the picture to the screen.
    void Reveal(const QRect& drawn);
    QScrollBar& Bar(Axis axis) const;
    void SetScrollBar(Axis axis, std::optional<ScrollBarState> state);
    void ConfinePointer(bool confine);
    bool HasCapture() const;
    void ShowFloating(const QRect& place);

private:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    const QImage& PaintedPicture();
    void TrackMouse(const QMouseEvent& event);
    void ReleaseButton();
    static bool TakesTheRelease(const QEvent& event);
    void ReleaseScrollBars();

    TCanvasWindow* Owner;
    QColor Background;
    QImage Retained;
    MouseEvent LastMouse;
    bool Stale = true;
    bool ButtonDown = false;
    bool Confined = false;
    bool SettingBar = false;
};

} // namespace varlow
