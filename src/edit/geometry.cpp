/*
 * Works out means, angles, lengths and turned offsets on the map and brings the results back to
 * whole units.
 */
#include "edit/geometry.h"

#include <cmath>

namespace varlow {

namespace {

// 65536 units make a full turn, and 65536 / (2 * pi) gives this factor.
constexpr double AngleUnitsPerRadian = 10430.37835;

// Not std::lround: a negative value comes out one higher, and the angles in saved SEGS depend on that.
int Rounded(double value)
{
    const double raised = value + 0.5;
    return static_cast<int>(raised);
}

} // namespace

void MeanPoint::Add(MapPoint point)
{
    SumX += point.x;
    SumY += point.y;
    ++Count;
}

MapPoint MeanPoint::Value() const
{
    // Half the count is added so that the division rounds: 1 and 2 give (3 + 1) / 2 = 2. At least
    // one point must have been added.
    return {static_cast<int>((SumX + Count / 2) / Count), static_cast<int>((SumY + Count / 2) / Count)};
}

int VectorAngle(int dx, int dy)
{
    // The cast wraps angles from half a turn on to negative ones: due west is 32768, which becomes
    // -32768.
    return static_cast<std::int16_t>(Rounded(std::atan2(dy, dx) * AngleUnitsPerRadian));
}

int VectorLength(int dx, int dy)
{
    return Rounded(std::hypot(dx, dy));
}

int LengthOf(const LineDef& lineDef)
{
    const MapPoint vector = EndOf(lineDef) - StartOf(lineDef);
    return VectorLength(vector.x, vector.y);
}

MapPoint RotateScaleOffset(MapPoint offset, double angle, double scale)
{
    const double radius = std::hypot(offset.x, offset.y) * scale;
    const double direction = std::atan2(offset.y, offset.x) + angle;
    return {Rounded(std::cos(direction) * radius), Rounded(std::sin(direction) * radius)};
}

} // namespace varlow
