/*
 * Moves, rotates and scales objects by moving only the points that place them: the Things
 * themselves, or the Vertices that belong to the other kinds. An operation copies the positions,
 * works on the copies, and stores them only if the whole set fits the coordinate range. A drag
 * starts with BeginTranslation, whose snapped point TranslateObjects then carries along from call
 * to call.
 */
#include "edit/transforms.h"

#include "edit/level_limits.h"
#include "edit/object_store.h"
#include "edit/related_objects.h"

#include <vector>

namespace varlow {

namespace {

// Where the grabbed point of the drag is now.
MapPoint MoveRef;

// The Things or the Vertices that carry a selection's place on the map. Their new positions can be worked out and
// checked before the level is touched.
class MovingPoints {
public:
    MovingPoints(ObjectKind kind, const Selection& selection)
        : AreThings(kind == ObjectKind::Things), Numbers(AreThings ? selection : VerticesOfObjects(kind, selection))
    {
        Positions.reserve(Numbers.Size());
        for (const int number : Numbers)
            Positions.push_back(AreThings ? PositionOf(LevelThings[number]) : PositionOf(LevelVertices[number]));
    }

    void Store() const
    {
        if (AreThings)
            StoreIn(LevelThings);
        else
            StoreIn(LevelVertices);
    }

    std::vector<MapPoint> Positions;

private:
    template <class Record>
    void StoreIn(Block<Record>& table) const
    {
        for (int index = 0; index < Numbers.Size(); ++index) {
            table[Numbers[index]].x = Positions[index].x;
            table[Numbers[index]].y = Positions[index].y;
        }
        LevelChanged = true;
        // Moving Things leaves this flag as it was; it is never cleared here.
        LevelGeometryChanged |= !AreThings;
    }

    bool AreThings;
    Selection Numbers;
};

} // namespace

void BeginTranslation(MapPoint from, int grid)
{
    MoveRef = SnapToGrid(from, grid);
}

bool TranslateObjects(ObjectKind kind, const Selection& selection, MapPoint to, int grid)
{
    // If the grabbed point was snapped to 64 and the pointer now snaps to 72, the step is 8,
    // whatever the objects' own coordinates are.
    const MapPoint step = SnapToGrid(to, grid) - MoveRef;
    if (step == MapPoint{})
        return false;

    MovingPoints points(kind, selection);
    if (points.Positions.empty())
        return false;
    for (MapPoint& position : points.Positions) {
        position = position + step;
        if (!CoordinateRange.Contains(position))
            return false;
    }
    points.Store();
    // Only a stored move advances the reference, so after a refused one the next step is still
    // measured from where the objects really are.
    MoveRef = MoveRef + step;
    return true;
}

void TransformObjects(ObjectKind kind, const Selection& selection, double angle, double scale)
{
    MovingPoints points(kind, selection);
    if (points.Positions.empty())
        return;

    MeanPoint mean;
    for (const MapPoint position : points.Positions)
        mean.Add(position);
    const MapPoint centre = mean.Value();
    const int grid = kind == ObjectKind::Things ? 0 : VertexGrid;
    for (MapPoint& position : points.Positions)
        position = SnapToGrid(centre + RotateScaleOffset(position - centre, angle, scale), grid);

    if (FitCoordinateRange(points.Positions))
        points.Store();
}

} // namespace varlow
