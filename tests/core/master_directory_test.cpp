/*
 * Builds WAD files in the test's folder, loads them over each other and compares the merged
 * directory with the expected list of lumps. The lumps in most tests hold one byte that names
 * their origin, 0 for the main WAD and other numbers for patches, so a comparison shows both the
 * order and the file that won. Further tests cover which files stay open, how files are told
 * apart, and how damaged, missing or changed files are turned away.
 */
#include "core/master_directory.h"
#include "core/messages.h"
#include "support/wad_builder.h"

#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace varlow::test {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

// A level whose every lump holds this one byte, which tells where the lump came from.
Lumps Level(const std::string& marker, std::uint8_t origin, std::size_t lumpCount = LevelLumpNames.size())
{
    // The marker is not part of lumpCount, so a count of 0 gives a marker alone.
    Lumps lumps{{marker, {origin}}};
    for (const std::string_view name : std::span(LevelLumpNames).first(lumpCount))
        lumps.push_back({std::string(name), {origin}});
    return lumps;
}

// Reads each entry through the file it points to, so a comparison also catches a stale offset or a
// wrong file, not just a wrong name.
Lumps Visible()
{
    Lumps lumps;
    for (const MasterDirEntry& entry : MasterDirectory) {
        const Bytes data = ReadLump(entry);
        lumps.push_back({std::string(entry.name.Text()), {data.begin(), data.end()}});
    }
    return lumps;
}

std::vector<std::string> OpenNames()
{
    std::vector<std::string> names;
    for (const WadFile& wad : OpenWadList)
        names.push_back(wad.fileName);
    return names;
}

class Wads : public Test {
protected:
    static void Main(const Lumps& lumps)
    {
        WriteWad("main.wad", "IWAD", lumps);
        LoadMainWad("main.wad");
    }

    static void Patch(const std::string& name, const Lumps& lumps)
    {
        WriteWad(name, "PWAD", lumps);
        LoadPatchWad(name);
        // Tests that call LoadPatchWad directly leave this step out.
        DropUnusedWads();
    }

    const Lumps Palette{{"PLAYPAL", {0}}};
    const Lumps TwoLevels = Level("E1M1", 0) + Level("E1M2", 0);
};

TEST_F(Wads, TheMainWadDecidesTheGame)
{
    LoadMainWad(Freedoom2);
    EXPECT_EQ(GameKind, Game::Doom2);
    LoadMainWad(Freedoom1);
    EXPECT_EQ(GameKind, Game::Doom);
    // An episode marker together with MUMMA1 makes it Heretic, while MAP01 on its own is not
    // enough for any game.
    Main({{"E1M1"}, {"MUMMA1"}});
    EXPECT_EQ(GameKind, Game::Heretic);
    EXPECT_EQ(User.CatchFatalError([] { Main({{"MAP01"}}); }),
              "The main WAD file in the initialization file is not a valid file.");
}

TEST_F(Wads, AnUnusableMainWadIsFatal)
{
    WriteWad("patch.wad", "PWAD", TwoLevels);
    // The file is found although the case differs, and the message gives its name in lower case.
    EXPECT_THAT(User.CatchFatalError([] { LoadMainWad("PATCH.WAD"); }),
                testing::StartsWith("\"patch.wad\" is not a valid main WAD file.\n"));
    EXPECT_THAT(User.CatchFatalError([] { LoadMainWad("none.wad"); }), testing::HasSubstr("not a valid main WAD"));
    // The system's reason comes in a box of its own before the fatal message.
    EXPECT_THAT(User.Boxes(), testing::Contains(testing::Field(
                                  &MessageBox::text, "Error opening \"none.wad\": No such file or directory")));
}

