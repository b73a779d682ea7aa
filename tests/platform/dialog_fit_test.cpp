// Every dialog of the program on a screen that a scale factor of 2 has made small.
#include "platform/dialog.h"
#include "platform/frame_window.h"
#include "resources/about_dialogs.h"
#include "resources/confirm_copy.h"
#include "resources/level_progress.h"
#include "resources/level_selection.h"
#include "resources/linedef_edit.h"
#include "resources/picture_dialogs.h"
#include "resources/preferences.h"
#include "resources/sector_edit.h"
#include "resources/startup_dialogs.h"
#include "resources/statistics.h"
#include "resources/thing_edit.h"
#include "resources/two_number_input.h"
#include "resources/vertex_edit.h"
#include "resources/wad_browsing.h"
#include "resources/work_dialog.h"
#include "support/fixtures.h"

#include <cctype>
#include <string>

namespace varlow {
namespace {

// Each entry becomes a test of its own through the instantiation at the end; a dialog whose
// template is not listed here goes unchecked.
const DialogTemplate* const EveryTemplate[] = {
    &AboutTemplate,
    &VersionInfoTemplate,
    &ConfirmThingTemplate,
    &ConfirmVertexTemplate,
    &ConfirmSectorTemplate,
    &ConfirmLineDefTemplate,
    &LevelProgressTemplate,
    &LevelSelectionTemplate,
    &LineDefEditTemplate,
    &ViewBitmapListTemplate,
    &DisplayBitmapTemplate,
    &PreferencesTemplate,
    &SectorEditTemplate,
    &WelcomeReminderTemplate,
    &CommandLineHelpTemplate,
    &StatisticsTemplate,
    &ThingEditTemplate,
    &TwoNumberInputTemplate,
    &VertexEditTemplate,
    &WadListTemplate,
    &MasterListTemplate,
    &EntryDumpTemplate,
    &WorkTemplate,
};

// The two screens of tests/support/screen.json: 1366 x 768 at scale 1, and 1920 x 1080 at scale 2 to its right.
constexpr Point OnLaptop{20, 20};
constexpr Point OnScaledScreen{1366 + 20, 20};
// 1920 x 1080 divided by the scale of 2: the room that a dialog has there, in the units of its own
// size.
constexpr Size ScaledRoom{960, 540};

struct Measured {
    Size client; // the window manager's frame may differ with the scale
    Size frame;
    bool buttonsInView = true;
};

class DialogFit : public test::WindowTest, public testing::WithParamInterface<const DialogTemplate*> {
protected:
    // Runs the dialog over a window at that place.
    Measured Run(Point place)
    {
        TPlainWindow owner;
        // Where the owner stands decides on which screen, and so at which scale, the dialog opens.
        owner.MoveTo(place);
        owner.Resize({200, 100});
        owner.Show(true);
        // Windows are moved in the window system's own time; without the wait, the dialog could
        // open before the owner has reached its place.
        test::Driver::Settle();

        const DialogTemplate& dialogTemplate = *GetParam();
        TDialog dialog(&owner, dialogTemplate);
        Measured measured;
        // These steps run inside Execute below, which returns once they have closed the dialog; by
        // then measured is filled in.
        User.ExpectDialog(dialogTemplate.caption, [&](const test::Window& shown) {
            const Rect frame = dialog.WindowRect();
            measured.client = dialog.ClientSize();
            measured.frame = {frame.Width(), frame.Height()};
            for (const ControlId button : shown.Controls())
                if ((button == IdOk || button == IdCancel) && !shown.IsInView(button))
                    measured.buttonsInView = false;
            shown.Close();
        });
        dialog.Execute();
        return measured;
    }
};

TEST_P(DialogFit, KeepsItsSizeWhereItFitsAndElseScrollsWithItsButtonsInView)
{
    const Measured unscaled = Run(OnLaptop);
    const Measured scaled = Run(OnScaledScreen);
    // The size at scale 1 decides which rule applies. A frame of 900 x 500 fits into 960 x 540, so
    // the dialog must keep its client size; one of 700 x 600 is too high and has to shrink to that
    // room.
    if (unscaled.frame.width <= ScaledRoom.width && unscaled.frame.height <= ScaledRoom.height) {
        EXPECT_EQ(scaled.client, unscaled.client);
    } else {
        EXPECT_LE(scaled.frame.width, ScaledRoom.width);
        EXPECT_LE(scaled.frame.height, ScaledRoom.height);
    }
    EXPECT_TRUE(scaled.buttonsInView);
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, DialogFit, testing::ValuesIn(EveryTemplate), [](const auto& test) {
    std::string name;
    // GoogleTest takes letters, digits and underscores in a test name, so the rest of the caption
    // is dropped. The cast is needed because isalnum is undefined for negative values, which a
    // char outside ASCII can have.
    for (const char c : test.param->caption)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    // The index keeps the names apart where captions are equal, as two tests of one name are not
    // accepted.
    return name + std::to_string(test.index);
});

} // namespace
} // namespace varlow
