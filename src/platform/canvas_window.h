// A window that paints itself. Its picture is retained: Paint runs only after Invalidate or a resize, and what a TDC
// draws in between stays.
#pragma once

#include "platform/bitmap.h"
#include "platform/input.h"
#include "platform/window.h"

#include <optional>

namespace varlow {

class TDC;

enum class Axis { Horizontal, Vertical };
enum class Cursor { Arrow, Cross, Move };

struct ScrollBarState {
    int range = 0; // positions run from 0 to range
    int page = 1;
    int position = 0;
};

class TCanvasWindow : public TWindow {
public:
    struct Style {
        Rgb background = BlackRgb;
        bool border = false; // one black pixel on every side
        Cursor cursor = Cursor::Arrow;
    };

    // Without a parent it waits to become a frame's client or to be put into a dialog's placeholder.
    TCanvasWindow(TCanvasWindow* parent, Style style);
    ~TCanvasWindow() override;

    void Invalidate();
    void SetCursor(Cursor cursor);

    // Shows a parentless window at this place of the screen, above all others and without a frame. It takes no input,
    // and what Paint leaves in the background colour is see-through.
    void ShowFloating(Rect place);

    // Shows the scroll bar in this state, or hides it. EvScroll is not called.
    void SetScrollBar(Axis axis, std::optional<ScrollBarState> state);
    int ScrollBarThickness() const;

    // While set, the mouse reports to this window alone and cannot leave it, except to a menu or when the user turns to
    // another window.
    void ConfinePointer(bool confine);
    // Whether every move of the mouse reaches this window now, because of a press or because it is confined.
    bool HasCapture() const;

protected:
    // The picture has been cleared to the background colour.
    virtual void Paint(TDC& dc) = 0;
    virtual void EvSize() {}
    virtual void EvScroll(Axis /*axis*/, int /*position*/) {}

    // From a left press to its release the window keeps the mouse, also outside its client area. Every press is
    // followed by one release: losing the mouse counts as one. The second press of a double click is not a press.
    virtual void EvMouseEnter(Point /*point*/) {}
    virtual void EvMouseMove(const MouseEvent& /*event*/) {}
    virtual void EvLButtonDown(const MouseEvent& /*event*/) {}
    virtual void EvLButtonUp(const MouseEvent& /*event*/) {}
    virtual void EvLButtonDblClk(const MouseEvent& /*event*/) {}
    virtual void EvRButtonDown(const MouseEvent& /*event*/) {}

    // A frame's client gets the keys that are not accelerators.
    virtual void EvKeyDown(Key /*key*/) {}
    virtual void EvChar(char /*character*/) {}

private:
    friend class CanvasWidget;
};

} // namespace varlow
