// A list of segs sorted into a pyramid of ever finer grids, so that all the segs of a cell that lies on one side of a
// line can be counted at once.
//
// Cell 0 is the whole grid, cells 1 to 4 are its quarters, 5 to 20 are theirs, and so on, until the finest cells hold
// only a few segs each. A seg belongs to the one finest cell in which its middle lies, and to that cell's ancestors, so
// the cells of one depth count every seg exactly once.
#pragma once

#include "build/seg.h"

#include <span>
#include <vector>

namespace varlow {

class SegGrid {
public:
    static constexpr int SubcellCount = 4;
    static constexpr int WholeGrid = 0;
    static constexpr int MaxDivisions = 6;
    static constexpr int MaxCellCount = (4 << 2 * MaxDivisions) / 3; // 1 + 4 + 16 + ...

    struct Cell {
        MapBox box = MapBox::Empty(); // around the whole of its segs, which may reach into other cells
        int segCount = 0;
        int firstSeg = 0; // in the finest cells only
    };

    // Replaces what the grid held, and keeps the memory.
    void Fill(std::span<const Seg> segs);

    // How often the whole grid is divided to reach its finest cells.
    int Depth() const { return Divisions; }
    const Cell& operator[](int cell) const { return Cells[cell]; }
    // The other subcells follow it.
    static int FirstSubcell(int cell) { return SubcellCount * cell + 1; }
    // Of one of the finest cells.
    std::span<const Seg> SegsIn(int cell) const
    {
        return std::span(Segs).subspan(Cells[cell].firstSeg, Cells[cell].segCount);
    }

private:
    int Divisions = 0;
    std::vector<Cell> Cells;
    std::vector<Seg> Segs;      // in the order of their cells
    std::vector<int> CellOfSeg; // needed only while filling
};

} // namespace varlow
