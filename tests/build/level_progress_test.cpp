/*
 * Checks the dialog that shows how far a rebuild has come: when it is there, what its gauges say,
 * when they reach the screen and what minimising it does. Some tests run a real save and look at
 * the dialog from a hook at fsync, when the stages are over but the dialog is still open. Others
 * create the dialog themselves and feed it made-up counts, which are measured against the
 * fixture's room of four vertices and four SideDefs.
 */
#include "build/file_calls.h"
#include "build/level_progress.h"
#include "build/level_writer.h"
#include "build/save_fixture.h"
#include "resources/level_progress.h"

namespace varlow::test {
namespace {

using namespace LevelProgress;

class BuildProgress : public WithRoom<WindowTest> {
protected:
    std::optional<Window> Dialog() const { return User.Find("Level map build progress"); }

    // What the dialog shows when the save's file is complete; nothing if there is none.
    std::vector<std::string> ShownAtEndOfSave()
    {
        std::vector<std::string> shown;
        const FileCallHook hook([&](std::string_view call) {
            // The check for an empty list keeps the first picture if the save calls fsync again.
            if (call == "fsync" && shown.empty() && Dialog()) {
                EXPECT_FALSE(MainWindow()->IsEnabled());
                for (const ControlId counter : {Vertices, SideDefs, Segs, SSectors})
                    shown.push_back(Dialog()->Text(counter));
                for (const ControlId gauge : {NodesGauge, RejectGauge, BlockmapGauge})
                    shown.push_back(Format("%d%%", Dialog()->Value(gauge)));
            }
            return true;
        });
        EXPECT_TRUE(WriteLevelWad("saved.wad", "MAP01"));
        return shown;
    }
};

TEST_F(BuildProgress, IsShownForTheLengthOfARebuildOnly)
{
    // Nothing has been changed yet, so the save needs no rebuild and opens no dialog.
    EXPECT_THAT(ShownAtEndOfSave(), testing::IsEmpty());

    AddLine({128, 64}, {128, 192}, 0, 1);
    // The cut along x = 128 splits two walls of the room. That makes 4 + 2 + 2 = 8 vertices, and 4
    // Segs of walls, 2 of the new line and 2 from the splits, 8 in all, in two halves.
    EXPECT_THAT(ShownAtEndOfSave(), testing::ElementsAre("8", "4", "8", "2", "100%", "100%", "100%"));
    EXPECT_FALSE(Dialog());
    EXPECT_TRUE(MainWindow()->IsEnabled());
}

TEST_F(BuildProgress, IsGoneBeforeAFailureIsReported)
{
    // The line spans 64000 units both ways, at least 500 x 500 blocks, whose offsets alone would
    // fill over 250,000 words of BLOCKMAP. The rebuild cannot succeed.
    AddLine({-32000, -32000}, {32000, 32000}, NoObject);
    // The checks run while the box is up; after the save it would be too late to tell which came
    // first.
    User.OnOtherBoxes([&](const MessageBox&) {
        EXPECT_FALSE(Dialog());
        EXPECT_TRUE(MainWindow()->IsEnabled());
        return Answer::Ok;
    });
    EXPECT_FALSE(WriteLevelWad("saved.wad", "MAP01"));
    EXPECT_EQ(User.Boxes().size(), 1);
}

TEST_F(BuildProgress, HearsTheUserDuringARebuildOnlyWithABuildPriority)
{
    CloseLevel();
    LoadMainWad(Freedoom2);
    OpenLevel("MAP12");
    bool heard = false;
    User.OnDispatch([&] {
        // A value strictly between 0 and 100 means that the event was handled in the middle of the
        // NODES stage.
        heard = Dialog() && Dialog()->Value(NodesGauge) > 0 && Dialog()->Value(NodesGauge) < 100;
        if (heard)
            Dialog()->Minimise();
        return heard;
    });

    // Priority 0 has to come first: it is expected to leave `heard` at its initial false, which a
    // run with priority 1 would have set.
    for (const int priority : {0, 1}) {
        OptBuildPriority = priority;
        LevelGeometryChanged = true;
        EXPECT_TRUE(WriteLevelWad("saved.wad", "MAP12"));
        EXPECT_EQ(heard, priority > 0);
        // The handler minimised the dialog, which hides the main window, so the end of the save
        // has to bring it back.
        EXPECT_TRUE(MainWindow()->IsVisible());
    }
}

TEST_F(BuildProgress, PutsTheEndOfEachStageOnTheScreenWithoutEvents)
{
    Picture atEndOfSave;
    {
        const FileCallHook hook([&](std::string_view call) {
            if (call == "fsync" && Dialog())
                atEndOfSave = Dialog()->OnScreen();
            return true;
        });
        AddLine({128, 64}, {128, 192}, 0, 1);
        EXPECT_TRUE(WriteLevelWad("saved.wad", "MAP01"));
    }
    // A second dialog, given by hand the counts with which the rebuild ended, serves as the model
    // for the picture.
    const TLevelProgressDialog dialog;
    UpdateLevelProgress({.vertices = 8, .segs = 8, .sSectors = 2});
    SetRejectProgress(1, 1);
    SetBlockmapProgress(1, 1);
    EXPECT_TRUE(atEndOfSave == Dialog()->Grab());
}

TEST_F(BuildProgress, PaintsAtOnceTheLastPictureOfEachStage)
{
    const TLevelProgressDialog dialog;
    const Window window = Dialog().value();
    // Each report follows the one before faster than the screen is repainted within a stage.
    const auto expectOnScreen = [&](const char* moment) {
        const Picture shown = window.OnScreen();
        EXPECT_TRUE(shown == window.Grab()) << moment;
    };
    UpdateLevelProgress({.vertices = 4, .segs = 2, .sSectors = 1});
    // With 4 vertices no wall is split, so 4 Segs for 4 SideDefs fill the gauge.
    UpdateLevelProgress({.vertices = 4, .segs = 4, .sSectors = 2});
    expectOnScreen("NODES full");
    // The fifth vertex means one split and 5 Segs to come, so 4 of them are 80%. The start of
    // REJECT has to bring even this unfinished state to the screen.
    UpdateLevelProgress({.vertices = 5, .segs = 4, .sSectors = 3});
    SetRejectProgress(0, 10);
    expectOnScreen("REJECT begun, NODES short of full");
    SetRejectProgress(5, 10);
    SetRejectProgress(10, 10);
    expectOnScreen("REJECT full");
    SetBlockmapProgress(0, 3);
    SetBlockmapProgress(3, 3);
    expectOnScreen("BLOCKMAP full");
}

TEST_F(BuildProgress, ExpectsOneSegForEachSideDefAndEachSplit)
{
    const TLevelProgressDialog dialog;
    UpdateLevelProgress({.vertices = 4, .segs = 3, .sSectors = 1});
    EXPECT_EQ(Dialog()->Value(NodesGauge), 75);
    UpdateLevelProgress({.vertices = 6, .segs = 4, .sSectors = 2});
    // Two vertices more than the room's 4 are two splits: 4 of 4 + 2 Segs are 66.7%, rounded down.
    EXPECT_EQ(Dialog()->Value(NodesGauge), 66);
}

TEST_F(BuildProgress, CannotBeClosed)
{
    const TLevelProgressDialog dialog;
    Dialog()->Press("Esc");
    Dialog()->Close();
    EXPECT_TRUE(Dialog());
}

TEST_F(BuildProgress, MinimisedHidesTheMainWindowAndShowsItsGaugesInItsIcon)
{
    {
        const TLevelProgressDialog dialog;
        const Window window = Dialog().value();
        window.Minimise();
        EXPECT_FALSE(MainWindow()->IsVisible());

        UpdateLevelProgress({.vertices = 4, .segs = 4, .sSectors = 1});
        SetRejectProgress(1, 2);
        const Picture icon = window.Icon();
        const auto filledIn = [&](int band) {
            // Takes the middle row of a band 16 pixels high: row 8, 24 or 40 of the icon.
            const auto row = std::span(icon.pixels).subspan((16 * band + 8) * icon.size.width, icon.size.width);
            return std::ranges::count(row, Rgb{0, 0, 255});
        };
        // NODES is full with 46 blue pixels, REJECT is half done and BLOCKMAP has not begun.
        EXPECT_THAT((std::array{filledIn(0), filledIn(1), filledIn(2)}), testing::ElementsAre(46, 22, 0));

        window.Restore();
        EXPECT_TRUE(MainWindow()->IsVisible());
        // Left minimised on purpose, so that the end of the dialog itself has to show the main
        // window again.
        window.Minimise();
    }
    EXPECT_TRUE(MainWindow()->IsVisible());
}

} // namespace
} // namespace varlow::test
