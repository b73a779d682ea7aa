/*
 * Each window keeps a list of lines, paints them from the top down and moves itself under the
 * pointer. SetLines replaces the text, and Grip holds the drag state from button down to button
 * up.
 */
#include "editor/info_control.h"

#include "editor/level_drawing.h"

namespace varlow {
namespace {

constexpr int Border = 1;
constexpr Point Padding{4, 2};

} // namespace

TInfoControl::TInfoControl(TCanvasWindow& parent, std::string_view title, int lineCount, int charactersPerLine)
    : TCanvasWindow(&parent, {.background = WhiteRgb, .border = true, .cursor = Cursor::Move})
{
    SetClassName("Varlow_InfoControl");
    SetCaption(title);
    // One digit stands for any character here, since the pitch of MapFont is fixed.
    const Size line = MapFont().TextExtent(std::string(charactersPerLine, '0'));
    Natural = {line.width + 2 * (Padding.x + Border), lineCount * line.height + 2 * (Padding.y + Border)};
}

void TInfoControl::SetLines(InfoLines lines)
{
    if (lines == Lines)
        return;
    Lines = std::move(lines);
    Invalidate();
}

void TInfoControl::Paint(TDC& dc)
{
    int y = Padding.y;
    for (const InfoLine& line : Lines) {
        const int x = line.align == TextAlign::Centre ? ClientSize().width / 2 : Padding.x;
        dc.Text({x, y}, line.text, MapFont(), GetColor16(line.colour), line.align);
        y += MapFont().LineHeight();
    }
}

void TInfoControl::EvLButtonDown(const MouseEvent& event)
{
    Grip = event.point;
}

void TInfoControl::EvMouseMove(const MouseEvent& event)
{
    if (!Grip)
        return;
    // The grip stays over the map, or the window could be lost beyond its edge.
    const Rect place = WindowRect();
    // With the window at (100, 50) and Grip at (10, 5), a pointer at (13, 9) gives (113, 59), and
    // the window moves to (103, 54).
    const Point grip = NearestInside(Parent()->ClientSize(), {place.left + event.point.x, place.top + event.point.y});
    MoveTo({grip.x - Grip->x, grip.y - Grip->y});
}

void TInfoControl::EvLButtonUp(const MouseEvent& /*event*/)
{
    Grip.reset();
}

} // namespace varlow
