// A small level and short name lists, and a way to run one dialog over them.
#pragma once

#include "core/level.h"
#include "core/master_directory.h"
#include "core/texture_lists.h"
#include "edit/selection.h"
#include "support/fixtures.h"

#include <functional>
#include <set>

namespace varlow::test {

using Steps = std::function<void(const Window&)>;
using Controls = std::set<ControlId>;

// Returns a copy, which does not follow later changes to the table and suits the container
// matchers.
template <class Record>
std::vector<Record> Records(const Block<Record>& table)
{
    return {table.begin(), table.end()};
}

// The tests rely on the exact numbers set up here, such as five SideDefs, so that a newly created
// one gets number 5. Changing the room means going through the expected values of the derived
// tests.
class DialogTest : public WindowTest {
protected:
    // One square room, Sector 0, whose LineDef 0 alone has a second side. Sectors 1 and 2 are unused.
    DialogTest()
    {
        GameKind = Game::Doom2;
        WallTextureList = {{0, 0, Name8("-")}, {64, 128, Name8("GRAY1")}, {256, 72, Name8("STARTAN3")}};
        // Tests choose textures by their row, so the order of these entries matters.
        FlatList = {{64, 64, Name8("FLAT1")}, {64, 64, Name8("FLAT18")}, {64, 64, Name8("FLOOR0_3")}};

        for (const Vertex vertex : {Vertex{0, 0}, {0, 256}, {256, 256}, {256, 0}})
            LevelVertices.Append(vertex);
        // LineDefs 1 to 3 leave out the last field, the second SideDef, and get its default,
        // NoObject. LineDef 0 has SideDefs 0 and 4.
        for (const LineDef lineDef :
             {LineDef{0, 1, 4, 0, 0, 0, 4}, {1, 2, 1, 0, 1, 1}, {2, 3, 1, 0, 2, 2}, {3, 0, 1, 0, 4, 3}})
            LevelLineDefs.Append(lineDef);
        // Makes SideDefs 0 to 4 with x offsets 0, 10, 20, 30 and 40, which tell them apart after a
        // copy.
        for (std::int16_t offset = 0; offset < 50; offset += 10)
            LevelSideDefs.Append({offset, 0, Name8("-"), Name8("-"), Name8("STARTAN3"), 0});
        // Three rounds, with 64, 128 and 192: the position of a Thing and the ceiling height of a
        // Sector.
        for (std::int16_t place = 64; place < 256; place += 64) {
            LevelThings.Append({place, place, 90, 1, 7});
            LevelSectors.Append({0, place, Name8("FLOOR0_3"), Name8("FLAT18"), 160, 0, 0});
        }
        RecomputeLevelBounds();
    }

    // The script goes on with what `steps` bring up, which `expectMore` names.
    template <class Dialog, class... Args>
    bool Run(const Steps& steps, const std::function<void()>& expectMore, Args&&... args)
    {
        Dialog dialog(MainWindow(), std::forward<Args>(args)...);
        // Execute returns only when the dialog has closed, so everything must be announced before
        // it. The dialog itself comes first because its caption is needed, and what its steps
        // bring up follows in order of appearance.
        User.ExpectDialog(dialog.Caption(), steps);
        if (expectMore)
            expectMore();
        return dialog.Execute();
    }

    template <class Dialog>
    bool Edit(const Selection& selection, const Steps& steps, const std::function<void()>& expectMore = {})
    {
        return Run<Dialog>(steps, expectMore, selection);
    }

    std::function<void()> Box(const std::string& text, Answer answer = Answer::Ok)
    {
        // Returns a function instead of announcing the box at once, because Run must announce the
        // dialog before it. The text is captured by value since it is used later.
        return [=, this] { User.ExpectBox(text, answer); };
    }

    // A confirm dialog that opens with just `ticked`, where `clicks` are made.
    std::function<void()> Confirm(const std::string& kind, const Controls& ticked,
                                  const std::vector<ControlId>& clicks = {IdOk})
    {
        // Both lambdas copy what they use: the inner one runs when the dialog opens, after the
        // parameters of Confirm are gone.
        return [=, this] {
            User.ExpectDialog("Confirm copy of " + kind + " attributes", [=](const Window& dialog) {
                EXPECT_EQ(Checked(dialog), ticked);
                for (const ControlId control : clicks)
                    dialog.Click(control);
            });
        };
    }

    static Controls Checked(const Window& dialog)
    {
        // Collects the ticks of the whole dialog, so that an unexpected one fails the comparison
        // just as a missing one does.
        Controls checked;
        for (const ControlId control : dialog.Controls())
            if (dialog.IsChecked(control))
                checked.insert(control);
        return checked;
    }

    static void JustOk(const Window& dialog) { dialog.Click(IdOk); }
};

} // namespace varlow::test
