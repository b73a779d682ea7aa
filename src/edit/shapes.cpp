#include "edit/shapes.h"

#include "edit/hit_test.h"
#include "edit/level_limits.h"
#include "edit/object_store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace varlow {

namespace {

constexpr int MinShapeSize = 8;
constexpr int MinSideCount = 3;

// Two different approximations of a full turn. Which grid points the corners of a polygon fall on depends on both.
constexpr double TurnForCosine = 6.28;
constexpr double TurnForSine = 6.2832;

// The walls of a shape whose corners, counter-clockwise, are the last Vertices of the level.
class Outline {
public:
    Outline(MapPoint centre, int cornerCount) : Around(FindSectorAt(centre)), Count(cornerCount) {}

    bool IsPillar() const { return Around != NoObject; }

    bool HasRoom() const
    {
        return HasRoomFor(ObjectKind::Vertices, Count) && HasRoomFor(ObjectKind::LineDefs, Count) &&
               HasRoomFor(ObjectKind::SideDefs, Count) && (IsPillar() || HasRoomFor(ObjectKind::Sectors, 1));
    }

    // Wall n lies between corner n and the next.
    void AddWalls(std::span<const int> order) const
    {
        const int sector = IsPillar() ? Around : AddSector();
        const int firstCorner = VertexCount() - Count;
        for (const int wall : order) {
            const int corner = firstCorner + wall;
            const int next = firstCorner + (wall + 1) % Count;
            const int lineDef = IsPillar() ? AddLineDef(corner, next) : AddLineDef(next, corner);
            const int sideDef = AddSideDef();
            LevelSideDefs[sideDef].sector = sector;
            LevelLineDefs[lineDef].firstSideDef = sideDef;
        }
    }

private:
    int Around;
    int Count;
};

bool AddVertices(const std::vector<MapPoint>& points)
{
    if (!FitCoordinateRange(points))
        return false;
    for (const MapPoint point : points)
        AddVertex(point);
    return true;
}

// Counter-clockwise from the east.
bool AddVertexRing(MapPoint centre, int count, int radius)
{
    std::vector<MapPoint> points(count, centre);
    for (int index = 0; index < count; ++index) {
        points[index].x += static_cast<int>(std::cos(index * TurnForCosine / count) * radius);
        points[index].y += static_cast<int>(std::sin(index * TurnForSine / count) * radius);
    }
    return AddVertices(points);
}

} // namespace

void InsertRectangle(MapPoint centre, int width, int height)
{
    width = std::max(width, MinShapeSize);
    height = std::max(height, MinShapeSize);
    const MapPoint low = centre - MapPoint{width / 2, height / 2};
    const MapPoint high = low + MapPoint{width, height};

    const Outline outline(centre, 4);
    if (outline.HasRoom() && AddVertices({low, {high.x, low.y}, high, {low.x, high.y}}))
        outline.AddWalls(outline.IsPillar() ? std::array{0, 1, 2, 3} : std::array{2, 1, 0, 3});
}

void InsertPolygon(MapPoint centre, int sideCount, int radius)
{
    std::vector<int> walls(std::max(sideCount, MinSideCount));
    std::iota(walls.begin(), walls.end(), 0);
    const int count = static_cast<int>(walls.size());

    const Outline outline(centre, count);
    if (outline.HasRoom() && AddVertexRing(centre, count, std::max(radius, MinShapeSize)))
        outline.AddWalls(walls);
}

} // namespace varlow
