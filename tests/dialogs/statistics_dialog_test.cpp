/*
 * Resizes the level tables to chosen counts and checks the numbers, bytes and kilobytes that the
 * statistics dialog shows for them.
 */
#include "dialog_fixture.h"
#include "dialogs/statistics_dialog.h"
#include "resources/statistics.h"

namespace varlow::test {
namespace {

using namespace Statistics;
using StatisticsTest = DialogTest;

TEST_F(StatisticsTest, ShowsCountsAndSizesRoundedToKilobytes)
{
    LevelThings.Resize(1000);
    LevelVertices.Resize(100);
    LevelLineDefs.Resize(32);
    LevelSideDefs.Resize(MaxObjectCount);
    LevelSectors.Resize(3);

    const auto steps = [](const Window& dialog) {
        const auto cells = [&](int row) {
            // The control ids of a column follow the order of the rows, so adding the row number
            // gives the cell.
            return dialog.Text(NumberColumn + row) + " " + dialog.Text(KilobytesColumn + row) + " " +
                   dialog.Text(BytesColumn + row);
        };
        EXPECT_EQ(cells(ThingsRow), "1.000 14 14.000");
        EXPECT_EQ(cells(VerticesRow), "100 0 400");
        // 512 bytes are exactly half a kilobyte and round up to 1, while 400 bytes round down to
        // 0.
        EXPECT_EQ(cells(LineDefsRow), "32 1 512");
        EXPECT_EQ(cells(SideDefsRow), "32.767 1.024 1.048.544");
        EXPECT_EQ(cells(SectorsRow), "3 0 96");
        dialog.Click(IdOk);
    };
    Run<TStatisticsDialog>(steps, {});
}

} // namespace
} // namespace varlow::test
