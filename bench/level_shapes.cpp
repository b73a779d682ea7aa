/*
 * Draws levels in memory and writes each as a WAD whose geometry is filled in and whose node lumps
 * are empty, so that the builder has to make them. A draw function gets a fresh LevelSketch and
 * adds Sectors and Vertices, whose indices it then passes to the lines that use them. Positions
 * may be fractional until a Vertex or Thing is stored, where they are rounded and checked against
 * the map's range. The object counts are checked later, when the finished sketch is written.
 */
#include "level_shapes.h"

#include "core/bytes.h"
#include "core/level.h"
#include "core/level_records.h"

#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace varlow::bench {

// Draws a level with rounded coordinates. Every Vertex that it makes is used by a LineDef.
class LevelSketch {
public:
    struct Point {
        double x = 0;
        double y = 0;
        Point operator+(Point other) const { return {x + other.x, y + other.y}; }
        Point operator*(double factor) const { return {x * factor, y * factor}; }
    };

    int NewSector(int floor = 0)
    {
        Sector sector{.floorHeight = static_cast<std::int16_t>(floor), .ceilingHeight = 128, .light = 160};
        sector.floorTexture = Name8("FLOOR4_8");
        sector.ceilingTexture = Name8("CEIL3_5");
        Sectors.push_back(sector);
        return static_cast<int>(Sectors.size()) - 1;
    }

    int NewVertex(Point point)
    {
        Vertices.push_back({Coordinate(point.x), Coordinate(point.y)});
        return static_cast<int>(Vertices.size()) - 1;
    }

    // With `sector` on its right, seen from `from`.
    void Wall(int from, int to, int sector)
    {
        Lines.push_back(
            {.start = Number(from), .end = Number(to), .flags = 1, .firstSideDef = NewSideDef(sector, true)});
    }

    // Unlike a wall, an opening takes two SideDefs, one for each Sector that it joins, so a grid
    // of shared sides uses up SideDefs about twice as fast as LineDefs.
    void Opening(int from, int to, int right, int left)
    {
        Lines.push_back({.start = Number(from),
                         .end = Number(to),
                         .flags = 4,
                         .firstSideDef = NewSideDef(right, false),
                         .secondSideDef = NewSideDef(left, false)});
    }

    // A closed loop of walls. Clockwise it encloses a room, anticlockwise a pillar.
    void Loop(std::span<const Point> points, int sector)
    {
        // Taken before the points are added, so it is the index of the loop's first Vertex. The
        // remainder below closes the loop: four points from index 10 give the walls 10-11, 11-12,
        // 12-13 and 13-10.
        const int first = static_cast<int>(Vertices.size());
        for (const Point point : points)
            NewVertex(point);
        const int count = static_cast<int>(points.size());
        for (int i = 0; i < count; ++i)
            Wall(first + i, first + (i + 1) % count, sector);
    }

    void PlayerStart(Point point) { Things.push_back({Coordinate(point.x), Coordinate(point.y), 90, 1, 7}); }

    int LineDefCount() const { return static_cast<int>(Lines.size()); }

    void Write(const std::filesystem::path& path) const
    {
        // Number has by now narrowed the indices to 16 bits without a check, so a shape that is
        // too large has to be stopped here, before the file is opened.
        if (Lines.size() > MaxObjectCount || Vertices.size() > MaxObjectCount || SideDefs.size() > MaxObjectCount)
            throw std::length_error("The shape has too many objects.");

        // The order is part of the format: a level's lumps are found by their place after the
        // marker, E1M1, which is itself empty. The lumps that a node builder makes are present but
        // have no data.
        const std::array<std::pair<std::string_view, ByteWriter>, 11> lumps{{
            {"E1M1", {}},
            {"THINGS", Records(Things)},
            {"LINEDEFS", Records(Lines)},
            {"SIDEDEFS", Records(SideDefs)},
            {"VERTEXES", Records(Vertices)},
            {"SEGS", {}},
            {"SSECTORS", {}},
            {"NODES", {}},
            {"SECTORS", Records(Sectors)},
            {"REJECT", {}},
            {"BLOCKMAP", {}},
        }};
        // Four bytes of type, four for the number of lumps and four for the position of the
        // directory.
        constexpr int HeaderSize = 12;
        ByteWriter wad;
        ByteWriter directory;
        // Runs along the file as the lumps will lie in it. An empty lump does not move it, so E1M1
        // and THINGS both start at 12, and with one Thing of 10 bytes LINEDEFS starts at 22. After
        // the loop it is the position of the directory, which follows the last lump.
        int offset = HeaderSize;
        for (const auto& [name, lump] : lumps) {
            directory.Int32(offset);
            directory.Int32(lump.Size());
            directory.Name(Name8(name));
            offset += lump.Size();
        }
        constexpr std::uint8_t MainWadType[] = {'I', 'W', 'A', 'D'};
        wad.Append(MainWadType);
        wad.Int32(static_cast<int>(lumps.size()));
        wad.Int32(offset);
        // Must go through the lumps in the same order as the loop above, or the offsets in the
        // directory would point at the wrong data.
        for (const auto& lump : lumps)
            wad.Append(lump.second.Data());
        wad.Append(directory.Data());

        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(wad.Data().data()), wad.Size());
        // A file that could not be opened also ends up here, since the stream stays in its failed
        // state through the write.
        if (!file.flush())
            throw std::runtime_error("Could not write " + path.string());
    }

