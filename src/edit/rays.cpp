/*
 * Orders crossings without division, by cross-multiplying distances and divisors, which holds only
 * while the divisors are positive.
 */
#include "edit/rays.h"

namespace varlow {

int AxisRay::Line() const
{
    // The shift rounds down: a doubled -3 gives -2, where dividing would give -1.
    return (Vertical ? Origin.x : Origin.y) >> 1;
}

bool AxisRay::Crossing::IsNearerThan(const Crossing& other) const
{
    const std::int64_t here = distance * other.divisor;
    const std::int64_t there = other.distance * divisor;
    if (here != there)
        return here < there;
    return lean * other.divisor < other.lean * divisor;
}

} // namespace varlow
