/*
 * Turns pointer and menu events into a hint and a tip. The tool bar notes which button is under
 * the pointer and passes its text to the status bar, which splits it and writes the caption. Both
 * bars use the same tool tip.
 */
#include "shell/tip_bars.h"

#include "platform/frame_window.h"
#include "resources/hints.h"

namespace varlow {

// The title is copied here, so the frame must already have its lasting caption.
TTipStatusBar::TTipStatusBar(TFrameWindow& frame, TToolTip& toolTip)
    : TStatusBar(frame), Frame(frame), ToolTip(toolTip), Title(frame.Caption())
{
}

void TTipStatusBar::SetHintText(std::string_view text, HintSource source)
{
    const std::size_t lineBreak = text.find('\n');
    const bool hasTip = source == HintSource::ToolBar && lineBreak != std::string_view::npos;
    ToolTip.SetTip(hasTip ? text.substr(lineBreak + 1) : "");
    // "Open\nOpens a file" gives the hint "Open"; without a line break the whole text is the hint.
    DrawHintInCaption(text.substr(0, lineBreak));
}

void TTipStatusBar::EndHint()
{
    ToolTip.SetTip({});
    DrawHintInCaption({});
}

void TTipStatusBar::DrawHintInCaption(std::string_view hint)
{
    Frame.SetCaption(hint.empty() ? Title : hint);
}

TTipControlBar::TTipControlBar(TFrameWindow& frame, TTipStatusBar& statusBar, TToolTip& toolTip)
    : TControlBar(frame), HintStatusBar(statusBar), ToolTip(toolTip)
{
}

void TTipControlBar::SetButtons(const ToolBarLayout& groups)
{
    // Done before the buttons go, so that no hint outlives its button.
    ForgetPointer();
    Clear();
    for (const ButtonGroup& group : groups) {
        if (&group != &groups.front())
            AddSeparator();
        for (const ToolButton& button : group)
            AddButton(button.command, button.picture);
    }
}

void TTipControlBar::ForgetPointer()
{
    EvMouseMove(std::nullopt);
}

void TTipControlBar::EvMouseMove(std::optional<CommandId> button)
{
    // Passing on repeated moves over one button would restart the tip's delay each time.
    if (button == ButtonUnderPointer)
        return;
    ButtonUnderPointer = button;
    if (button)
        HintStatusBar.SetHintText(HintText(*button), HintSource::ToolBar);
    else
        HintStatusBar.EndHint();
}

void TTipControlBar::EvLButtonDown()
{
    ToolTip.SetTip({});
}

void TTipControlBar::EvLButtonUp()
{
    // ButtonUnderPointer is kept, so the hint returns only after the pointer has left the button.
    HintStatusBar.EndHint();
}

} // namespace varlow
