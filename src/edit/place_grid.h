// An index of objects by place over both axes, for searches near one spot of a large level. Unlike Strips it is filled
// once and then only read, and its square cells follow the extent of what it holds rather than the whole map.
#pragma once

#include "edit/geometry.h"

#include <vector>

namespace varlow {

class PlaceGrid {
public:
    // A segment is listed in each cell that it passes through, however long it is, and in no other; a point is a
    // segment of no length. The same number may be added for several segments.
    void Add(int number, MapPoint from, MapPoint to);
    // Sorts what was added into the cells. Nothing can be added afterwards.
    void Build();

    // The numbers of every segment that has a point in the box, and some that come close, each as often as it has
    // cells in common with the box.
    std::vector<int> Within(const MapBox& box) const;

private:
    struct Segment {
        int number;
        MapPoint from;
        MapPoint to;
    };
    struct Entry {
        int cell;
        int number;
    };

    int ColumnOf(int x) const;
    int RowOf(int y) const;
    void ListInCells(const Segment& segment, std::vector<Entry>& entries) const;

    std::vector<Segment> Segments;
    MapBox Bounds = MapBox::Empty();
    int Shift = 0; // the side of a cell is 1 << Shift units
    int Columns = 0;
    int Rows = 0;
    // The numbers of cell c are Numbers[CellStarts[c]] up to Numbers[CellStarts[c + 1]].
    std::vector<int> CellStarts;
    std::vector<int> Numbers;
};

} // namespace varlow
