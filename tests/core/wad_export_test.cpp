/*
 * Builds wad files from the loaded master directory and compares the results byte by byte or lump
 * by lump. The fixture loads a wad of known sizes, and hooks that run while messages are
 * dispatched play the user who cancels a running build. Other tests make the build fail while
 * writing, opening or reading, and check that the target file keeps its old content. The last one
 * puts a saved level into a full game wad and has the game play it.
 */
#include "build/level_save.h"
#include "core/level_lumps.h"
#include "core/options.h"
#include "core/wad_export.h"
#include "resources/work_dialog.h"
#include "support/file_size_limit.h"
#include "support/game.h"
#include "support/wad_builder.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;

const Data Pwad{'P', 'W', 'A', 'D'};
const Data Iwad{'I', 'W', 'A', 'D'};

class WadExport : public WindowTest {
protected:
    WadExport()
    {
        WriteWad("main.wad", "IWAD", MainLumps);
        LoadMainWad("main.wad");
    }

    // As soon as the gauge has moved, and the program listens.
    void PressCancel()
    {
        // Returning false means not yet, and the check is made again at a later message. Text and
        // position are noted before the click, for the test to compare once the build has
        // returned.
        User.OnDispatch([this] {
            const std::optional<Window> dialog = User.Find("Working...");
            if (!dialog || dialog->Value(Work::Progress) == 0)
                return false;
            MessageAtCancel = dialog->Text(Work::Message);
            PercentAtCancel = dialog->Value(Work::Progress);
            dialog->Click(IdCancel);
            return true;
        });
    }

    // The sizes fix the numbers expected below: 300 + 900 KB give the "1.200Kb" of the message,
    // and the gauge stands at 300 / 1200 = 25 percent after "A".
    const Lumps MainLumps{{"A", Data(300 * 1024, 1)}, {"E1M1"}, {"B", Data(900 * 1024, 2)}};
    std::string MessageAtCancel;
    int PercentAtCancel = 0;
};

TEST_F(WadExport, AOneLumpWadHasItsDirectoryBeforeItsData)
{
    WriteFile("raw", "xyz");
    WriteFile("empty", "");
    const std::pair<const char*, Data> cases[] = {{"raw", {'x', 'y', 'z'}}, {"empty", {}}};
    for (const auto& [rawName, data] : cases) {
        const InputFile raw = InputFile::Open(rawName).value();
        ASSERT_TRUE(WriteWholeFile(
            "out.wad", [&](OutputFile& out) { SaveRawFileAsPwad(out, raw, "texture1x"); }, [](const NotCreated&) {}));
        // The header is 12 bytes and the one directory entry 16, so the data starts at 28 even
        // when it is empty. The name is put in upper case and cut to eight characters.
        EXPECT_EQ(ReadFile("out.wad"),
                  Pwad + Longs({1, 12, 28, static_cast<int>(data.size())}) + Name("TEXTURE1") + data);
    }
}

TEST_F(WadExport, OnlyAnEmptyLumpKeepsTheOffsetZero)
{
    // The directory is at 12. HEADER is a lump of 4 bytes at offset 0, so its data is the wad's
    // own "IWAD"; E1M1 is empty at 0 and WILD empty at -9.
    WriteFile("odd.wad", Iwad + Longs({3, 12, 0, 4}) + Name("HEADER") + Longs({0, 0}) + Name("E1M1") + Longs({-9, 0}) +
                             Name("WILD"));
    LoadMainWad("odd.wad");
    BuildWadFile("out.wad", WadType::Main);
    // HEADER's 4 bytes now lie at 12, which puts the directory at 16. E1M1 keeps its 0, while
    // WILD's -9 becomes the current write position, 16.
    EXPECT_EQ(ReadFile("out.wad"), Iwad + Longs({3, 16}) + Iwad + Longs({12, 4}) + Name("HEADER") + Longs({0, 0}) +
                                       Name("E1M1") + Longs({16, 0}) + Name("WILD"));
}

TEST_F(WadExport, AConfirmedCancelLeavesAValidWadOfTheLumpsCopiedSoFar)
{
    // Turns on time slicing, without which the build does not react to the dialog, as a test below
    // shows.
    OptBuildPriority = 1;
    PressCancel();
    User.ExpectBox("Do you really want to cancel ?", Answer::Yes);
    BuildWadFile("out.wad", WadType::Main);
    EXPECT_EQ(MessageAtCancel, "Building a new Main Wad file \"out.wad\" (size of 1.200Kb)");
    EXPECT_EQ(PercentAtCancel, 25);
    EXPECT_TRUE(ReadFile("out.wad") == WadBytes("IWAD", {MainLumps[0]}));
}

TEST_F(WadExport, TheBuildGoesOnWhenTheCancelIsTakenBack)
{
    OptBuildPriority = 1;
    PressCancel();
    User.ExpectBox("Do you really want to cancel ?", Answer::No);
    BuildWadFile("out.wad", WadType::Main);
    EXPECT_TRUE(ReadWad("out.wad") == MainLumps);
}

