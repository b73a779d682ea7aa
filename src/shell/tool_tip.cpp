/*
 * Shows a tip beside the pointer after a delay. The window's caption holds the text: SetTip stores
 * it and starts the timer, and ShowTip and Paint read it back, so an empty caption means that no
 * tip is shown or waiting. PlaceTip adds room for the shadow and Paint takes it off again, so both
 * must use the same ShadowOffset.
 */
#include "shell/tool_tip.h"

#include "platform/device_context.h"
#include "platform/system.h"

namespace varlow {
namespace {

constexpr std::chrono::milliseconds FirstTipDelay{800};
constexpr std::chrono::milliseconds NextTipDelay{150};
// A tip that is asked for this soon after the last one went means that the pointer slides along the buttons.
constexpr std::uint32_t SlideMilliseconds = 55;

constexpr int FontPixels = 11;
constexpr Size TextMargin{5, 4};
constexpr Size RoundingMargin{4, 2}; // on each side
constexpr Point OffsetFromPointer{-2, 26};
constexpr int ScreenMargin = 2;
constexpr int LiftAtScreenBottom = 42;
constexpr int ShadowOffset = 4;

constexpr Rgb TipColour{255, 255, 0};
constexpr Rgb SeeThroughColour{32, 32, 32}; // where a dense screen leaves some of it, it passes for the outline
constexpr FillPattern TipShadowPattern{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

} // namespace

TToolTipFont::TToolTipFont() : TFont(Pitch::Variable, FontPixels) {}

Rect PlaceTip(Size tipSize, Point pointer, Rect screen)
{
    const Size body{tipSize.width + 2 * RoundingMargin.width, tipSize.height + 2 * RoundingMargin.height};
    Point corner{pointer.x + OffsetFromPointer.x - RoundingMargin.width,
                 pointer.y + OffsetFromPointer.y - RoundingMargin.height};
    // The edges are tested for the body without its shadow. A 60 by 20 tip has a 68 by 24 body;
    // with the pointer at x 790 on a screen 800 wide, the corner moves from 784 to 730.
    if (corner.x < screen.left)
        corner.x = screen.left + ScreenMargin;
    else if (corner.x + body.width > screen.right)
        corner.x = screen.right - ScreenMargin - body.width;
    if (corner.y + body.height > screen.bottom)
        corner.y -= LiftAtScreenBottom;
    return Rect::At(corner, {body.width + ShadowOffset, body.height + ShadowOffset});
}

TToolTip::TToolTip() : TCanvasWindow(nullptr, {.background = SeeThroughColour})
{
    SetClassName("VarlowTooltip");
}

void TToolTip::SetTip(std::string_view text)
{
    const std::uint32_t now = TickCount();
    // The old caption must be read before it is replaced. A tip still waiting for its timer counts
    // as well.
    if (!Caption().empty())
        LastTipHideTime = now;
    TipTimer.Stop();
    Show(false);
    SetCaption(text);

    if (text.empty())
        return;
    // Unsigned subtraction stays right when the tick count wraps: from 4294967290 to 10 is 16 ms.
    // Going straight from one tip to another gives 0, hence the short delay.
    const bool sliding = LastTipHideTime && now - *LastTipHideTime < SlideMilliseconds;
    TipTimer.StartOnce(sliding ? NextTipDelay : FirstTipDelay);
}

bool TToolTip::TipKeyboardHook()
{
    SetTip({});
    return false;
}

void TToolTip::ShowTip()
{
    const Size text = TipFont.TextExtent(Caption());
    // TextMargin is the total for both sides, unlike RoundingMargin: a 50 by 12 text gives a 55 by
    // 16 tip and, from PlaceTip, a 67 by 24 window.
    const Size tipSize{text.width + TextMargin.width, text.height + TextMargin.height};
    ShowFloating(PlaceTip(tipSize, PointerPosition(), PointerScreenRect()));
}

void TToolTip::Paint(TDC& dc)
{
    const Size window = ClientSize();
    const Size body{window.width - ShadowOffset, window.height - ShadowOffset};
    const int rounding = window.height * 3 / 4;

    // The shadow is drawn first, so that the body covers all but its right and lower edges.
    dc.FillRoundRect(Rect::At({ShadowOffset, ShadowOffset}, body), rounding, TipShadowPattern);
    dc.SelectPen(TPen(BlackRgb));
    dc.RoundRect(Rect::At({}, body), rounding, TipColour);
    const Point top{body.width / 2, (body.height - TipFont.LineHeight()) / 2};
    dc.Text(top, Caption(), TipFont, BlackRgb, TextAlign::Centre);
}

} // namespace varlow
