// An index that spares a search most of the level: one axis of the map is cut into strips, and each strip lists the
// objects that reach into it.
#pragma once

#include <span>
#include <vector>

namespace varlow {

class Strips {
public:
    // The object reaches from one coordinate to the other.
    void Add(int object, int from, int to);

    // Every object that reaches the coordinate, and some that come close, in the order in which they were added.
    std::span<const int> At(int coordinate) const;
    // The same for a range of coordinates. An object may be listed more than once.
    std::vector<int> Within(int low, int high) const;

private:
    static constexpr int StripWidth = 64;
    static constexpr int StripCount = 65536 / StripWidth;
    static int StripOf(int coordinate);

    std::vector<std::vector<int>> Lists{StripCount};
};

} // namespace varlow
