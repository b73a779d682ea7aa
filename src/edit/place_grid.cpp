#include "edit/place_grid.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace varlow {
namespace {

// Below this a cell would hardly ever hold anything: the editor puts new Vertices 8 units apart.
constexpr int SmallestShift = 4;

int CellsAlong(int low, int high, int shift)
{
    return ((high - low) >> shift) + 1;
}

} // namespace

void PlaceGrid::Add(int number, MapPoint from, MapPoint to)
{
    Segments.push_back({number, from, to});
}

void PlaceGrid::Build()
{
    for (const Segment& segment : Segments) {
        Bounds.Widen(segment.from);
        Bounds.Widen(segment.to);
    }
    if (Segments.empty())
        return;

    // About one cell for each segment, so that a cell holds a few at the most wherever the level is dense.
    const auto cellCount = [&](int shift) {
        return std::int64_t{CellsAlong(Bounds.minX, Bounds.maxX, shift)} * CellsAlong(Bounds.minY, Bounds.maxY, shift);
    };
    Shift = SmallestShift;
    while (cellCount(Shift) > std::ssize(Segments))
        ++Shift;
    Columns = CellsAlong(Bounds.minX, Bounds.maxX, Shift);
    Rows = CellsAlong(Bounds.minY, Bounds.maxY, Shift);

    std::vector<Entry> entries;
    entries.reserve(Segments.size());
    for (const Segment& segment : Segments)
        ListInCells(segment, entries);
    Segments = {};

    CellStarts.assign(static_cast<std::size_t>(Columns) * Rows + 1, 0);
    for (const Entry& entry : entries)
        ++CellStarts[entry.cell + 1];
    std::partial_sum(CellStarts.begin(), CellStarts.end(), CellStarts.begin());
    std::vector<int> next(CellStarts.begin(), CellStarts.end() - 1);
    Numbers.resize(entries.size());
    for (const Entry& entry : entries)
        Numbers[next[entry.cell]++] = entry.number;
}

std::vector<int> PlaceGrid::Within(const MapBox& box) const
{
    std::vector<int> numbers;
    if (Numbers.empty() || !box.Overlaps(Bounds))
        return numbers;
    const int firstColumn = ColumnOf(std::max(box.minX, Bounds.minX));
    const int lastColumn = ColumnOf(std::min(box.maxX, Bounds.maxX));
    const int lastRow = RowOf(std::min(box.maxY, Bounds.maxY));
    // The cells of a row are listed one after the other.
    for (int row = RowOf(std::max(box.minY, Bounds.minY)); row <= lastRow; ++row)
        numbers.insert(numbers.end(), Numbers.begin() + CellStarts[row * Columns + firstColumn],
                       Numbers.begin() + CellStarts[row * Columns + lastColumn + 1]);
    return numbers;
}

int PlaceGrid::ColumnOf(int x) const
{
    return (x - Bounds.minX) >> Shift;
}

int PlaceGrid::RowOf(int y) const
{
    return (y - Bounds.minY) >> Shift;
}

void PlaceGrid::ListInCells(const Segment& segment, std::vector<Entry>& entries) const
{
    MapPoint low = segment.from;
    MapPoint high = segment.to;
    if (low.y > high.y)
        std::swap(low, high);
    const int westmost = std::min(low.x, high.x);
    const int eastmost = std::max(low.x, high.x);
    // Rounded towards zero, so never a whole unit off.
    const auto xAt = [&](int y) {
        return low.x + static_cast<int>(std::int64_t{y - low.y} * (high.x - low.x) / (high.y - low.y));
    };

    const int lastRow = RowOf(high.y);
    for (int row = RowOf(low.y); row <= lastRow; ++row) {
        int west = westmost;
        int east = eastmost;
        if (low.y != high.y) {
            // The part of the segment from the bottom edge of the row to the bottom edge of the next, edges included.
            const int one = xAt(std::max(low.y, Bounds.minY + (row << Shift)));
            const int other = xAt(std::min(high.y, Bounds.minY + ((row + 1) << Shift)));
            west = std::max(west, std::min(one, other) - 1);
            east = std::min(east, std::max(one, other) + 1);
        }
        for (int column = ColumnOf(west); column <= ColumnOf(east); ++column)
            entries.push_back({row * Columns + column, segment.number});
    }
}

} // namespace varlow
