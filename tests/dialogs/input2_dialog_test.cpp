/*
 * Types into the two-number dialog and checks what each field accepts while typing and on Return.
 */
#include "dialog_fixture.h"
#include "dialogs/input2_dialog.h"
#include "resources/two_number_input.h"

namespace varlow::test {
namespace {

using Input2Test = WindowTest;

TEST_F(Input2Test, EachFieldHasItsOwnTextLimitAndRange)
{
    // Each field is given its initial text, its greatest length and its range.
    TInput2Dialog dialog(MainWindow(), "Polygon", "Sides & radius:", {"6", 2, {3, 32}}, {"128", 6, {-20000, 2000}});
    User.ExpectDialog("Polygon", [](const Window& window) {
        EXPECT_EQ(window.Text(TwoNumberInput::Prompt), "Sides & radius:");
        EXPECT_EQ(window.Text(TwoNumberInput::Second), "128");
        // 1 is below 3, so Return shows the box and puts the focus back here.
        window.Fill(TwoNumberInput::First, "1");
        window.Fill(TwoNumberInput::Second, "-12345");
        window.Press("Return");
        EXPECT_TRUE(window.HasFocus(TwoNumberInput::First));
        // The x is refused and the limit of two characters drops the 1, which leaves 32.
        window.Fill(TwoNumberInput::First, "3x21");
        window.Press("Return");
    });
    User.ExpectBox("Value is not in the range 3 to 32.");

    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.First().Number(), 32);
    EXPECT_EQ(dialog.Second().Number(), -12345);
}

} // namespace
} // namespace varlow::test
