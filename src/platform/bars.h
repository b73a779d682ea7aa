// The tool bar and the status bar of a frame.
#pragma once

#include "platform/bitmap.h"
#include "platform/window.h"

#include <optional>

namespace varlow {

class TFrameWindow;

// A row of command buttons at the top of the frame. Each is enabled while its command is.
class TControlBar : public TWindow {
public:
    explicit TControlBar(TFrameWindow& frame);

    void Clear();
    void AddButton(CommandId command, Xpm picture);
    void AddSeparator();

protected:
    // The pointer moved over this button (enabled or not), or over none, or left the bar.
    virtual void EvMouseMove(std::optional<CommandId> /*button*/) {}
    virtual void EvLButtonDown() {}
    virtual void EvLButtonUp() {}

private:
    friend class ToolBarWidget;
};

// A row of texts at the bottom of the frame, followed by the Scroll Lock indicator. Gadget 0 takes the spare width.
class TStatusBar : public TWindow {
public:
    explicit TStatusBar(TFrameWindow& frame);

    // Appends a gadget that is so many characters wide, and grows when its text needs more.
    void AddGadget(int characters);
    void SetGadgetText(int gadget, std::string_view text);
    std::string GadgetText(int gadget) const;
};

} // namespace varlow
