#include "core/messages.h"
#include "resources/commands.h"
#include "support/app_test.h"

namespace varlow::test {
namespace {

using namespace std::chrono_literals;

class MainFrameTest : public AppTest {
protected:
    void SetUp() override { Start(); }

    int ClientHeight() const
    {
        Driver::Settle();
        return User.Client().ScreenRect().Height();
    }
};

TEST_F(MainFrameTest, TheStatusBarShowsTheStatusTextAndFromTheFirstTickTheFreeMemory)
{
    SetStatusText("%s", "<b>100% & more");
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

    User.HoverToolButton(Cmd::OpenPatchWad);
    EXPECT_EQ(User.Main().Caption(), "Open a new patch WAD file");
}

} // namespace
} // namespace varlow::test
