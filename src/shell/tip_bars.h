// The frame's two bars, which explain the command under the pointer: its hint takes the place of the window's title,
// and a tool-bar button also gets a tool tip.
#pragma once

#include "platform/bars.h"
#include "resources/tool_bars.h"
#include "shell/tool_tip.h"

#include <optional>
#include <string>
#include <string_view>

namespace varlow {

enum class HintSource { MenuItem, ToolBar };

class TTipStatusBar final : public TStatusBar {
public:
    TTipStatusBar(TFrameWindow& frame, TToolTip& toolTip);

    // The text before a line break is the hint, and the text after it the tool tip.
    void SetHintText(std::string_view text, HintSource source);
    // Restores the title and hides the tool tip.
    void EndHint();

private:
    void DrawHintInCaption(std::string_view hint);

    TFrameWindow& Frame;
    TToolTip& ToolTip;
    const std::string Title;
};

class TTipControlBar final : public TControlBar {
public:
    TTipControlBar(TFrameWindow& frame, TTipStatusBar& statusBar, TToolTip& toolTip);

    // Replaces all buttons.
    void SetButtons(const ToolBarLayout& groups);
    // Ends the hint, and takes the next move of the pointer over any button as entering it.
    void ForgetPointer();

private:
    void EvMouseMove(std::optional<CommandId> button) override;
    void EvLButtonDown() override;
    void EvLButtonUp() override;

    TTipStatusBar& HintStatusBar;
    TToolTip& ToolTip;
    std::optional<CommandId> ButtonUnderPointer;
};

} // namespace varlow
