/*
 * Draws the grid, LineDefs, Vertices and Things of the level, with shapes and colours that depend
 * on the edit mode. PaintLevelMap goes through the whole level, while the list functions take
 * chosen objects through the same drawing functions, so that both give the same picture. An object
 * whose box lies outside the visible area is skipped before anything is drawn. Numbers in a
 * Selection are used as indices and must exist.
 */
#include "editor/level_drawing.h"

#include "core/game_tables.h"
#include "core/text.h"
#include "edit/map_view.h"

namespace varlow {
namespace {

// How far the cross of a Vertex reaches, and that of a Thing outside the Things mode.
constexpr int CrossReach = 7;
// In pixels: a smaller circle would not look round, and a smaller diamond would be a blot.
constexpr int SmallestCircleRadius = 5;
constexpr int SmallestDiamondRadius = 2;

Colour WallColour(const LineDef& lineDef)
{
    return lineDef.flags & LineDefFlag::Impassable ? Colour::White : Colour::LightGray;
}

// An action with a tag is magenta and one without is green. A tag without an action is red, and
// the rest take the colour of a plain wall.
Colour ColourByAction(const LineDef& lineDef)
{
    if (lineDef.type > 0)
        return lineDef.tag > 0 ? Colour::LightMagenta : Colour::LightGreen;
    return lineDef.tag > 0 ? Colour::LightRed : WallColour(lineDef);
}

Colour ColourBySectors(const LineDef& lineDef)
{
    Colour colour = WallColour(lineDef);
    // The second side is looked at last and overrides the first: a tagged Sector in front and an
    // untagged one with a special behind give cyan. A plain Sector behind leaves the first side's
    // colour. A missing second SideDef is normal, but a side without a Sector makes the line red
    // whatever the other side holds.
    for (const Side side : BothSides) {
        if (side == Side::Second && lineDef.secondSideDef == NoObject)
            break;
        const int sector = SectorOn(lineDef, side);
        if (sector == NoObject)
            return Colour::LightRed;
        if (LevelSectors[sector].tag > 0)
            colour = Colour::LightGreen;
        else if (LevelSectors[sector].special > 0)
            colour = Colour::LightCyan;
    }
    return colour;
}

void DrawThing(TMapDC& dc, ObjectKind mode, const Thing& thing)
{
    const bool inFull = mode == ObjectKind::Things;
    const int radius = inFull ? ThingTypeRadius(thing.type) : CrossReach;
    const MapBox box = MapBox::Around(PositionOf(thing), radius);
    if (!dc.Shows(box))
        return;

    const auto [x, y] = MapToWindow(PositionOf(thing));
    // Map y grows upwards and window y downwards, so maxY gives the top edge.
    const auto [left, top] = MapToWindow({box.minX, box.maxY});
    const auto [right, bottom] = MapToWindow({box.maxX, box.minY});
    dc.SelectPen(inFull ? ThingTypeColour(thing.type) : Colour::LightGray);
    // The outline depends on the size on the screen. A radius of 20 is 10 pixels at scale 0.5 and
    // gets a circle, and 4 pixels at 0.2 and gets a diamond. Below that the cross alone remains.
    if (inFull && ToPixels(radius) >= SmallestCircleRadius) {
        dc.Pixels().Ellipse({left, top, right + 1, bottom + 1});
    } else if (inFull && ToPixels(radius) >= SmallestDiamondRadius) {
        // The first corner is repeated because a polyline does not close itself.
        const Point diamond[] = {{x, top}, {right, y}, {x, bottom}, {left, y}, {x, top}};
        dc.Pixels().Polyline(diamond);
    }
    dc.Pixels().Line({x, top}, {x, bottom});
    dc.Pixels().Line({left, y}, {right, y});
}

void DrawLineDefLength(TMapDC& dc, const LineDef& lineDef, Colour colour)
{
    constexpr int Padding = 2;
    const std::string text = Format("%d", LengthOf(lineDef));
    const Size extent = MapFont().TextExtent(text);
    // The label is put together in a bitmap and reaches the map in a single Draw.
    TBitmap label(Size{extent.width + 2 * Padding, extent.height});
    {
        // The block ends the use of the bitmap by labelDc before the map draws from it.
        TDC labelDc(label);
        const Rect box = Rect::At({0, 0}, label.Extent());
        // Filling the whole box and then all but its outermost pixels in white leaves a frame one
        // pixel wide in the LineDef's colour.
        labelDc.Fill(box, GetColor16(colour));
        labelDc.Fill({1, 1, box.right - 1, box.bottom - 1}, WhiteRgb);
        labelDc.Text({Padding, 0}, text, MapFont(), GetColor16(Colour::Blue));
    }
    dc.Pixels().Draw(label, MapToWindow(MidpointOf(lineDef)));
}

void DrawLineDef(TMapDC& dc, ObjectKind mode, const LineDef& lineDef, bool showLength)
{
    const MapPoint start = StartOf(lineDef);
    const MapPoint end = EndOf(lineDef);
    if (!dc.Shows(MapBox::Between(start, end)))
        return;

    const Colour colour = GetLineDefColour(mode, lineDef);
    dc.SelectPen(colour);
    // The arrow shows which end is the start, which matters when Vertices are edited.
    if (mode == ObjectKind::Vertices)
        dc.PlotMapArrow(start, end);
    else
        dc.PlotMapLine(start, end);
    if (showLength)
        DrawLineDefLength(dc, lineDef, colour);
}

void DrawVertex(TMapDC& dc, const Vertex& vertex)
{
    const MapBox box = MapBox::Around(PositionOf(vertex), CrossReach);
    if (!dc.Shows(box))
        return;

    dc.SelectPen(Colour::LightGreen);
    if (ShowsFineDetail()) {
        dc.PlotMapLine({box.minX, box.minY}, {box.maxX, box.maxY});
        dc.PlotMapLine({box.maxX, box.minY}, {box.minX, box.maxY});
    } else {
        const Point pixel = MapToWindow(PositionOf(vertex));
        dc.Pixels().Line(pixel, {pixel.x + 1, pixel.y});
    }
}

void DrawGrid(TMapDC& dc, int step)
{
    const MapBox& view = dc.VisibleArea();
    // The mask rounds down to a multiple of the step, which works only if the step is a power of
    // two. With a step of 64, a minX of 100 gives 36 & -64 = 0, and a maxX of 300 gives 364 & -64
    // = 320. Negative values round down as well: -100 gives -192. The step must not be 0, or the
    // loops below would not end; PaintLevelMap sees to that.
    const MapBox grid{(view.minX - step) & -step, (view.minY - step) & -step, (view.maxX + step) & -step,
                      (view.maxY + step) & -step};
    dc.SelectPen(Colour::Blue);
    for (int x = grid.minX; x <= grid.maxX; x += step)
        dc.PlotMapLine({x, grid.minY}, {x, grid.maxY});
    for (int y = grid.minY; y <= grid.maxY; y += step)
        dc.PlotMapLine({grid.minX, y}, {grid.maxX, y});
}

void DrawAllLineDefs(TMapDC& dc, ObjectKind mode)
{
    for (const LineDef& lineDef : LevelLineDefs)
        DrawLineDef(dc, mode, lineDef, false);
}

void DrawAllVertices(TMapDC& dc)
{
    for (const Vertex& vertex : LevelVertices)
        DrawVertex(dc, vertex);
}

void DrawAllThings(TMapDC& dc, ObjectKind mode)
{
    for (const Thing& thing : LevelThings)
        DrawThing(dc, mode, thing);
}

} // namespace

Colour GetLineDefColour(ObjectKind mode, const LineDef& lineDef)
{
    switch (mode) {
    case ObjectKind::Things:
        return WallColour(lineDef);
    case ObjectKind::LineDefs:
        return ColourByAction(lineDef);
    case ObjectKind::Sectors:
        return ColourBySectors(lineDef);
    default:
        return Colour::LightGray;
    }
}

void PaintLevelMap(TMapDC& dc, ObjectKind mode, int gridStep)
{
    // The order decides what lies on top: the grid comes first so that it covers no object, and
    // Things come last.
    if (gridStep > 0)
        DrawGrid(dc, gridStep);
    DrawAllLineDefs(dc, mode);
    if (mode == ObjectKind::Vertices)
        DrawAllVertices(dc);
    DrawAllThings(dc, mode);
}

void DrawThingList(TMapDC& dc, ObjectKind mode, const Selection& things)
{
    for (const int thing : things)
        DrawThing(dc, mode, LevelThings[thing]);
}

void DrawLineDefList(TMapDC& dc, ObjectKind mode, const Selection& lineDefs, bool showLength)
{
    for (const int lineDef : lineDefs)
        DrawLineDef(dc, mode, LevelLineDefs[lineDef], showLength);
}

void DrawVertexList(TMapDC& dc, const Selection& vertices)
{
    for (const int vertex : vertices)
        DrawVertex(dc, LevelVertices[vertex]);
}

const TFont& MapFont()
{
    constexpr int PixelSize = 12;
    // Made at the first call and shared from then on by the labels and the information windows,
    // which also measure their size with it.
    static const TFont font(TFont::Pitch::Fixed, PixelSize);
    return font;
}

} // namespace varlow