TEST_F(Wads, APatchReplacesWhatIsThereAndAppendsWhatIsNew)
{
    Main(Palette + TwoLevels + Palette);
    std::vector<std::string> statuses;
    SetStatusDisplay([&](std::string_view text) { statuses.emplace_back(text); });
    Patch("A.wad", Level("MAP05", 1) + Level("E1M2", 1) + Lumps{{"MYLUMP", {1}}, {"PLAYPAL", {1}}, {"THINGS", {1}}});
    SetStatusDisplay({});

    // A lump outside a level replaces only the first entry of its name. The loose THINGS therefore
    // lands in E1M1, and the second PLAYPAL keeps the main WAD's byte.
    Lumps first = Level("E1M1", 0);
    first[1].data = {1};
    EXPECT_EQ(Visible(), (Lumps{{"PLAYPAL", {1}}} + first + Level("E1M2", 1) + Palette + Level("MAP05", 1) +
                          Lumps{{"MYLUMP", {1}}}));
    EXPECT_THAT(statuses,
                ElementsAre("Loading patch WAD file: a.wad...", "[Adding level MAP05]", "[Updating level E1M2]",
                            "[Adding new entry MYLUMP]", "[Updating entry PLAYPAL]", "[Updating entry THINGS]", ""));
}

TEST_F(Wads, AShortRunStopsAtTheNextMarkerAndLeavesNoEmptyEntries)
{
    Main(TwoLevels);
    // E1M1 brings its marker and THINGS only. Its run must end at the E1M8 marker, so its other
    // lumps stay those of the main WAD. E1M9 is a bare marker at the end of the file.
    Patch("a.wad", Level("E1M1", 1, 1) + Level("E1M8", 1, 2) + Level("E1M2", 1) + Level("E1M9", 1, 0));

    Lumps first = Level("E1M1", 0);
    first[0].data = first[1].data = {1};
    EXPECT_EQ(Visible(), first + Level("E1M2", 1) + Level("E1M8", 1, 2) + Level("E1M9", 1, 0));
    EXPECT_EQ(LevelLumps(*FindLumpEntry("E1M8")).size(), 2U);
    EXPECT_EQ(LevelLumps(*FindLumpEntry("E1M9")).size(), 0U);
}

TEST_F(Wads, ALevelWithoutNodesDoesNotKeepASecondSectorsLump)
{
    Main(TwoLevels);
    // The four lumps end with VERTEXES and SECTORS follows at once, with the node lumps left out.
    // It must take the place of the level's own SECTORS and not stand beside it.
    Patch("a.wad", Level("E1M1", 1, 4) + Lumps{{"SECTORS", {1}}});
    const auto lumps = LevelLumps(*FindLumpEntry("E1M1"));
    EXPECT_EQ(std::ranges::count(lumps, Name8("SECTORS"), &MasterDirEntry::name), 1);
    EXPECT_EQ(FindLumpEntry(lumps, "SECTORS")->file->fileName, "a.wad");
}

TEST_F(Wads, AFullLevelOverAShortOneOverwritesNothingBehindIt)
{
    // E1M1 and E1M2 have two lumps and one, but c.wad brings both in full. Copying the longer runs
    // over the short ones would wipe out the E1M2 marker and the palette, so room has to be made
    // first.
    Main(Level("E1M1", 0, 2) + Level("E1M2", 0, 1) + Palette);
    Patch("a.wad", Level("E1M3", 1, 3));
    Patch("b.wad", {{"MYLUMP", {2}}});
    const Lumps levels = Level("E1M1", 3) + Level("E1M2", 3);
    Patch("c.wad", levels + Level("E1M3", 3));
    EXPECT_EQ(Visible(), (levels + Palette + Level("E1M3", 3) + Lumps{{"MYLUMP", {2}}}));
}

TEST_F(Wads, PatchesThatNoLongerShowAreDroppedButNeverTheMainWad)
{
    Main(TwoLevels);
    Patch("a.wad", Level("E1M1", 1));
    Patch("b.wad", Level("E1M2", 2));
    // Now no lump of main.wad shows either, yet it must stay open.
    Patch("c.wad", Level("E1M1", 3) + Level("E1M2", 3));
    EXPECT_THAT(OpenNames(), ElementsAre("main.wad", "c.wad"));
}

TEST_F(Wads, AFileIsFoundExactlyFirstAndIsTheSameUnderAllItsNames)
{
    Main(TwoLevels);
    // The two names differ only in the case of their ending. An exact match has to win, or the
    // second call would open the first file again.
    Patch("Été 1.wad", {{"UPPER", {1}}});
    Patch("Été 1.WAD", {{"OTHER", {2}}});
    ASSERT_EQ(OpenWadList.size(), 3U);

    fs::create_symlink("Été 1.wad", "soft.wad");
    fs::create_hard_link("Été 1.WAD", "hard.wad");
    // One name reaches the first file through a symbolic link and in another case, the other is a
    // second directory entry of the second file. Neither may open a file again, so comparing names
    // is not enough.
    for (const char* name : {"SOFT.WAD", "./hard.wad"})
        LoadPatchWad(name);
    EXPECT_EQ(OpenWadList.size(), 3U);
    EXPECT_EQ(Visible(), (TwoLevels + Lumps{{"UPPER", {1}}, {"OTHER", {2}}}));
}

