/*
 * Holds the one level in memory, with its change flags and bounds, as globals. The bounds do not
 * follow the tables by themselves: WidenLevelBounds can only extend them, and RecomputeLevelBounds
 * starts afresh from the Vertices.
 */
#include "core/level.h"

#include <algorithm>

namespace varlow {

namespace {

constexpr int FarthestCoordinate = 32767;

} // namespace

Block<Thing> LevelThings;
Block<LineDef> LevelLineDefs;
Block<SideDef> LevelSideDefs;
Block<Vertex> LevelVertices;
Block<Sector> LevelSectors;

bool LevelChanged = false;
bool LevelGeometryChanged = false;
bool StoredMapFitsLevel = false;

int LevelMinX = FarthestCoordinate;
int LevelMaxX = -FarthestCoordinate;
int LevelMinY = FarthestCoordinate;
int LevelMaxY = -FarthestCoordinate;

void WidenLevelBounds(int x, int y)
{
    LevelMinX = std::min(LevelMinX, x);
    LevelMaxX = std::max(LevelMaxX, x);
    LevelMinY = std::min(LevelMinY, y);
    LevelMaxY = std::max(LevelMaxY, y);
}

void RecomputeLevelBounds()
{
    LevelMinX = LevelMinY = FarthestCoordinate;
    LevelMaxX = LevelMaxY = -FarthestCoordinate;
    for (const Vertex& vertex : LevelVertices)
        WidenLevelBounds(vertex.x, vertex.y);
}

// Leaves the bounds and the flags alone; CloseLevel, for one, resets them after this call.
void FreeLevelObjects()
{
    LevelThings.Clear();
    LevelVertices.Clear();
    LevelLineDefs.Clear();
    LevelSideDefs.Clear();
    LevelSectors.Clear();
}

} // namespace varlow
