/*
 * Appends objects to the global level tables and returns their numbers, which are the last places
 * in those tables. The larger drawings are made of these calls, so the order of the calls fixes
 * the numbers that tests rely on. LevelMemory then compares the level with an earlier state or
 * brings that back, and BoxLog collects the messages shown on the way.
 */
#include "sketch.h"

#include "edit/object_store.h"

#include <algorithm>

namespace varlow {

// GoogleTest looks for PrintTo in the namespace of the printed type, so this one has to stay
// outside test.
void PrintTo(MapPoint point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace test {
namespace {

constexpr int RoomSize = 128;

int DrawSideDef(int sector, std::string_view texture)
{
    LevelSideDefs.Append({0, 0, Name8(NoTexture), Name8(NoTexture), Name8(texture), static_cast<std::int16_t>(sector)});
    return SideDefCount() - 1;
}

} // namespace

int DrawVertex(MapPoint point)
{
    LevelVertices.Append({static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y)});
    RecomputeLevelBounds();
    return VertexCount() - 1;
}

int DrawLine(int start, int end, std::optional<int> front, std::optional<int> back)
{
    LineDef lineDef;
    lineDef.start = start;
    lineDef.end = end;
    lineDef.flags = back ? LineDefFlag::TwoSided : LineDefFlag::Impassable;
    if (front)
        lineDef.firstSideDef = DrawSideDef(*front, back ? NoTexture : "WALL");
    if (back)
        lineDef.secondSideDef = DrawSideDef(*back, NoTexture);
    LevelLineDefs.Append(lineDef);
    return LineDefCount() - 1;
}

int DrawSector(int floor, int ceiling)
{
    LevelSectors.Append(
        {static_cast<std::int16_t>(floor), static_cast<std::int16_t>(ceiling), Name8("FLOOR"), Name8("CEIL")});
    return SectorCount() - 1;
}

void DrawLoop(const std::vector<MapPoint>& corners, int sector)
{
    // The new Vertices follow those already drawn. The remainder below closes the loop: with four
    // corners the last LineDef runs from first + 3 back to first.
    const int first = VertexCount();
    const int count = std::ssize(corners);
    for (const MapPoint corner : corners)
        DrawVertex(corner);
    for (int index = 0; index < count; ++index)
        DrawLine(first + index, first + (index + 1) % count, sector);
}

void DrawPillar(MapPoint lowCorner, int size, int sector)
{
    DrawLoop(
        {lowCorner, lowCorner + MapPoint{size, 0}, lowCorner + MapPoint{size, size}, lowCorner + MapPoint{0, size}},
        sector);
}

// Needs empty tables and at least one room, since the numbers count from 0. Room r adds LineDefs
// 3r + 1 (top), 3r + 2 (right) and 3r + 3 (bottom). The right one names the next Sector before
// that is drawn.
void DrawRooms(int count)
{
    for (int column = 0; column <= count; ++column) {
        DrawVertex({column * RoomSize, 0});
        DrawVertex({column * RoomSize, RoomSize});
    }
    DrawLine(0, 1, 0);
    for (int room = 0; room < count; ++room) {
        DrawSector();
        DrawLine(2 * room + 1, 2 * room + 3, room);
        DrawLine(2 * room + 3, 2 * room + 2, room, room + 1 < count ? std::optional(room + 1) : std::nullopt);
        DrawLine(2 * room + 2, 2 * room, room);
    }
}

// Gives 0 to limit - 1; the limit must be above 0.
int Below(int limit, std::mt19937& random)
{
    return static_cast<int>(random() % limit);
}

void DrawRandomLevel(std::mt19937& random)
{
    constexpr int Sectors = 5;
    constexpr int Vertices = 25;
    constexpr int SideDefs = 50;
    constexpr int LineDefs = 40;
    // Six clusters 32 apart, each spanning six values, from -67 to 98, so many Vertices nearly
    // coincide. Draws of 2 and 5 give 64 + 5 - 67 = 2.
    const auto coordinate = [&] { return 32 * Below(6, random) + Below(6, random) - 67; };

    FreeLevelObjects();
    LevelChanged = LevelGeometryChanged = false;
    for (int sector = 0; sector < Sectors; ++sector)
        DrawSector(8 * sector, 128);
    for (int vertex = 0; vertex < Vertices; ++vertex)
        DrawVertex({coordinate(), coordinate()});
    // The Sector drawn starts one below 0, for none. The offset tells the SideDefs apart after
    // they have been renumbered, as the tag does for LineDefs.
    for (int sideDef = 0; sideDef < SideDefs; ++sideDef)
        LevelSideDefs[DrawSideDef(Below(Sectors + 1, random) - 1, "WALL")].xOffset = sideDef;
    for (int number = 0; number < LineDefs; ++number) {
        const int start = Below(Vertices, random);
        LineDef& lineDef = LevelLineDefs[DrawLine(start, Below(Vertices, random))];
        lineDef.tag = number;
        for (const Side side : BothSides)
            if (Below(4, random) > 0)
                lineDef.SideDefOn(side) = Below(SideDefs, random);
    }
}

Selection RandomSelection(ObjectKind kind, std::mt19937& random)
{
    Selection selection;
    // A third, rounded up: 25 Vertices give 9 draws, and repeated numbers make the selection
    // smaller. An empty table gives no draw, so Below is not called with a limit of 0.
    for (int count = (ObjectCount(kind) + 2) / 3; count > 0; --count)
        AddToSelection(selection, Below(ObjectCount(kind), random));
    return selection;
}

SideDef& SideDefOf(int lineDef, Side side)
{
    return LevelSideDefs[LevelLineDefs[lineDef].SideDefOn(side)];
}

Ends EndsOfLineDefs()
{
    Ends ends;
    for (const LineDef& lineDef : LevelLineDefs)
        ends.emplace_back(lineDef.start, lineDef.end);
    return ends;
}

std::vector<MapPoint> VertexPositions()
{
    std::vector<MapPoint> positions;
    for (const Vertex& vertex : LevelVertices)
        positions.push_back(PositionOf(vertex));
    return positions;
}

bool ReferencesAreValid()
{
    const auto within = [](int number, int lowest, int count) { return number >= lowest && number < count; };
    const auto validLineDef = [&](const LineDef& lineDef) {
        return within(lineDef.start, 0, VertexCount()) && within(lineDef.end, 0, VertexCount()) &&
               within(lineDef.firstSideDef, NoObject, SideDefCount()) &&
               within(lineDef.secondSideDef, NoObject, SideDefCount());
    };
    const auto validSideDef = [&](const SideDef& sideDef) { return within(sideDef.sector, NoObject, SectorCount()); };
    return std::ranges::all_of(LevelLineDefs, validLineDef) && std::ranges::all_of(LevelSideDefs, validSideDef);
}

bool LevelMemory::Matches() const
{
    return !LevelDiffersFromRecord(Record) && LevelBounds() == Bounds;
}

void LevelMemory::Restore() const
{
    // The swap leaves the current level in the record it is given, so working on a copy keeps
    // Record good for another call.
    UndoRecord copy = Record;
    SwapWithUndoRecord(copy);
}

BoxLog::BoxLog(std::function<Answer()> answer)
    : Redirect([this, answer = std::move(answer)](const MessageBox& box) {
          // The answer is fetched even when the box offers only Ok, so a function that gives a
          // sequence of answers advances with each box.
          Texts.push_back(box.text);
          const Answer given = answer();
          return box.buttons == BoxButtons::Ok ? Answer::Ok : given;
      })
{
}

} // namespace test
} // namespace varlow
