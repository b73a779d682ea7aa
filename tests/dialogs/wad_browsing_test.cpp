/*
 * Writes small wad files, opens the browsing dialogs on them and checks the lines of their lists.
 * Open creates and loads the main wad, and Browse runs one dialog from its opening to OK. The dump
 * is the involved case: its rows are read from disk when they are asked for, so a file can fail
 * long after the entry was chosen.
 */
#include "core/master_directory.h"
#include "dialogs/master_dialog.h"
#include "dialogs/view_entry_dialog.h"
#include "dialogs/wadlist_dialog.h"
#include "support/wad_builder.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WadBrowsing : public WindowTest {
protected:
    static void Open(const Lumps& lumps)
    {
        // Each main wad ends with an empty E1M1 entry, which therefore appears in the expected
        // lists.
        WriteWad("Main.wad", "IWAD", lumps + Lumps{{"E1M1"}});
        LoadMainWad("Main.wad");
    }

    template <class Dialog>
    void Browse(const std::string& caption, const std::function<void(const Window&)>& steps)
    {
        // The steps are registered first because Execute returns only when the dialog has closed.
        User.ExpectDialog(caption, [&](const Window& dialog) {
            steps(dialog);
            dialog.Click(IdOk);
        });
        Dialog(nullptr).Execute();
    }
};

TEST_F(WadBrowsing, TheSelectedFileShowsItsOwnEntriesOrOnlyItsLevels)
{
    Open({{"PLAYPAL"}});
    // E1M10 and MAP123 merely begin like level names and must be left out.
    WriteWad("a.wad", "PWAD", {{"PLAYPAL"}, {"E1M10"}, {"MAP123"}, {"E1M1"}, {"MAP07"}});
    LoadPatchWad("a.wad");
    Browse<TWadlistDialog>("List of opened wad files", [](const Window& dialog) {
        EXPECT_THAT(dialog.Lines(WadList::Files), ElementsAre("main.wad", "a.wad"));
        dialog.Click(WadList::LevelsOnly);
        // No file is chosen yet, so there is nothing to list.
        EXPECT_THAT(dialog.Lines(WadList::Entries), IsEmpty());
        dialog.Choose(WadList::Files, 1);
        EXPECT_THAT(dialog.Lines(WadList::Entries), ElementsAre("E1M1", "MAP07"));
        dialog.Choose(WadList::Files, 0);
        dialog.Click(WadList::LevelsOnly);
        EXPECT_THAT(dialog.Lines(WadList::Entries), ElementsAre("PLAYPAL", "E1M1"));
    });
}

TEST_F(WadBrowsing, TheMasterDirectoryShowsWhereEachLumpLies)
{
    Open({{"TEXTURE1", Data(1234)}});
    Browse<TMasterDialog>("Master directory", [](const Window& dialog) {
        EXPECT_THAT(dialog.Lines(MasterList::Entries),
                    ElementsAre("NAME_____\tFILE______________________________\tSIZE__\tSTART____",
                                "TEXTURE1\tmain.wad\t001234\t0x0000000c", "E1M1\tmain.wad\t000000\t0x000004de"));
    });
}

TEST_F(WadBrowsing, KeysScrollTheMasterDirectoryAndMarkNoLine)
{
    Open(Lumps(100, {"LUMP"}));
    Browse<TMasterDialog>("Master directory", [](const Window& dialog) {
        const Picture top = dialog.Grab();
        dialog.Press("End");
        EXPECT_FALSE(dialog.Grab() == top);
        EXPECT_EQ(dialog.Value(MasterList::Entries), -1);
    });
}

TEST_F(WadBrowsing, TheDumpShowsTheChosenEntrySixteenBytesToARow)
{
    // Both entries have the same name, so the dump must go by the chosen line and not by the name.
    // The 17 bytes fill one row and start another, and include values on both edges of the
    // printable range 0x20 to 0x7E; others appear as blanks.
    Open({{"SAME"}, {"SAME", Data{0x00, 0x1F, 0x20, 0x7E, 0x7F, 0x80, 0xFF, '%'} + Name("ABCDEFGH") + Data{'A'}}});
    Browse<TViewEntryDialog>("Dump entry", [](const Window& dialog) {
        EXPECT_THAT(dialog.Lines(EntryDump::Dump), IsEmpty());
        dialog.Choose(EntryDump::Entries, 1);
        EXPECT_THAT(
            dialog.Lines(EntryDump::Dump),
            ElementsAre("Contents of entry SAME (size = 17 bytes):",
                        "000000:\t00\t1F\t20\t7E\t7F\t80\tFF\t25\t41\t42\t43\t44\t45\t46\t47\t48\t   ~   %ABCDEFGH",
                        "000010:\t41" + std::string(16, '\t') + "A"));
        dialog.Choose(EntryDump::Entries, 0);
        EXPECT_THAT(dialog.Lines(EntryDump::Dump), ElementsAre("Contents of entry SAME (size = 0 bytes):"));
    });
}

TEST_F(WadBrowsing, TheDumpReadsARowOnlyWhenItIsShownAndGivesUpOnAFileCutShort)
{
    Open({{"BIG", Data(100'000, 'x')}});
    Browse<TViewEntryDialog>("Dump entry", [this](const Window& dialog) {
        dialog.Choose(EntryDump::Entries, 0);
        EXPECT_THAT(dialog.Line(EntryDump::Dump, 4097), testing::StartsWith("010000:\t78\t"));

        std::filesystem::resize_file("Main.wad", 70'000);
        // Row 5999 starts at offset 95984, beyond the cut. The failed read gives an empty line at
        // first; the box and the emptying of the list follow when the timers run.
        EXPECT_EQ(dialog.Line(EntryDump::Dump, 6000), "");
        User.ExpectBox("Error reading from \"main.wad\"");
        User.ElapseTimers({});
        EXPECT_EQ(dialog.LineCount(EntryDump::Dump), 0);
        // The start of the file is still there, so choosing the entry again works.
        dialog.Choose(EntryDump::Entries, 0);
        EXPECT_THAT(dialog.Line(EntryDump::Dump, 1), testing::StartsWith("000000:\t78\t"));
    });
}

TEST_F(WadBrowsing, TheDumpOfAHugeEntryStopsAtSixteenMegabytes)
{
    // One byte more than 1048576 rows of 16 can hold. The user is told of the limit, and the last
    // byte gets no row.
    Open({{"HUGE", Data(0x1000001)}});
    Browse<TViewEntryDialog>("Dump entry", [this](const Window& dialog) {
        User.ExpectBox("limited to 1048576 items (offset 1000000).");
        dialog.Choose(EntryDump::Entries, 0);
        EXPECT_EQ(dialog.LineCount(EntryDump::Dump), 1 + 1048576);
    });
}

} // namespace
} // namespace varlow::test
