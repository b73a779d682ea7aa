#include "build/seg_grid.h"

#include <algorithm>
#include <array>

namespace varlow {
namespace {

constexpr int MostSegsPerCell = 16;
// The finest cells that can be told apart: 4096 to an axis.
constexpr int AxisBits = 12;
constexpr int IndexBits = 32;
// Fewer are sorted faster by comparing them.
constexpr std::size_t FewSegs = 512;

// The bits of a column's number, moved to every second place. With those of the row in between they make a code by
// which the segs of every cell, at any depth, are consecutive.
constexpr auto SpreadBits = [] {
    std::array<std::uint32_t, 1 << AxisBits> spread{};
    for (std::size_t column = 1; column < spread.size(); ++column)
        spread[column] = spread[column / 2] * 4 + static_cast<std::uint32_t>(column % 2);
    return spread;
}();

// Cuts a range of coordinates into equal parts, by a multiplication in fixed point.
class GridAxis {
public:
    GridAxis(int min, int max) : Min(min), Scale((std::int64_t{1} << (AxisBits + FractionBits)) / (max - min + 1)) {}
    int Of(int coordinate) const { return static_cast<int>(((coordinate - Min) * Scale) >> FractionBits); }

private:
    static constexpr int FractionBits = 18;
    int Min;
    std::int64_t Scale;
};

std::uint64_t Code(std::uint64_t sorted)
{
    return sorted >> IndexBits;
}

// By their codes, a byte at a time from the lowest.
void RadixSort(std::vector<std::uint64_t>& items, std::vector<std::uint64_t>& room)
{
    room.resize(items.size());
    for (int shift = IndexBits; shift < IndexBits + 2 * AxisBits; shift += 8) {
        std::array<std::size_t, 257> starts{};
        for (const std::uint64_t item : items)
            ++starts[(item >> shift & 0xFF) + 1];
        for (std::size_t digit = 1; digit < starts.size(); ++digit)
            starts[digit] += starts[digit - 1];
        for (const std::uint64_t item : items)
            room[starts[item >> shift & 0xFF]++] = item;
        items.swap(room);
    }
}

} // namespace

void SegGrid::Fill(std::span<const Seg> segs)
{
    const int segCount = static_cast<int>(segs.size());
    const MapBox bounds = ComputeSegBoundingBox(segs);
    Cells.assign(1, Cell{.box = bounds, .segCount = segCount});
    if (segCount <= MostSegsPerCell) {
        Segs.assign(segs.begin(), segs.end());
        return;
    }

    const GridAxis columns(bounds.minX, bounds.maxX);
    const GridAxis rows(bounds.minY, bounds.maxY);
    Codes.resize(segCount);
    for (int i = 0; i < segCount; ++i) {
        const Seg& seg = segs[i];
        const std::uint64_t code =
            SpreadBits[columns.Of((seg.from.x + seg.to.x) / 2)] | SpreadBits[rows.Of((seg.from.y + seg.to.y) / 2)] << 1;
        Codes[i] = code << IndexBits | static_cast<std::uint32_t>(i);
    }
    if (Codes.size() < FewSegs)
        std::ranges::sort(Codes);
    else
        RadixSort(Codes, Sorted);

    Segs.resize(segCount);
    for (int i = 0; i < segCount; ++i)
        Segs[i] = segs[static_cast<std::uint32_t>(Codes[i])];
    Divide(WholeGrid, 0, segCount, 2 * AxisBits);
}

void SegGrid::Divide(int cell, int begin, int end, int bit)
{
    Cells[cell].firstSeg = begin;
    Cells[cell].segCount = end - begin;
    // A quarter that would hold all the segs is left out.
    while (bit > 0 && (Code(Codes[begin]) ^ Code(Codes[end - 1])) >> (bit - 2) == 0)
        bit -= 2;
    if (end - begin <= MostSegsPerCell || bit == 0) {
        Cells[cell].box = ComputeSegBoundingBox(SegsIn(cell));
        return;
    }

    bit -= 2;
    std::array<int, 5> bounds{begin};
    int subcells = 0;
    for (auto from = Codes.begin() + begin; from != Codes.begin() + end;) {
        const std::uint64_t quarter = Code(*from) >> bit & 3;
        from = std::partition_point(from, Codes.begin() + end,
                                    [&](std::uint64_t code) { return (Code(code) >> bit & 3) == quarter; });
        bounds[++subcells] = static_cast<int>(from - Codes.begin());
    }
    const int first = CellCount();
    Cells[cell].firstSubcell = first;
    Cells[cell].subcellCount = subcells;
    Cells.resize(first + subcells);
    MapBox box = MapBox::Empty();
    for (int subcell = 0; subcell < subcells; ++subcell) {
        Divide(first + subcell, bounds[subcell], bounds[subcell + 1], bit);
        box.Widen(Cells[first + subcell].box);
    }
    Cells[cell].box = box;
}

} // namespace varlow