TEST_F(Wads, ReopeningAChangedFileLeavesNothingOfItsOldContents)
{
    // The file is changed in both ways: written over, and removed and created anew under the same
    // name.
    for (const bool replaced : {false, true}) {
        Main(TwoLevels + Palette);
        Patch("a.wad", Palette + Lumps{{"GONE", {1}}, {"KEPT", {1}}});
        Patch("b.wad", Level("E1M1", 2) + Lumps{{"OF_B", {2}}});
        Patch("c.wad", Level("E1M1", 3) + Lumps{{"OF_C", {3}}});
        // Loading b.wad again puts its E1M1 back over the one from c.wad.
        LoadPatchWad("b.wad");

        if (replaced)
            fs::remove("a.wad");
        Patch("a.wad", {{"KEPT", {4, 4, 4}}});
        // A file loaded again keeps its place in this list, whereas the entries compared below
        // follow the order of loading: OF_B comes after OF_C, and KEPT is last.
        EXPECT_THAT(OpenNames(), ElementsAre("main.wad", "a.wad", "b.wad", "c.wad"));
        EXPECT_EQ(Visible(), (Level("E1M1", 2) + Level("E1M2", 0) + Palette +
                              Lumps{{"OF_C", {3}}, {"OF_B", {2}}, {"KEPT", {4, 4, 4}}}));
    }
}

TEST_F(Wads, AFileThatIsNoSoundWadIsRefusedAndChangesNothing)
{
    const Data pwad{'P', 'W', 'A', 'D'};
    // These WADs are 28 bytes long, 12 of header and 16 for the single directory entry. A lump of
    // one byte at 28 thus lies just past the end.
    const auto withLump = [&](int start, int size) { return pwad + Longs({1, 12, start, size}) + Name("PLAYPAL"); };
    // Each case breaks one rule. 0x10000000 entries of 16 bytes come to 2^32, which is 0 in 32-bit
    // arithmetic; two entries need 32 bytes where 31 follow; and the last lump's start and size
    // overflow a signed 32-bit sum.
    const Data cases[] = {
        {},
        pwad + Longs({0}),
        WadBytes("ZWAD", Palette),
        pwad + Longs({-1, 12}),
        pwad + Longs({0x10000000, 12}),
        pwad + Longs({1, -16}) + Data(16),
        pwad + Longs({2, 12}) + Data(31),
        withLump(28, 1),
        withLump(-4, 4),
        withLump(12, -1),
        withLump(0x7FFFFFFF, 0x7FFFFFFF),
    };
    Main(TwoLevels);
    Patch("a.wad", Level("E1M1", 1));
    for (const Data& contents : cases) {
        // Removing the file first keeps its old contents alive for the handle that is still open.
        // The old level must go on being read from there after each refusal.
        fs::remove("a.wad");
        WriteFile("a.wad", contents);
        User.ExpectBox("\"a.wad\" is not a valid WAD (IWAD or PWAD) file");
        User.ExpectBox("\"a.wad\" is not a patch WAD file");
        LoadPatchWad("a.wad");
        EXPECT_EQ(Visible(), Level("E1M1", 1) + Level("E1M2", 0));
        EXPECT_EQ(OpenWadList.size(), 2U);
    }
}

TEST_F(Wads, AMissingFileAndAMainWadAreNoPatches)
{
    Main(TwoLevels);
    User.ExpectBox("Warning: patch WAD file \"none.wad\" doesn't exist.  Ignored.");
    LoadPatchWad("NONE.WAD");
    User.ExpectBox("\"main.wad\" is not a patch WAD file");
    LoadPatchWad("main.wad");
    EXPECT_THAT(OpenNames(), ElementsAre("main.wad"));
}

