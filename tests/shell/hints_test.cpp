/*
 * Checks the two texts that explain a command: the hint, which takes the place of the main
 * window's caption, and the tip, a small window near the pointer. Timers are run forward by hand,
 * so the delays are tested at their limits without waiting. The last two tests check the tables of
 * hints and buttons, and the place of the tip on a screen.
 */
#include "resources/commands.h"
#include "resources/hints.h"
#include "resources/tool_bars.h"
#include "shell/tool_tip.h"
#include "support/app_test.h"

#include <set>

namespace varlow::test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view Title = "Varlow: Qel for Windows 5.24";

class HintsTest : public AppTest {
protected:
    void SetUp() override { Start(); }

    std::string ShownTip() const
    {
        const std::optional<Window> tip = User.Find("VarlowTooltip");
        return tip ? tip->Caption() : "";
    }

    // Brings up a tip for tests that start from one. A failed ASSERT leaves only this function,
    // and the test itself goes on.
    void RestOn(CommandId button) const
    {
        User.HoverToolButton(button);
        User.ElapseTimers(800ms);
        ASSERT_NE(ShownTip(), "");
    }
};

TEST_F(HintsTest, AButtonShowsItsHintAtOnceAndItsTipAfterADelay)
{
    User.HoverToolButton(Cmd::SaveObject);
    EXPECT_EQ(User.Main().Caption(), "Save an object to a separate patch WAD file");
    // The limit is tested from both sides: 799 ms are too few for a first tip, 800 ms are enough.
    User.ElapseTimers(799ms);
    EXPECT_EQ(ShownTip(), "");
    User.ElapseTimers(800ms);
    ASSERT_EQ(ShownTip(), "Save object");
    EXPECT_THAT(User.Find("VarlowTooltip")->Grab().pixels, testing::Contains(Rgb{255, 255, 0}));

    User.Client().MoveMouse({200, 200});
    EXPECT_EQ(User.Main().Caption(), Title);
    EXPECT_EQ(ShownTip(), "");
}

TEST_F(HintsTest, SlidingToTheNextButtonShowsItsTipSooner)
{
    RestOn(Cmd::OpenPatchWad);

    // The tip of the other button is still up, which cuts the delay from 800 ms to 150 ms.
    User.HoverToolButton(Cmd::SaveObject);
    User.ElapseTimers(149ms);
    EXPECT_EQ(ShownTip(), "");
    User.ElapseTimers(150ms);
    EXPECT_EQ(ShownTip(), "Save object");
}

TEST_F(HintsTest, AKeyHidesTheTipForAsLongAsThePointerStaysOnTheButton)
{
    RestOn(Cmd::SaveObject);

    User.Main().Press("Z");
    // The pointer has not left the button, so moving on it must not start the delay again. The
    // hint in the caption stays.
    User.HoverToolButton(Cmd::SaveObject);
    User.ElapseTimers(800ms);

    EXPECT_EQ(ShownTip(), "");
    EXPECT_NE(User.Main().Caption(), Title);
}

TEST_F(HintsTest, AClickEndsTheHintBeforeItsCommandRuns)
{
    RestOn(Cmd::HelpTutorial);

    User.ClickToolButton(Cmd::HelpTutorial);

    EXPECT_EQ(ShownTip(), "");
    EXPECT_EQ(User.Main().Caption(), Title);
}

TEST_F(HintsTest, AMenuItemShowsOnlyItsHint)
{
    User.HighlightMenuItem(Cmd::Exit);
    EXPECT_EQ(User.Main().Caption(), "Quits Varlow");

    // This command also has a tool button with a tip, so the empty tip below comes from the use of
    // the menu and not from a lack of text.
    User.HighlightMenuItem(Cmd::HelpTutorial);
    User.ElapseTimers(800ms);
    EXPECT_EQ(User.Main().Caption(), "Open the Varlow tutorial");
    EXPECT_EQ(ShownTip(), "");

    User.CloseMenus();
    EXPECT_EQ(User.Main().Caption(), Title);
}

TEST_F(HintsTest, EveryMenuItemHasAHintAndEveryButtonATipAndAPictureOfItsOwn)
{
    for (const MenuEntry& item : User.MenuEntries())
        EXPECT_NE(HintText(item.command), "") << item.text;

    for (const ToolBarLayout& bar : {MainToolBar, EditorToolBar}) {
        // One set for each bar: a picture may appear again in the other bar, but not twice in the
        // same one.
        std::set<Xpm> pictures;
        for (const ButtonGroup& group : bar) {
            for (const ToolButton& button : group) {
                SCOPED_TRACE(button.command);
                // One string holds both texts with a line break between them, so a button's text
                // needs the break, while for a menu item any text will do.
                EXPECT_NE(HintText(button.command).find('\n'), std::string_view::npos);
                EXPECT_EQ(TBitmap(button.picture).Extent(), (Size{20, 20}));
                EXPECT_TRUE(pictures.insert(button.picture).second);
            }
        }
    }
}

TEST(PlaceTip, PutsTheTipBelowThePointerAndKeepsItOnTheScreen)
{
    constexpr Rect Screen{1000, 0, 1800, 600};
    constexpr Size Tip{60, 16};
    constexpr Size WithCornersAndShadow{72, 24};
    // The usual corner is 6 left of the pointer and 24 below it: 1100 - 6 = 1094, 100 + 24 = 124.
    // Near the left edge 1003 - 6 = 997 would be off this screen, which starts at 1000, so the tip
    // goes to 1002. Near the bottom 590 + 24 + 24 = 638 would pass 600, so it moves up to 572 and
    // ends at 596.
    const struct {
        Point pointer;
        Point corner;
    } cases[] = {
        {{1100, 100}, {1094, 124}},
        {{1003, 100}, {1002, 124}},
        {{1790, 100}, {1730, 124}},
        {{1100, 590}, {1094, 572}},
    };
    for (const auto& [pointer, corner] : cases)
        EXPECT_EQ(PlaceTip(Tip, pointer, Screen), Rect::At(corner, WithCornersAndShadow));
}

} // namespace
} // namespace varlow::test