private:
    static std::int16_t Coordinate(double value)
    {
        // Compared while still a long, because the cast would turn 40000 into a valid but wrong
        // coordinate. Halves are rounded away from zero: 0.5 becomes 1 and -0.5 becomes -1.
        const long rounded = std::lround(value);
        if (rounded < INT16_MIN || rounded > INT16_MAX)
            throw std::out_of_range("A shape reaches beyond the map.");
        return static_cast<std::int16_t>(rounded);
    }

    // Keeps the low 16 bits, which is what the record stores. An index above 32767 turns negative,
    // as 40000 becomes -25536.
    static std::int16_t Number(int object) { return static_cast<std::int16_t>(object); }

    std::int16_t NewSideDef(int sector, bool wall)
    {
        SideDef side{.sector = Number(sector)};
        side.upperTexture = side.lowerTexture = side.normalTexture = Name8(NoTexture);
        if (wall)
            side.normalTexture = Name8("STARTAN3");
        SideDefs.push_back(side);
        return Number(static_cast<int>(SideDefs.size()) - 1);
    }

    template <class Record>
    static ByteWriter Records(const std::vector<Record>& records)
    {
        ByteWriter lump;
        for (const Record& record : records)
            WriteRecord(lump, record);
        return lump;
    }

    std::vector<Thing> Things;
    std::vector<LineDef> Lines;
    std::vector<SideDef> SideDefs;
    std::vector<Vertex> Vertices;
    std::vector<Sector> Sectors;
};