TEST_F(WadExport, EscapeCancelsAgainAfterTheCancelWasTakenBack)
{
    OptBuildPriority = 1;
    // Only while the dialog has the keyboard, as the user's key would reach it.
    const auto pressEscapeAfterBoxes = [this](std::size_t boxes) {
        // Besides the gauge, the number of boxes shown so far decides whose turn it is: the second
        // Escape waits until the first question has been answered and the keyboard is back with
        // the dialog.
        User.OnDispatch([this, boxes] {
            const std::optional<Window> dialog = User.Find("Working...");
            if (!dialog || !dialog->HasKeyboard() || dialog->Value(Work::Progress) == 0 || User.Boxes().size() != boxes)
                return false;
            dialog->Press("Escape");
            return true;
        });
    };
    pressEscapeAfterBoxes(0);
    User.ExpectBox("Do you really want to cancel ?", Answer::No);
    pressEscapeAfterBoxes(1);
    User.ExpectBox("Do you really want to cancel ?", Answer::Yes);
    BuildWadFile("out.wad", WadType::Main);
    // The first Escape is heard after "A" and the second after the empty "E1M1", so "B" is left
    // out.
    EXPECT_TRUE(ReadWad("out.wad") == (Lumps{MainLumps[0], MainLumps[1]})) << "cancelled at the next lump";
}

TEST_F(WadExport, WithoutTimeSlicingCancelIsNeverHeard)
{
    PressCancel();
    BuildWadFile("out.wad", WadType::Main);
    // Still empty, so the hook never met a dialog whose gauge had moved.
    EXPECT_EQ(MessageAtCancel, "");
    EXPECT_TRUE(ReadWad("out.wad") == MainLumps);
}

TEST_F(WadExport, AFailedBuildIsReportedWithItsCauseAndLeavesOnlyTheFileThatWasThere)
{
    WriteFile("out.wad", Pwad);
    WriteFile("file", "");
    const std::string out = (std::filesystem::current_path() / "out.wad").string();
    // The first limit is hit inside the first lump. The second lets through the 12-byte header and
    // 1200 KB of lumps, then 8 of the directory's 48 bytes. The capital letter in the message
    // tells the two stages apart.
    const std::pair<int, std::string> fullDisks[] = {
        {1000, "Error writing to file \"" + out + "\": File too large"},
        {1200 * 1024 + 20, "error writing to file \"" + out + "\": File too large"},
    };
    for (const auto& [limit, message] : fullDisks) {
        // Lifted at the end of each round, so the cases after this loop fail for their own
        // reasons.
        const FileSizeLimit fullDisk(limit);
        User.ExpectBox(message);
        BuildWadFile("out.wad", WadType::Main);
    }
    const std::pair<const char*, const char*> unwritable[] = {
        {"no/out.wad", "Unable to open file \"no/out.wad\": No such file or directory"},
        {"file/out.wad", "Unable to open file \"file/out.wad\": Not a directory"},
    };
    for (const auto& [fileName, message] : unwritable) {
        User.ExpectBox(message);
        BuildWadFile(fileName, WadType::Main);
    }
    // The directory is already in memory and still describes the full file. "A" can be read, but
    // "B" now ends beyond the 400 KB that are left.
    std::filesystem::resize_file("main.wad", 400 * 1024);
    User.ExpectBox("Error reading from \"main.wad\"");
    BuildWadFile("out.wad", WadType::Main);

    // No partly written file may remain under another name either.
    EXPECT_THAT(FilesIn(), ElementsAre("file", "main.wad", "out.wad"));
    EXPECT_EQ(ReadFile("out.wad"), Pwad);
}

TEST_F(WadExport, LumpsThatAddUpToMoreThanAWadCanAddressAreNotWritten)
{
    // The last entry is "B", so some 2997 lumps of 900 KB add up to about 2.6 GiB, though main.wad
    // itself stays small.
    MasterDirectory.resize(3000, MasterDirectory.back());
    User.ExpectBox("Error writing to file \"out.wad\": a WAD file holds at most 2 GiB");
    BuildWadFile("out.wad", WadType::Main);
    EXPECT_THAT(FilesIn(), ElementsAre("main.wad"));
}

TEST_F(WadExport, FreedoomPlusASavedLevelMakesAMainWadThatTheGamePlays)
{
    OptExpert = true;
    LoadMainWad(Freedoom2);
    LoadLevelObjects("MAP01");
    LevelSectors[0].light = 255;
    LevelGeometryChanged = true;
    ASSERT_TRUE(SaveLevelFile("level.wad", "MAP01"));
    // Nothing loads level.wad in between: saving alone must have brought the new level into the
    // master directory.
    BuildWadFile("doom2.wad", WadType::Main);

    Lumps expected = ReadWad(Freedoom2);
    // Overwrites lump by lump from MAP01 on, which relies on the saved level having the same lumps
    // in the same order as Freedoom's.
    std::ranges::copy(ReadWad("level.wad"), std::ranges::find(expected, "MAP01", &Lump::name));
    EXPECT_TRUE(ReadWad("doom2.wad") == expected);
    EXPECT_TRUE(GamePlays("MAP01", "doom2.wad", {}));
}

} // namespace
} // namespace varlow::test
