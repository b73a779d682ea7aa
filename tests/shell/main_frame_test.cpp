/*
 * Drives the real main window and checks its tool bar, status bar, menus, hints and command queue.
 * The fixture starts the whole program with the default arguments; the tests then act through
 * simulated input or directly through Frame(), and read back captions, gadget texts and sizes.
 * Timers do not follow real time here: a test passes an interval to ElapseTimers, and posted work
 * takes effect only once events are processed.
 */
#include "core/messages.h"
#include "core/options.h"
#include "resources/commands.h"
#include "resources/hints.h"
#include "support/app_test.h"

namespace varlow::test {
namespace {

using namespace std::chrono_literals;

class MainFrameTest : public AppTest {
protected:
    void SetUp() override { Start(); }

    int ClientHeight() const
    {
        // A toggled bar changes the client's size through posted layout work, so the height is
        // read only after that has run.
        Driver::Settle();
        return User.Client().ScreenRect().Height();
    }
};

TEST_F(MainFrameTest, TheStatusBarShowsTheStatusTextAndFromTheFirstTickTheFreeMemory)
{
    SetStatusText("%s", "<b>100% & more");
    // ElapseTimers fires only timers whose interval is at most the given time, so 2499 ms leaves a
    // 2500 ms timer alone and the gadget stays empty.
    User.ElapseTimers(2499ms);
    EXPECT_EQ(Frame().GadgetText(TMainFrame::MessageGadget), "<b>100% & more");
    EXPECT_EQ(Frame().GadgetText(TMainFrame::FreeMemoryGadget), "");

    User.ElapseTimers(2500ms);
    EXPECT_THAT(Frame().GadgetText(TMainFrame::FreeMemoryGadget),
                testing::MatchesRegex(R"(Free mem: [0-9]{1,3}(\.[0-9]{3})+Kb)"));
}

TEST_F(MainFrameTest, AHiddenBarLeavesItsRoomToTheClient)
{
    const int withBoth = ClientHeight();

    Frame().ToggleToolBar();
    const int withStatusBar = ClientHeight();
    EXPECT_GT(withStatusBar, withBoth);
    EXPECT_FALSE(Frame().ToolBarVisible());
    EXPECT_TRUE(Frame().StatusBarVisible());

    Frame().ToggleStatusBar();
    EXPECT_GT(ClientHeight(), withStatusBar);

    Frame().ToggleToolBar();
    Frame().ToggleStatusBar();
    EXPECT_EQ(ClientHeight(), withBoth);
}

TEST_F(MainFrameTest, AnInactiveFrameEndsItsHintAndIgnoresThePointer)
{
    const std::string title = User.Main().Caption();
    User.HoverToolButton(Cmd::SaveObject);

    User.Main().Press("F1");
    EXPECT_EQ(User.Main().Caption(), title);
    User.HoverToolButtonInBackground(Cmd::EditLevel);
    EXPECT_EQ(User.Main().Caption(), title);

    // The same button does change the caption of the active frame, so the unchanged captions above
    // are not just a hint that never works.
    User.HoverToolButton(Cmd::SaveObject);
    EXPECT_EQ(User.Main().Caption(), "Save an object to a separate patch WAD file");
}

// Clicks pile up while the program is held up.
TEST_F(MainFrameTest, AQueuedCommandDoesNotRunUnderTheDialogOfAnother)
{
    User.ExpectDialog("Select level", [](const Window& dialog) {
        // Delivers the second posted command while the dialog is open. Only one dialog is
        // scripted, so a second one would fail as unexpected.
        Driver::Settle();
        dialog.Click(IdOk);
    });
    Frame().PostCommand(Cmd::EditLevel);
    Frame().PostCommand(Cmd::EditLevel);
    Driver::Settle();
    EXPECT_TRUE(Frame().Editor());
}

TEST_F(MainFrameTest, TheEditorBringsItsOwnCommandsAndClosingItRestoresTheMainMenuAndBothBars)
{
    Frame().StartEditor("MAP01", false);
    EXPECT_EQ(User.ToolButtons().front().command, Cmd::Save);
    for (const MenuEntry& item : User.MenuEntries())
        EXPECT_NE(HintText(item.command), "") << item.text;
    User.ClickToolButton(Cmd::ShowInfoBar);
    User.ClickToolButton(Cmd::ShowToolBar);
    EXPECT_FALSE(Frame().ToolBarVisible() || Frame().StatusBarVisible());

    User.Main().Close();

    EXPECT_TRUE(User.Main().IsOpen());
    EXPECT_TRUE(Frame().ToolBarVisible() && Frame().StatusBarVisible());
    EXPECT_EQ(User.ToolButtons().front().command, Cmd::OpenPatchWad);
    EXPECT_THAT(User.MenuEntries(), testing::Each(testing::Field(&MenuEntry::enabled, true)));
    EXPECT_EQ(Frame().GadgetText(TMainFrame::MessageGadget) + Frame().GadgetText(TMainFrame::ViewGadget), "");
    EXPECT_NE(Frame().GadgetText(TMainFrame::FreeMemoryGadget), "");
}

TEST_F(MainFrameTest, WithoutTheInfoBarOptionTheEditorOpensWithoutAStatusBar)
{
    OptInfoBar = false;
    Frame().StartEditor("MAP01", false);
    EXPECT_FALSE(Frame().StatusBarVisible());
}

} // namespace
} // namespace varlow::test