namespace {

using Point = LevelSketch::Point;

// Separate rooms of eight sides, each side in two pieces, in rows and columns.
void DrawRooms(LevelSketch& sketch)
{
    // 45 x 45 rooms of 16 walls make 32,400 LineDefs.
    constexpr int Rooms = 45;
    constexpr double Pitch = 128;
    // Clockwise, as Loop needs for a room. They span 96 units of the pitch of 128, which leaves 32
    // between neighbouring rooms.
    constexpr Point Corners[] = {{24, 96}, {72, 96}, {96, 72}, {96, 24}, {72, 0}, {24, 0}, {0, 24}, {0, 72}};
    const Point origin{-Rooms * Pitch / 2, -Rooms * Pitch / 2};
    for (int row = 0; row < Rooms; ++row) {
        for (int column = 0; column < Rooms; ++column) {
            const Point corner = origin + Point{Pitch * column, Pitch * row};
            std::vector<Point> points;
            for (std::size_t i = 0; i < std::size(Corners); ++i) {
                const Point next = Corners[(i + 1) % std::size(Corners)];
                points.push_back(corner + Corners[i]);
                // The middle of the side: (24, 96) and (72, 96) give (48, 96).
                points.push_back(corner + (Corners[i] + next) * 0.5);
            }
            sketch.Loop(points, sketch.NewSector(8 * ((row + column) % 4)));
        }
    }
    sketch.PlayerStart(origin + Point{48, 48});
}

// Square Sectors of 128 units that share their sides, with the floors in a chequer pattern.
void DrawGrid(LevelSketch& sketch)
{
    // 89 x 89 cells need 2 x 89 x 90 = 16,020 LineDefs. All but the 356 at the border have two
    // SideDefs, which makes 31,684 of those.
    constexpr int Cells = 89;
    constexpr double Size = 128;
    constexpr double Corner = -Cells * Size / 2;
    std::vector<int> vertices;
    for (int x = 0; x <= Cells; ++x) {
        for (int y = 0; y <= Cells; ++y)
            vertices.push_back(sketch.NewVertex({Corner + Size * x, Corner + Size * y}));
    }
    std::vector<int> sectors;
    for (int x = 0; x < Cells; ++x) {
        for (int y = 0; y < Cells; ++y)
            sectors.push_back(sketch.NewSector(16 * ((x + y) % 2)));
    }
    // Both lookups rely on y having run fastest when the lists were filled. Vertex (2, 3) is at 2
    // x 90 + 3 = 183.
    const auto vertex = [&](int x, int y) { return vertices[x * (Cells + 1) + y]; };
    const auto sector = [&](int x, int y) {
        return x < 0 || y < 0 || x >= Cells || y >= Cells ? NoObject : sectors[x * Cells + y];
    };
    // A line's first side is on its right, so the edges of the grid point the way that keeps the Sector there.
    const auto line = [&](int from, int to, int right, int left) {
        if (right == NoObject)
            sketch.Wall(to, from, left);
        else if (left == NoObject)
            sketch.Wall(from, to, right);
        else
            sketch.Opening(from, to, right, left);
    };
    for (int x = 0; x <= Cells; ++x) {
        for (int y = 0; y <= Cells; ++y) {
            // Each Vertex draws the line to its east and the one to its north, so no side is drawn
            // twice. Heading east, the cell below is on the right; heading north, the cell to the
            // east is.
            if (x < Cells)
                line(vertex(x, y), vertex(x + 1, y), sector(x, y - 1), sector(x, y));
            if (y < Cells)
                line(vertex(x, y), vertex(x, y + 1), sector(x, y), sector(x - 1, y));
        }
    }
    sketch.PlayerStart({Corner + Size / 2, Corner + Size / 2});
}

// One hall with square pillars in rows and columns.
void DrawPillars(LevelSketch& sketch)
{
    // 89 x 90 pillars of 4 walls and the 4 walls of the hall make 32,044 LineDefs.
    constexpr int Columns = 89;
    constexpr int Rows = 90;
    constexpr double Spacing = 96;
    const Point corner{-Columns * Spacing / 2, -Rows * Spacing / 2};
    const int hall = sketch.NewSector();
    // The extra 64 leaves the same gap behind the last pillar as before the first: the last column
    // ends at 64 + 96 x 88 + 32 = 8544, and the wall stands at 8608.
    const Point far = corner + Point{Columns * Spacing + 64, Rows * Spacing + 64};
    const Point walls[] = {corner, {corner.x, far.y}, far, {far.x, corner.y}};
    sketch.Loop(walls, hall);
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            const Point at = corner + Point{64 + Spacing * column, 64 + Spacing * row};
            // Anticlockwise, against the clockwise walls of the hall, so that the hall is on the
            // right of both.
            const Point pillar[] = {at, at + Point{32, 0}, at + Point{32, 32}, at + Point{0, 32}};
            sketch.Loop(pillar, hall);
        }
    }
    sketch.PlayerStart(corner + Point{32, 32});
}

// Rounded to whole units, so many a wall bends the wrong way.
void DrawCircle(LevelSketch& sketch)
{
    constexpr int Walls = 30000;
    constexpr double Radius = 6000;
    std::vector<Point> points;
    for (int wall = 0; wall < Walls; ++wall) {
        // Negative, so that the points run clockwise and the room is inside.
        const double angle = -2 * std::numbers::pi * wall / Walls;
        const Point point{std::round(Radius * std::cos(angle)), std::round(Radius * std::sin(angle))};
        // The points are about 1.26 units apart before rounding, so two in a row can fall on the
        // same spot and would make a wall without length. The closing wall needs no such test: it
        // runs from (6000, 1) to (6000, 0).
        if (points.empty() || point.x != points.back().x || point.y != points.back().y)
            points.push_back(point);
    }
    sketch.Loop(points, sketch.NewSector());
    sketch.PlayerStart({0, 0});
}

// A long hall whose south wall is a row of steep teeth.
void DrawSawTooth(LevelSketch& sketch)
{
    constexpr int Teeth = 8000;
    constexpr double Width = 64000;
    constexpr double Depth = 1000;
    std::vector<Point> points;
    // The north wall is in pieces, so that none is too long to be a partition.
    for (int piece = 0; piece <= 8; ++piece)
        points.push_back({-Width / 2 + Width / 8 * piece, Depth});
    // The points step west by 64000 / 16000 = 4 units and alternate between 0 and -16. The last
    // one is at x = -31996, so the corner at -32000 is added after the loop.
    for (int tooth = 0; tooth < 2 * Teeth; ++tooth)
        points.push_back({Width / 2 - Width / (2 * Teeth) * tooth, tooth % 2 == 0 ? 0.0 : -16.0});
    points.push_back({-Width / 2, 0});
    sketch.Loop(points, sketch.NewSector());
    sketch.PlayerStart({0, Depth / 2});
}

