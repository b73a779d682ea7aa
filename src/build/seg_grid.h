// A list of segs sorted into a tree of cells, so that all the segs of a cell that lies on one side of a line can be
// counted at once.
//
// Cell 0 is the bounding box of all segs. A cell that holds more than a few segs is cut into quarters, and only the
// quarters that hold any become its subcells, so the cells follow the segs: a long diagonal wall fills a thin chain of
// small cells, not a few large boxes. A seg belongs to the cell in which its middle lies, and to that cell's ancestors,
// so the subcells of a cell count each of its segs exactly once.
#pragma once

#include "build/seg.h"

#include <cstdint>
#include <span>
#include <vector>

namespace varlow {

class SegGrid {
public:
    static constexpr int WholeGrid = 0;

    struct Cell {
        MapBox box = MapBox::Empty(); // around the whole of its segs, which may reach into other cells
        int segCount = 0;
        int firstSeg = 0;
        int firstSubcell = 0; // the others follow it
        int subcellCount = 0; // none in a cell that is not divided
    };

    // Replaces what the grid held, and keeps the memory.
    void Fill(std::span<const Seg> segs);

    int CellCount() const { return static_cast<int>(Cells.size()); }
    const Cell& operator[](int cell) const { return Cells[cell]; }
    std::span<const Seg> SegsIn(int cell) const
    {
        return std::span(Segs).subspan(Cells[cell].firstSeg, Cells[cell].segCount);
    }

private:
    // Divides the cell of the segs from `begin` to `end`, whose codes agree in their bits above `bit`.
    void Divide(int cell, int begin, int end, int bit);

    std::vector<Cell> Cells;
    std::vector<Seg> Segs; // in the order of their cells
    // Needed only while filling: where each seg's middle lies, with the seg's index in the low 32 bits.
    std::vector<std::uint64_t> Codes;
    std::vector<std::uint64_t> Sorted;
};

} // namespace varlow