TEST_F(Wads, APatchWadThatWouldTakeTheLastFreeFilesIsRefusedWithItsReason)
{
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    // Puts the limit back even when an ASSERT leaves the test early; otherwise later tests in this
    // process would run short of files. The pointer owns no memory, it only calls setrlimit at the
    // end of the scope.
    const auto restore =
        std::unique_ptr<rlimit, void (*)(rlimit*)>(&saved, [](rlimit* limit) { setrlimit(RLIMIT_NOFILE, limit); });
    Main(TwoLevels);
    // Room for three more WADs beside those files that the window system must keep.
    const int lowestFree = open("/dev/null", O_RDONLY);
    close(lowestFree);
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again, so
    // lowering that one could not be undone.
    const rlimit tight{static_cast<rlim_t>(lowestFree + 64 + 3), saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);

    for (int number = 0; number < 3; ++number)
        Patch(Format("p%d.wad", number), {{Format("LUMP%d", number)}});
    User.ExpectBox("Error opening \"p3.wad\": Too many open files");
    User.ExpectBox("\"p3.wad\" is not a patch WAD file");
    Patch("p3.wad", {{"LUMP3"}});
    EXPECT_EQ(OpenWadList.size(), 4U);

    // The refusal must come while descriptors are still free, not when the last one is gone.
    const int stillFree = open("/dev/null", O_RDONLY);
    EXPECT_GE(stillFree, 0);
    close(stillFree);
    RaiseOpenFileLimit();
    rlimit raised{};
    getrlimit(RLIMIT_NOFILE, &raised);
    EXPECT_EQ(raised.rlim_cur, saved.rlim_max);
}

TEST_F(Wads, AnEmptyLumpMayHaveAnyOffset)
{
    Main(TwoLevels);
    // The lump's start is -77, which is accepted because its size is 0.
    WriteFile("a.wad", Data{'P', 'W', 'A', 'D'} + Longs({1, 12, -77, 0}) + Name("S_START"));
    LoadPatchWad("a.wad");
    EXPECT_EQ(Visible().back(), (Lump{"S_START", {}}));
}

TEST_F(Wads, ManyEntriesAndLargeLumpsAreRead)
{
    Lumps lumps{{"BIG", Data(200'000, 7)}};
    for (int number = 0; number < 5000; ++number)
        lumps.push_back({Format("L%d", number), Words({number})});
    Main(TwoLevels);
    Patch("a.wad", lumps);
    // A plain truth check, since EXPECT_EQ would print thousands of lumps on failure.
    EXPECT_TRUE(Visible() == TwoLevels + lumps);
}

TEST_F(Wads, AFileThatShrinksWhileOpenCannotBeReadAndIsNamed)
{
    Main(TwoLevels);
    // The directory is already in memory, so the entry is still there while its bytes are gone.
    fs::resize_file("main.wad", WadHeaderSize);
    try {
        ReadLump(MasterDirectory.back());
        ADD_FAILURE() << "the lump was read";
    } catch (const ReadError& error) {
        EXPECT_STREQ(error.what(), "Error reading from \"main.wad\"");
    }
}

TEST_F(Wads, ALumpIsFoundByItsWholeNameInItsOwnCase)
{
    // THINGSX must not answer to its first six letters. TEXTURE1 fills all eight places, so a
    // longer name cut to eight finds it. The last name ends at its zero byte, and what follows
    // does not count.
    Main({{"E1M1"}, {"THINGSX"}, {"TEXTURE1"}, {std::string("AB\0junk", 7)}});
    EXPECT_FALSE(FindLumpEntry("THINGS"));
    EXPECT_FALSE(FindLumpEntry("thingsx"));
    EXPECT_TRUE(FindLumpEntry("TEXTURE1X"));
    EXPECT_TRUE(FindLumpEntry("AB"));
}

TEST(LevelMarkers, AreKnownByTheirFormAlone)
{
    // The places for numbers take letters too, but the length and the upper case are fixed.
    for (const char* name : {"E1M1", "EXMY", "MAP01", "MAPXY"})
        EXPECT_TRUE(IsLevelMarkerName(name)) << name;
    for (const char* name : {"", "E1M", "E1M10", "MAP1", "MAP100", "e1m1"})
        EXPECT_FALSE(IsLevelMarkerName(name)) << name;
}

} // namespace
} // namespace varlow::test
