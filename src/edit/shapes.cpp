#include "edit/shapes.h"

#include "edit/hit_test.h"
#include "edit/level_limits.h"
#include "edit/object_store.h"
#include "edit/prompts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>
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

// Counter-clockwise from the east, before the grid takes them.
std::vector<MapPoint> RingCorners(MapPoint centre, int count, int radius)
{
    std::vector<MapPoint> points(count, centre);
    for (int index = 0; index < count; ++index) {
        points[index].x += static_cast<int>(std::cos(index * TurnForCosine / count) * radius);
        points[index].y += static_cast<int>(std::sin(index * TurnForSine / count) * radius);
    }
    return points;
}

bool AddVertexRing(MapPoint centre, int count, int radius)
{
    return AddVertices(RingCorners(centre, count, radius));
}

bool CornersCoincide(MapPoint centre, int count, int radius)
{
    std::vector<MapPoint> corners = RingCorners(centre, count, radius);
    std::ranges::transform(corners, corners.begin(), SnappedToVertexGrid);
    std::ranges::sort(corners, {}, [](MapPoint point) { return std::pair{point.x, point.y}; });
    return std::ranges::adjacent_find(corners) != corners.end();
}

// Only the place of the centre within its cell of the grid matters to the snapping. A larger radius can fail again
// here and there, since the grid catches the corners unevenly.
int SmallestRadiusAnywhere(int count)
{
    const auto fitsEverywhere = [&](int radius) {
        for (int x = 0; x < VertexGrid; ++x)
            for (int y = 0; y < VertexGrid; ++y)
                if (CornersCoincide({x, y}, count, radius))
                    return false;
        return true;
    };
    int radius = MinShapeSize;
    while (!fitsEverywhere(radius))
        ++radius;
    return radius;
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

    radius = std::max(radius, MinShapeSize);
    if (CornersCoincide(centre, count, radius)) {
        Refuse("The corners of a polygon of %d sides and radius %d would fall on one another.\nThe smallest radius "
               "that works for %d sides, wherever the polygon is placed, is %d.",
               count, radius, count, SmallestRadiusAnywhere(count));
        return;
    }
    const Outline outline(centre, count);
    if (outline.HasRoom() && AddVertexRing(centre, count, radius))
        outline.AddWalls(walls);
}

} // namespace varlow
