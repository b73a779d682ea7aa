/*
 * Keeps one window for each kind of object and three for a LineDef, which has two sides to
 * describe. WindowsOf ties an edit mode to its windows, and both showing and layout go through it
 * for every entry of EditModes. Hidden windows are laid out too, so a change of mode needs no new
 * layout.
 */
#include "editor/info_windows.h"

#include "editor/edit_modes.h"

#include <algorithm>

namespace varlow {
namespace {

// Neighbours share one border line, and a border along the edge of the map lies just outside it.
constexpr int Overlap = 1;

void PlaceInCorner(std::vector<TInfoControl*> windows, InfoLayout layout, Size map)
{
    // The first window placed is the one nearest the corner. Reversing the list for the right or
    // the bottom edge keeps the reading order, with the LineDef leftmost or topmost.
    if (layout.vertical ? !layout.up : layout.right)
        std::ranges::reverse(windows);

    int columnWidth = 0;
    for (const TInfoControl* window : windows)
        columnWidth = std::max(columnWidth, window->NaturalSize().width);

    Point fromCorner{-Overlap, -Overlap};
    for (TInfoControl* window : windows) {
        const Size size{layout.vertical ? columnWidth : window->NaturalSize().width, window->NaturalSize().height};
        window->Resize(size);
        // On a map 800 wide, a first window of 200 at the right goes to 800 + 1 - 200 = 601. The
        // next, 150 wide, goes to 800 - 198 - 150 = 452 and ends on column 601, the shared border.
        window->MoveTo({layout.right ? map.width - fromCorner.x - size.width : fromCorner.x,
                        layout.up ? fromCorner.y : map.height - fromCorner.y - size.height});
        if (layout.vertical)
            fromCorner.y += size.height - Overlap;
        else
            fromCorner.x += size.width - Overlap;
    }
}

} // namespace

// Each window is as wide as the longest line that it can be given.
InfoWindows::InfoWindows(TCanvasWindow& map)
    : Map(map),
      InfoThing(map, "Thing", 5, 38),
      InfoVertex(map, "Vertex", 2, 29),
      InfoLineDef(map, "LineDef", 7, 32),
      InfoSideDef1(map, "First SideDef", 7, 24),
      InfoSideDef2(map, "Second SideDef", 7, 24),
      InfoSector(map, "Sector", 8, 36)
{
}

std::vector<TInfoControl*> InfoWindows::WindowsOf(ObjectKind mode)
{
    switch (mode) {
    case ObjectKind::Things:
        return {&InfoThing};
    case ObjectKind::Vertices:
        return {&InfoVertex};
    case ObjectKind::Sectors:
        return {&InfoSector};
    default:
        return {&InfoLineDef, &InfoSideDef1, &InfoSideDef2};
    }
}

void InfoWindows::ShowInfoWindowsForMode(std::optional<ObjectKind> mode)
{
    // An empty mode equals no kind, so every window is hidden.
    for (const ModeInfo& each : EditModes) {
        for (TInfoControl* window : WindowsOf(each.kind))
            window->Show(each.kind == mode);
    }
}

void InfoWindows::UpdateInfoWindows(ObjectKind mode, int number)
{
    switch (mode) {
    case ObjectKind::Things:
        return InfoThing.SetLines(DescribeThing(number));
    case ObjectKind::Vertices:
        return InfoVertex.SetLines(DescribeVertex(number));
    case ObjectKind::Sectors:
        return InfoSector.SetLines(DescribeSector(number));
    // The number is that of the LineDef for all three; DescribeSideDef finds the SideDefs from it.
    default:
        InfoLineDef.SetLines(DescribeLineDef(number));
        InfoSideDef1.SetLines(DescribeSideDef(number, Side::First));
        InfoSideDef2.SetLines(DescribeSideDef(number, Side::Second));
    }
}

void InfoWindows::LayoutInfoWindows(InfoLayout layout)
{
    // Replaces any place to which the user has dragged a window.
    for (const ModeInfo& mode : EditModes)
        PlaceInCorner(WindowsOf(mode.kind), layout, Map.ClientSize());
}

} // namespace varlow
