/*
 * Files an object under each strip between its two ends. Lookups return whole strips, so a caller
 * must still test the exact place.
 */
#include "edit/strips.h"

#include <algorithm>
#include <cstdint>

namespace varlow {

void Strips::Add(int object, int from, int to)
{
    const int last = StripOf(std::max(from, to));
    for (int strip = StripOf(std::min(from, to)); strip <= last; ++strip)
        Lists[strip].push_back(object);
}

std::span<const int> Strips::At(int coordinate) const
{
    return Lists[StripOf(coordinate)];
}

std::vector<int> Strips::Within(int low, int high) const
{
    std::vector<int> objects;
    for (int strip = StripOf(low); strip <= StripOf(high); ++strip)
        objects.insert(objects.end(), Lists[strip].begin(), Lists[strip].end());
    return objects;
}

int Strips::StripOf(int coordinate)
{
    // Coordinate 100 falls in strip 32868 / 64 = 513; one outside the 16-bit range goes to the
    // first or last strip.
    return std::clamp((coordinate - INT16_MIN) / StripWidth, 0, StripCount - 1);
}

} // namespace varlow
