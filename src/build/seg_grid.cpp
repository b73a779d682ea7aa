#include "build/seg_grid.h"

#include <array>

namespace varlow {
namespace {

constexpr int MostSegsPerCell = 8; // on average

// The bits of a column's number, moved to every second place. With those of the row in between they number the cells
// so that the subcells of every coarser cell are consecutive.
constexpr auto SpreadBits = [] {
    std::array<int, 1 << SegGrid::MaxDivisions> spread{};
    for (std::size_t column = 1; column < spread.size(); ++column)
        spread[column] = spread[column / 2] * 4 + static_cast<int>(column % 2);
    return spread;
}();

// Cuts a range of coordinates into equal parts, by a multiplication in fixed point.
class GridAxis {
public:
    GridAxis(int min, int max, int count) : Min(min), Scale((count << FractionBits) / (max - min + 1)) {}
    int Of(int coordinate) const { return ((coordinate - Min) * Scale) >> FractionBits; }

private:
    static constexpr int FractionBits = 24;
    int Min;
    int Scale;
};

} // namespace

void SegGrid::Fill(std::span<const Seg> segs)
{
    const int segCount = static_cast<int>(segs.size());
    int firstFinest = WholeGrid;
    for (Divisions = 0; Divisions < MaxDivisions && segCount > (MostSegsPerCell << 2 * Divisions); ++Divisions)
        firstFinest = FirstSubcell(firstFinest);
    Cells.assign(FirstSubcell(firstFinest), Cell{});
    Segs.resize(segCount);
    CellOfSeg.resize(segCount);

    const MapBox bounds = ComputeSegBoundingBox(segs);
    const GridAxis columns(bounds.minX, bounds.maxX, 1 << Divisions);
    const GridAxis rows(bounds.minY, bounds.maxY, 1 << Divisions);
    for (int i = 0; i < segCount; ++i) {
        const Seg& seg = segs[i];
        CellOfSeg[i] = firstFinest + SpreadBits[columns.Of((seg.from.x + seg.to.x) / 2)] +
                       2 * SpreadBits[rows.Of((seg.from.y + seg.to.y) / 2)];
        Cell& cell = Cells[CellOfSeg[i]];
        ++cell.segCount;
        cell.box.Widen(seg.from);
        cell.box.Widen(seg.to);
    }

    // Each cell's part of Segs is filled from its end.
    int end = 0;
    for (Cell& cell : std::span(Cells).subspan(firstFinest))
        cell.firstSeg = end += cell.segCount;
    for (int i = 0; i < segCount; ++i)
        Segs[--Cells[CellOfSeg[i]].firstSeg] = segs[i];

    for (int cell = firstFinest - 1; cell >= WholeGrid; --cell) {
        for (const Cell& subcell : std::span(Cells).subspan(FirstSubcell(cell), SubcellCount)) {
            Cells[cell].box.Widen(subcell.box);
            Cells[cell].segCount += subcell.segCount;
        }
    }
}

} // namespace varlow
