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
    int row;
    int (*count)();
    int bytesPerRecord; // a fixed figure, so that the report does not depend on the compiler's layout
};

constexpr StatisticsRow Rows[] = {
    {ThingsRow, ThingCount, 14},     {VerticesRow, VertexCount, 4}, {LineDefsRow, LineDefCount, 16},
    {SideDefsRow, SideDefCount, 32}, {SectorsRow, SectorCount, 32},
};

} // namespace

TStatisticsDialog::TStatisticsDialog(TWindow* parent) : TCenterDialog(parent, StatisticsTemplate)
{
    for (const auto& [row, count, bytesPerRecord] : Rows) {
        const int bytes = count() * bytesPerRecord;
        TStatic(*this, NumberColumn + row).SetText(FormatThousands(count()));
        TStatic(*this, KilobytesColumn + row).SetText(FormatThousands((bytes + Kilobyte / 2) / Kilobyte));
        TStatic(*this, BytesColumn + row).SetText(FormatThousands(bytes));
    }
}

} // namespace varlow
