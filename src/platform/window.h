// What all windows, bars and dialogs have in common. A TWindow owns its window on the screen; a child must be destroyed
// before its parent, which holding it as a member does.
#pragma once

#include "platform/commands.h"
#include "platform/geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace varlow {

struct NativeWindow;

class TWindow : public CommandTarget {
public:
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    TWindow* Parent() const { return ParentWindow; }

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    // The name by which tools and tests find the window.
    void SetClassName(std::string_view name);

    void Show(bool visible = true);
    bool IsVisible() const;

    // The outer rectangle: on the screen for a top-level window, in the parent's client area for a child.
    Rect WindowRect() const;
    void MoveTo(Point corner);
    void Resize(Size size);
    Size ClientSize() const;
    Point ClientToScreen(Point point) const;
    // The usable part of the screen that shows this window.
    Rect DesktopRect() const;

    enum class Pace { Paced, AtOnce };
    // Paints without waiting for the message loop. Paced calls that come faster than the eye can follow paint nothing,
    // so a long operation may make one at every step; the last picture of a step it paints at once.
    void UpdateWindow(Pace pace = Pace::Paced);

    NativeWindow& Native() const { return *Handle; }

protected:
    explicit TWindow(TWindow* parent);

private:
    TWindow* ParentWindow;
    std::unique_ptr<NativeWindow> Handle;
};

} // namespace varlow
