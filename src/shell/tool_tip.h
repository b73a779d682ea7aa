// The small yellow window that names a tool-bar button once the pointer has rested on it. Any key hides it.
#pragma once

#include "platform/bitmap.h"
#include "platform/canvas_window.h"
#include "platform/input.h"
#include "platform/timer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace varlow {

class TToolTipFont : public TFont {
public:
    TToolTipFont();
};

// Where the tip's window goes, shadow included, for a tip of this size and this place of the pointer.
Rect PlaceTip(Size tipSize, Point pointer, Rect screen);

class TToolTip final : public TCanvasWindow {
public:
    TToolTip();

    // Hides the tip, and shows it again with this text after a delay. An empty text only hides it.
    void SetTip(std::string_view text);

private:
    bool TipKeyboardHook();
    void ShowTip();
    void Paint(TDC& dc) override;

    TToolTipFont TipFont;
    Timer TipTimer{[this] { ShowTip(); }};
    KeyboardHook TipHookHandle{[this](const KeyEvent&) { return TipKeyboardHook(); }};
    std::optional<std::uint32_t> LastTipHideTime;
};

} // namespace varlow
