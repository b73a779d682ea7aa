/*
 * Fills one line for each kind of object when the dialog opens, multiplying its count by a fixed
 * record size, and does not update it afterwards.
 */
#include "dialogs/statistics_dialog.h"

#include "core/level.h"
#include "core/text.h"
#include "platform/controls.h"
#include "resources/statistics.h"

namespace varlow {

using namespace Statistics;

namespace {

constexpr int Kilobyte = 1024;

struct StatisticsRow {
    int (*count)();
    int row;
    // With 14 bytes for a Thing, 100 Things are reported as 1,400 bytes.
    int bytesPerRecord; // a fixed figure, so that the report does not depend on the compiler's layout
};

constexpr StatisticsRow Rows[] = {
    {ThingCount, ThingsRow, 14},     {VertexCount, VerticesRow, 4}, {LineDefCount, LineDefsRow, 16},
    {SideDefCount, SideDefsRow, 32}, {SectorCount, SectorsRow, 32},
};

} // namespace

TStatisticsDialog::TStatisticsDialog(TWindow* parent) : TCenterDialog(parent, StatisticsTemplate)
{
    for (const auto& [count, row, bytesPerRecord] : Rows) {
        const int bytes = count() * bytesPerRecord;
        TStatic(*this, NumberColumn + row).SetText(FormatThousands(count()));
        // Adding half a kilobyte rounds to the nearest one: 36 Things take 504 bytes and show 0,
        // while 37 take 518 and show 1.
        TStatic(*this, KilobytesColumn + row).SetText(FormatThousands((bytes + Kilobyte / 2) / Kilobyte));
        TStatic(*this, BytesColumn + row).SetText(FormatThousands(bytes));
    }
}

} // namespace varlow
