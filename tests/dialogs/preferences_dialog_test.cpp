/*
 * Checks that the preferences dialog stores its values in the global options and tells its host
 * about changes in appearance. The fixture is itself the host: it hands itself to the dialog and
 * records each call as a word, so a test can check both the calls and their order. The options are
 * globals that keep their values from one dialog to the next within a test, and several tests
 * build on that.
 */
#include "core/options.h"
#include "core/undo.h"
#include "dialog_fixture.h"
#include "dialogs/preferences_dialog.h"
#include "resources/preferences.h"

namespace varlow::test {
namespace {

using namespace Preferences;
using namespace FloorCeiling;

class PreferencesTest : public DialogTest, public PreferencesHost {
protected:
    bool Change(const Steps& steps, const std::function<void()>& expectMore = {})
    {
        return Run<TPreferencesDialog>(steps, expectMore, *this);
    }

    void Enable3DControls(bool on) override { Calls.emplace_back(on ? "raised" : "flat"); }
    void ToggleStatusBar() override { Calls.emplace_back("status bar"); }

    // Collects over several dialogs of one test, so a cancelled dialog shows by adding nothing.
    std::vector<std::string> Calls;
};

TEST_F(PreferencesTest, SetsTheDefaultsAndTheBuildersNumbers)
{
    Change([](const Window& dialog) {
        dialog.Choose(WallTextures, 2);
        dialog.Choose(Flats, 0);
        // Copying takes the choice of the moment. The later choice in the wall list therefore
        // affects the lower texture but not the upper one, which stays STARTAN3. The floor texture
        // is never touched and keeps its default.
        dialog.Click(UpperTexture.copy);
        dialog.Click(CeilingTexture.copy);
        dialog.Click(NormalTexture.clear);
        dialog.Choose(WallTextures, 0);
        dialog.Click(LowerTexture.copy);

        dialog.Fill(FloorHeight, "-16384");
        dialog.Fill(CeilingHeight, "72");
        dialog.Fill(Priority, "1000");
        dialog.Fill(SplitFactor, "16");
        dialog.Fill(MaxUndo, "10");
        dialog.Click(IdOk);
    });
    EXPECT_THAT((std::vector{OptDefaultUpperTexture, OptDefaultWallTexture, OptDefaultLowerTexture,
                             OptDefaultFloorTexture, OptDefaultCeilingTexture}),
                testing::ElementsAre("STARTAN3", "-", "GRAY1", "FLOOR0_3", "FLAT1"));
    EXPECT_THAT(
        (std::vector{OptDefaultFloorHeight, OptDefaultCeilingHeight, OptBuildPriority, OptSplitFactor, OptMaxUndo}),
        testing::ElementsAre(-16384, 72, 1000, 16, 10));
}

TEST_F(PreferencesTest, EachBoxSwitchesItsOption)
{
    const std::pair<ControlId, bool*> cases[] = {
        {Debug, &OptDebug},     {Quiet, &OptQuiet},           {Quieter, &OptQuieter},
        {Expert, &OptExpert},   {InfoBar, &OptInfoBar},       {AdditiveBox, &OptAdditiveSelBox},
        {Select0, &OptSelect0}, {Controls3D, &Opt3DControls}, {DrawLength, &OptDrawLength},
    };
    for (const auto& each : cases) {
        // Read before the dialog opens, because OK overwrites the option behind the pointer.
        // Comparing with the old value makes the test independent of the defaults.
        const bool before = *each.second;
        Change([&](const Window& dialog) {
            dialog.Click(each.first);
            dialog.Click(IdOk);
        });
        EXPECT_NE(*each.second, before) << each.first;
    }
}

TEST_F(PreferencesTest, AppliesTheLookOnEveryOkAndTheInfoBarWhenItChanged)
{
    // Nothing is changed here, yet the look is applied; the status bar is left alone.
    Change(JustOk);
    // The cancelled round must add no call and must not keep its clicks. The OK round thus starts
    // again from raised controls and ends with "flat" and one "status bar".
    for (const ControlId button : {IdCancel, IdOk}) {
        Change([&](const Window& dialog) {
            dialog.Click(InfoBar);
            dialog.Click(Controls3D);
            dialog.Click(button);
        });
    }
    EXPECT_THAT(Calls, testing::ElementsAre("raised", "flat", "status bar"));
}

TEST_F(PreferencesTest, AnotherUndoLimitEmptiesTheHistoryOnlyAfterAYes)
{
    const std::string warning = "WARNING: Changing the maximum number of UNDO/REDO";
    // Prepares a history with exactly one step, made by a direct change to the level.
    ResetUndoStore();
    BeginUndoStep("Move");
    LevelThings[0].x = 1;
    LevelChanged = true;
    EndUndoStep();

    const auto decline = [](const Window& dialog) {
        dialog.Click(Expert);
        dialog.Fill(MaxUndo, "10");
        dialog.Click(IdOk);
        // After a No the dialog stays open with the old limit restored, and none of the other
        // options has been stored yet. The second OK then finds the limit unchanged and must not
        // ask again.
        EXPECT_EQ(dialog.Text(MaxUndo), "5");
        EXPECT_FALSE(OptExpert);
        dialog.Click(IdOk);
    };
    Change(decline, Box(warning, Answer::No));
    // Without a record left the undo below would have nothing to work on.
    ASSERT_TRUE(PeekUndoRecord());

    // Turns the undo record into a redo record, so that the Yes is shown to empty that side of the
    // history too.
    UndoOnce();
    const auto accept = [](const Window& dialog) {
        dialog.Fill(MaxUndo, "10");
        dialog.Click(IdOk);
    };
    Change(accept, Box(warning, Answer::Yes));
    EXPECT_EQ(OptMaxUndo, 10);
    EXPECT_FALSE(PeekRedoRecord());
}

} // namespace
} // namespace varlow::test
