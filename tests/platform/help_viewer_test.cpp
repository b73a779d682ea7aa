/*
 * Checks the help from the text of its file to the place of its window. The HelpFile tests cut and
 * search a small guide held in a string. The viewer tests write that guide to disk, open it by
 * command and read from the caption which section is on show. Two of them open help for a dialog
 * or the main window on either of two screens and compare rectangles. Expected boxes and dialogs
 * are announced before the call that brings them up.
 */
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/help_file.h"
#include "platform/help_viewer.h"
#include "support/fixtures.h"

namespace varlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sections count from 0 in the order of their headings: Guide, Rooms, Lifts & stairs, Doors, Using
// help. The indexes, captions and search results expected below depend on this text.
constexpr std::string_view Guide = R"(Text before the first heading.
# Guide
<!-- topics: 1 -->
Read about [lifts](#lifts--stairs).
## Rooms
Any room may have a door.
### Lifts & stairs
<!-- topics: 20 21 -->
<!-- keywords: elevator, trap door -->
#### Not a section
```
# Nor this
```
### Doors
<!-- topics: 30 -->
## Using help
)";

TEST(HelpFile, IsCutIntoSectionsAtItsHeadings)
{
    const HelpFile file(Guide);

    ASSERT_EQ(file.Sections().size(), 5U);
    // The topics and keywords lines are taken out of the text, while a heading of level four and a
    // # line inside a code fence stay in it.
    EXPECT_EQ(file.Sections()[2].text, "#### Not a section\n```\n# Nor this\n```\n");
    EXPECT_EQ(file.FindTopic(21), 2);
    EXPECT_EQ(file.FindTopic(2), std::nullopt);
    // The anchor is the title in small letters without the &; the spaces on both sides of it each
    // become a hyphen, hence two in a row.
    EXPECT_EQ(file.FindAnchor("lifts--stairs"), 2);
}

TEST(HelpFile, SearchPutsTitlesBeforeKeywordsBeforeText)
{
    const HelpFile file(Guide);

    // Case is ignored. Section 3 has the word in its title, 2 among its keywords, 1 only in its
    // text. Of several words all must be found, and a match must start at the beginning of a word,
    // so "oor" finds nothing.
    EXPECT_THAT(file.Search("DOO"), ElementsAre(3, 2, 1));
    EXPECT_THAT(file.Search("door elev"), ElementsAre(2));
    EXPECT_THAT(file.Search("oor"), IsEmpty());
}

class HelpViewerTest : public test::WindowTest {
protected:
    HelpViewerTest() { test::WriteFile("guide.hlp", Guide); }

    test::Window Open(HelpCommand command, int topic = 0)
    {
        EXPECT_TRUE(Viewer.Show("guide.hlp", command, topic));
        test::Driver::Settle();
        // Without a window value() throws, which ends the test here instead of letting it go on
        // with nothing to look at.
        return User.Find("VarlowHelp").value();
    }

    HelpViewer Viewer;
};

TEST_F(HelpViewerTest, EachCommandOpensItsSection)
{
    EXPECT_EQ(Open(HelpCommand::Context, 30).Caption(), "Doors - Varlow Help");
    EXPECT_EQ(Open(HelpCommand::HelpOnHelp).Caption(), "Using help - Varlow Help");
    EXPECT_EQ(Open(HelpCommand::Index).Caption(), "Guide - Varlow Help");

    EXPECT_TRUE(Viewer.Show("guide.hlp", HelpCommand::Quit));
    EXPECT_FALSE(User.Find("VarlowHelp"));
}

TEST_F(HelpViewerTest, FollowsALinkAndComesBack)
{
    const test::Window help = Open(HelpCommand::Index);

    help.Press("Tab");
    help.Press("Return");
    EXPECT_EQ(help.Caption(), "Lifts & stairs - Varlow Help");

    help.Press("Alt+Left");
    EXPECT_EQ(help.Caption(), "Guide - Varlow Help");
    // Nothing is left to go back to, so the second press must change nothing.
    help.Press("Alt+Left");
    EXPECT_EQ(help.Caption(), "Guide - Varlow Help");
}

TEST_F(HelpViewerTest, SearchShowsTheBestMatchAndTheArrowsTheOthers)
{
    const test::Window help = Open(HelpCommand::PartialKey);

    help.Type("door");
    EXPECT_EQ(help.Caption(), "Doors - Varlow Help");
    help.Press("Down");
    EXPECT_EQ(help.Caption(), "Lifts & stairs - Varlow Help");

    // With the x the search has no match; the section on show stays, and Down has nowhere to go.
    help.Type("x");
    help.Press("Down");
    EXPECT_EQ(help.Caption(), "Lifts & stairs - Varlow Help");
}

