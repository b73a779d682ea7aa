/*
 * Drives the work dialog and the main window through the window fixture and reads back where they
 * stand, what the gauge shows and whether the main window is enabled. Positions are compared only
 * after the driver has settled, as moves and resizes need not take effect at once.
 */
#include "core/dialog_support.h"
#include "resources/work_dialog.h"
#include "support/fixtures.h"

namespace varlow::test {
namespace {

using DialogSupport = WindowTest;

TEST_F(DialogSupport, AWindowIsCentredOnItsParentAndKeptOnTheScreen)
{
    TFrameWindow& parent = *MainWindow();
    TWorkDialog dialog;
    const Rect size = dialog.WindowRect();
    const auto cornerOver = [&](Point parentCorner, Size parentSize) {
        parent.Resize(parentSize);
        parent.MoveTo(parentCorner);
        Driver::Settle();
        CenterWindowOnParent(dialog);
        Driver::Settle();
        return Point{dialog.WindowRect().left, dialog.WindowRect().top};
    };

    // The parent is larger than the dialog in both directions, so plain centring applies.
    const Point centred = cornerOver({10, 20}, {size.Width() + 100, size.Height() + 200});
    const Point middle = parent.ClientToScreen({parent.ClientSize().width / 2, parent.ClientSize().height / 2});
    EXPECT_EQ(centred, (Point{middle.x - size.Width() / 2, middle.y - size.Height() / 2}));

    // Centring over a parent of half the size would put the dialog's corner left of and above the
    // client area. The corner stops at the client origin instead.
    const Point overSmallParent = cornerOver({10, 20}, {size.Width() / 2, size.Height() / 2});
    EXPECT_EQ(overSmallParent, parent.ClientToScreen({}));

    const Rect desktop = parent.DesktopRect();
    // The parent begins 60 pixels from the right and bottom edges, so the dialog is pushed back
    // until its far corner meets the desktop's.
    EXPECT_EQ(cornerOver({desktop.right - 60, desktop.bottom - 60}, {100, 100}),
              (Point{desktop.right - size.Width(), desktop.bottom - size.Height()}));
}

TEST_F(DialogSupport, TheGaugeShowsTheShareOfItsRangeHoweverLarge)
{
    TWorkDialog dialog;
    const Window shown = User.Find("Working...").value();
    // Value, range and expected percentage. An empty range counts as complete, and the last row
    // holds numbers too large for a signed 32-bit integer.
    const std::int64_t cases[][3] = {{1, 3, 33}, {0, 0, 100}, {3'000'000'000, 4'000'000'000, 75}};
    for (const auto& [value, range, percent] : cases) {
        dialog.BeginPhase("<b>100%", range);
        dialog.SetProgress(value);
        EXPECT_EQ(shown.Value(Work::Progress), percent);
    }
    EXPECT_EQ(shown.Text(Work::Message), "<b>100%");
}

TEST_F(DialogSupport, CancelOnlyAsksAndTheMainWindowStaysLockedUntilTheWorkEnds)
{
    {
        TWorkDialog dialog;
        const Window shown = User.Find("Working...").value();
        {
            // Releasing this nested lock must not enable the main window while the dialog still
            // holds its own.
            const MainWindowLock inner;
        }
        shown.Click(IdCancel);
        EXPECT_TRUE(dialog.Cancelled);
        EXPECT_TRUE(shown.IsOpen());
        EXPECT_FALSE(MainWindow()->IsEnabled());
    }
    EXPECT_TRUE(MainWindow()->IsEnabled());
}

} // namespace
} // namespace varlow::test