// Parallel corridors, each closed at both ends, whose walls are rows of equal steps.
void DrawCorridors(LevelSketch& sketch, int count, int steps, Point step, Point width, Point spacing)
{
    // Centres the whole set on the map's origin. Dividing by 2.0 keeps the half of an odd count,
    // such as that of the single corridor.
    const Point origin = step * (-steps / 2.0) + spacing * (-count / 2.0);
    for (int corridor = 0; corridor < count; ++corridor) {
        const Point start = origin + spacing * corridor;
        std::vector<Point> points;
        // Out along one side and back along the other. The jump between the two loops makes one
        // end wall, and Loop's closing wall makes the other, so a corridor has 2 x (steps + 1)
        // walls. For the room to be inside, `width` must point to the left of `step`.
        for (int k = 0; k <= steps; ++k)
            points.push_back(start + width + step * k);
        for (int k = steps; k >= 0; --k)
            points.push_back(start + step * k);
        sketch.Loop(points, sketch.NewSector());
    }
    sketch.PlayerStart(origin + step + width * 0.5);
}

void DrawCorridorsAt0(LevelSketch& sketch)
{
    DrawCorridors(sketch, 60, 270, {36, 0}, {0, 96}, {0, 160});
}

// The walls cannot be straight at this angle: each step is rounded on its own.
void DrawCorridorsAt30(LevelSketch& sketch)
{
    const double cos30 = std::sqrt(3.0) / 2;
    DrawCorridors(sketch, 60, 270, Point{cos30, 0.5} * 24, Point{-0.5, cos30} * 80, Point{-0.5, cos30} * 128);
}

void DrawCorridorsAt45(LevelSketch& sketch)
{
    // All the points are whole numbers here, so the walls stay exactly straight, unlike those at
    // 30 degrees.
    DrawCorridors(sketch, 60, 270, {16, 16}, {-56, 56}, {-91, 91});
}

void DrawCorridorAt45(LevelSketch& sketch)
{
    DrawCorridors(sketch, 1, 12000, {1, 1}, {-64, 64}, {0, 0});
}

// A square room turned by 45 degrees, with walls of short steps.
void DrawDiamond(LevelSketch& sketch)
{
    constexpr int Steps = 6000;
    constexpr double Step = 1;
    const Point corners[] = {{0, Steps * Step}, {Steps * Step, 0}, {0, -Steps * Step}, {-Steps * Step, 0}};
    std::vector<Point> points;
    for (int side = 0; side < 4; ++side) {
        const Point from = corners[side];
        // Point has no subtraction, hence the factor of -1. The first side gives (6000, -6000) /
        // 6000 = (1, -1).
        const Point along = (corners[(side + 1) % 4] + from * -1) * (1.0 / Steps);
        // Stops short of the next corner, which the next side adds as its own first point.
        for (int k = 0; k < Steps; ++k)
            points.push_back(from + along * k);
    }
    sketch.Loop(points, sketch.NewSector());
    sketch.PlayerStart({0, 0});
}

// The names are more than labels: builder_race makes file names of them, so they must differ, and
// the editing benchmarks look up "pillars".
constexpr LevelShape Shapes[] = {
    {"rooms", DrawRooms},
    {"grid", DrawGrid},
    {"pillars", DrawPillars},
    {"circle", DrawCircle},
    {"saw-tooth wall", DrawSawTooth},
    {"60 corridors at 0 degrees", DrawCorridorsAt0},
    {"60 corridors at 30 degrees", DrawCorridorsAt30},
    {"60 corridors at 45 degrees", DrawCorridorsAt45},
    {"one corridor at 45 degrees", DrawCorridorAt45},
    {"diamond room", DrawDiamond},
};

} // namespace

std::span<const LevelShape> SyntheticShapes()
{
    return Shapes;
}

// Throws if the shape does not fit the format or the file cannot be written, so a returned count
// belongs to a file that was written.
int WriteShapeWad(const LevelShape& shape, const std::filesystem::path& path)
{
    LevelSketch sketch;
    shape.draw(sketch);
    sketch.Write(path);
    return sketch.LineDefCount();
}

} // namespace varlow::bench
