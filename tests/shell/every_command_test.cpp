/*
 * Sends the commands that the program offers, one by one, and fails for one that changes nothing a
 * user could see. The commands are gathered from menus, tool buttons, accelerators and popups into
 * a set, so one offered in several places counts once. Around each command a snapshot is taken and
 * compared. In the editor the level is set up anew before each command that is tried, because the
 * one before may have changed anything.
 */
#include "editor/edit_modes.h"
#include "resources/hints.h"
#include "resources/main_menu.h"
#include "support/editor_test.h"

#include <set>

namespace varlow::test {
namespace {

const std::set<CommandId> NotBuilt{Cmd::FindChange, Cmd::RepeatFind, Cmd::Preview3D};

// Entries with command 0 give nothing themselves, but their items are still searched; the
// recursion ends at entries without items.
void CollectCommands(const Menu& menu, std::set<CommandId>& commands)
{
    for (const MenuItem& item : menu) {
        if (item.command != 0)
            commands.insert(item.command);
        CollectCommands(item.items, commands);
    }
}

// Gives every command that a menu, a popup, a key or a button can give, and looks for its effect.
class EveryCommand : public EditorTest {
protected:
    EveryCommand()
    {
        Start({"-w", Freedoom2, "-z", "4", "-gs", "64", "-sg"});
        User.OnOtherBoxes([this](const MessageBox& box) {
            // A box or dialog is answered at once and gone before the second snapshot, so only
            // this count shows that it was there. Questions get No.
            ++WindowsShown;
            return box.buttons == BoxButtons::Ok ? Answer::Ok : Answer::No;
        });
        User.OnOtherDialogs([this](const Window& dialog) {
            ++WindowsShown;
            dialog.Close();
        });
        User.OnOtherFileDialogs([this] {
            ++WindowsShown;
            return std::nullopt;
        });
    }

    std::set<CommandId> OfferedCommands(const std::vector<Accelerator>& accelerators) const
    {
        std::set<CommandId> commands;
        for (const std::vector<MenuEntry>& entries : {User.MenuEntries(), User.ToolButtons()}) {
            for (const MenuEntry& entry : entries) {
                EXPECT_NE(HintText(entry.command), "") << entry.command;
                commands.insert(entry.command);
            }
        }
        for (const Accelerator& accelerator : accelerators)
            commands.insert(accelerator.command);
        return commands;
    }

    // All that a user could notice.
    auto Observe(CommandId command) const
    {
        // Both snapshots must be taken for the same command, since the check mark is that
        // command's own. The count of windows only rises, so closing one cannot hide that it
        // appeared.
        return std::tuple(WindowsShown, User.IsPopupOpen(), User.Find("VarlowHelp").has_value(), User.Client().Grab(),
                          Frame().QueryCommand(command).checked, Frame().Editor() ? UndoLabel() : "no editor");
    }

    void ExpectEffect(CommandId command)
    {
        const auto before = Observe(command);
        Frame().SendCommand(command);
        Driver::Settle();
        EXPECT_TRUE(Observe(command) != before) << "command " << command << " does nothing";
        User.CloseMenus();
        // Left open, the help would be in the next command's first snapshot, and a command that
        // opens it could seem to do nothing.
        if (const std::optional<Window> help = User.Find("VarlowHelp"))
            help->Close();
    }

    // A state in which the commands have something to do: faults for the checks, steps to undo and to redo, a
    // selection.
    void Prepare(const ModeInfo& mode)
    {
        if (Frame().Editor()) {
            // With the flags cleared, the changes of the last round do not count as unsaved when
            // the editor ends.
            LevelChanged = LevelGeometryChanged = false;
            Frame().EndEditor();
        }
        Frame().StartEditor("MAP30", false);
        Map().Resize(MapSize);
        LevelSideDefs[LevelLineDefs[1].firstSideDef] = {
            .yOffset = 1, .normalTexture = Name8("NO_SUCH"), .sector = NoObject};
        LevelSectors[0].floorTexture = Name8(NoTexture);
        LevelVertices.Append({});
        // Alt+Backspace takes back the last step, which leaves that one to redo and an earlier one
        // to undo.
        for (const char* key : {"N", "O", "O", "Alt+Backspace"})
            Map().Press(key);
        Frame().SendCommand(mode.command);
        Map().Type("nm");
    }

    int WindowsShown = 0;
};

TEST_F(EveryCommand, OfTheMainMenuDoesSomething)
{
    for (const CommandId command : OfferedCommands({std::begin(MainAccelerators), std::end(MainAccelerators)}))
        ExpectEffect(command);
}

TEST_F(EveryCommand, OfTheEditorDoesSomethingOrIsMeantToBeDisabled)
{
    std::set<CommandId> tried;
    for (const ModeInfo& mode : EditModes) {
        Prepare(mode);
        std::set<CommandId> commands = OfferedCommands(EditorAccelerators);
        CollectCommands(mode.menus->objectPopup, commands);
        CollectCommands(EmptyMapPopup, commands);
        for (const CommandId command : commands) {
            // Checked in every mode, even for a command that was already tried in another.
            EXPECT_EQ(Frame().QueryCommand(command).enabled, !NotBuilt.contains(command)) << command;
            // A command shared by several modes runs only in the first that offers it: insert
            // gives false the second time.
            if (NotBuilt.contains(command) || !tried.insert(command).second)
                continue;
            // The window is moved away first, so that laying out the windows has something to put
            // back.
            if (command == Cmd::LayoutNow)
                Map().Child("Thing")->Drag({10, 10}, {10, -50});
            // Another layout is chosen first, so that this one makes a visible difference.
            if (command == Cmd::LayoutRowDownLeft)
                Frame().SendCommand(Cmd::LayoutColumnUpRight);
            ExpectEffect(command);
            Prepare(mode);
        }
    }
}

} // namespace
} // namespace varlow::test