TEST_F(HelpViewerTest, TakesKeysBesideAModalDialog)
{
    User.ExpectDialog("Modal", [&](const test::Window& dialog) {
        const test::Window help = Open(HelpCommand::Index);
        help.Press("Escape");
        EXPECT_FALSE(help.IsOpen());
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Close();
    });
    TDialog(nullptr, {"Modal", layout::Buttons{layout::Ok}}).Execute();
}

struct PlaceCase {
    const char* name;
    Point corner;                   // of what the help explains
    std::optional<Size> mainWindow; // which is what it explains, else a small dialog
    bool beside;
    // Size of the page without the frame.
    Size help;
};

// The screens of tests/support/screen.json: 1366 x 768, and to its right one of 960 x 540 at scale 2, which is lower
// than the help. A frame adds 4 pixels to the width and the height at scale 1, and 2 at scale 2.
TEST_F(HelpViewerTest, OpensWhollyOnTheScreenOfWhatItExplainsAndBesideItWhereThereIsRoom)
{
    const PlaceCase cases[] = {
        {"room on the right", {20, 20}, std::nullopt, true, {960, 660}},
        {"room on the left, near the bottom", {1040, 560}, std::nullopt, true, {960, 660}},
        {"the main window, too wide for both", {100, 50}, Size{1000, 600}, false, {960, 660}},
        {"on the lower screen", {1366, 100}, std::nullopt, true, {849, 538}},
        {"the main window on the lower screen", {1366, 0}, Size{600, 300}, false, {958, 538}},
    };
    for (const auto& [name, corner, mainWindow, beside, size] : cases) {
        SCOPED_TRACE(name);
        // Each case has its own viewer, so that no size carries over from the case before.
        HelpViewer viewer;
        const auto expectPlace = [&](const TWindow& owner) {
            EXPECT_TRUE(viewer.Show("guide.hlp", HelpCommand::Index, 0));
            test::Driver::Settle();
            const test::Window help = User.Find("VarlowHelp").value();
            const Rect shown = help.FrameRect();
            const Rect covered = owner.WindowRect();
            const Rect screen = owner.DesktopRect();
            EXPECT_TRUE(shown.left >= screen.left && shown.right <= screen.right && shown.top >= screen.top &&
                        shown.bottom <= screen.bottom);
            // Beside means that the two do not overlap from left to right; their heights do not
            // matter here.
            EXPECT_EQ(shown.left >= covered.right || shown.right <= covered.left, beside);
            const Rect page = help.ScreenRect();
            // On the lower screen the height is 540 less 2 for the frame. Beside the dialog the
            // width is 849, which with the frame takes 851 of 960 pixels and leaves 109 free; over
            // the main window it is the full 960 - 2 = 958.
            EXPECT_EQ(page.Width(), size.width);
            EXPECT_EQ(page.Height(), size.height);
        };
        if (mainWindow) {
            MainWindow()->MoveTo(corner);
            MainWindow()->Resize(*mainWindow);
            test::Driver::Settle();
            expectPlace(*MainWindow());
            continue;
        }
        TDialog modal(nullptr, {"Modal", layout::Buttons{layout::Ok}});
        User.ExpectDialog("Modal", [&](const test::Window& dialog) {
            modal.MoveTo(corner);
            expectPlace(modal);
            dialog.Close();
        });
        modal.Execute();
    }
}

// The frame of a window on the lower screen is half as wide as on the other one.
TEST_F(HelpViewerTest, OpensWhollyOnTheScreenAfterItWasEnlargedOnAnother)
{
    MainWindow()->MoveTo({1366, 0});
    MainWindow()->Resize({600, 300});
    test::Driver::Settle();
    const test::Window first = Open(HelpCommand::Index);
    // Larger than either screen. The same Viewer opens the help again below, so a size kept from
    // here would have to be cut to fit.
    first.Resize({3000, 2000});
    first.Press("Escape");
    TDialog modal(nullptr, {"Modal", layout::Buttons{layout::Ok}});
    User.ExpectDialog("Modal", [&](const test::Window& dialog) {
        modal.MoveTo({300, 150});
        const Rect shown = Open(HelpCommand::Index).FrameRect();
        const Rect screen = modal.DesktopRect();
        EXPECT_TRUE(shown.left >= screen.left && shown.right <= screen.right && shown.top >= screen.top &&
                    shown.bottom <= screen.bottom)
            << shown.left << ", " << shown.top << " to " << shown.right << ", " << shown.bottom;
        dialog.Close();
    });
    modal.Execute();
}

TEST_F(HelpViewerTest, ReportsAMissingFileOrTopic)
{
    // The name looks like markup, and the box must show it letter for letter.
    User.ExpectBox("Cannot read the help file \"<b>gone.hlp\"");
    EXPECT_FALSE(Viewer.Show("<b>gone.hlp", HelpCommand::Index));

    User.ExpectBox("has no section on this topic");
    EXPECT_FALSE(Viewer.Show("guide.hlp", HelpCommand::Context, 99));
    EXPECT_FALSE(User.Find("VarlowHelp"));
}

} // namespace
} // namespace varlow
