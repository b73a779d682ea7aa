/*
 * Builds the statistics table cell by cell, row after row, and sets it above an Ok button; the
 * value cells start without text and are told apart by computed numbers.
 */
#include "resources/statistics.h"

namespace varlow {

using namespace layout;
using namespace Statistics;

namespace {

Item Table()
{
    // The empty cell stands above the row titles, so that the three headers fall over the value
    // columns.
    std::vector<Item> cells{Space{}};
    for (const char* title : {"Number:", "Size (Kb):", "Size (Bytes):"})
        cells.push_back(Label{title}.Aligned(Align::Right));

    const std::pair<int, const char*> rows[] = {{ThingsRow, "Things:"},
                                                {VerticesRow, "Vertices:"},
                                                {LineDefsRow, "LineDefs:"},
                                                {SideDefsRow, "SideDefs:"},
                                                {SectorsRow, "Sectors:"}};
    for (const auto& [row, title] : rows) {
        cells.push_back(Label{title});
        // LineDefsRow in KilobytesColumn, for example, is 106 + 2 = 108. The columns lie five
        // apart, so a sixth row would give 101 + 5 = 106, which is already the first cell of the
        // next column.
        for (const ControlId column : {NumberColumn, KilobytesColumn, BytesColumn})
            cells.push_back(Static{column + row}.Framed().Aligned(Align::Right).Wide(12));
    }
    return Grid{4, cells};
}

} // namespace

const DialogTemplate StatisticsTemplate{"Statistics", Column{Table(), Buttons{Ok}}};

} // namespace varlow
