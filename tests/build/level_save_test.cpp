#include "build/file_calls.h"
#include "build/level_save.h"
#include "build/save_fixture.h"
#include "support/file_size_limit.h"

#include <csignal>
#include <map>
#include <set>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

namespace varlow::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// A level that can be told from others by the type of its Thing.
Lumps Level(const std::string& marker, int thingType)
{
    Lumps level = RoomLevel(marker);
    level[1].data = Words({128, 128, 90, thingType, 7});
    return level;
}

std::map<std::string, Data> FolderContents()
{
    std::map<std::string, Data> contents;
    for (const std::string& name : FilesIn())
        contents[name] = ReadFile(name);
    return contents;
}

// All that a failed save must leave alone in memory.
auto InMemory()
{
    std::vector<std::tuple<std::string, fs::path, Data>> lumps;
    for (const MasterDirEntry& entry : MasterDirectory) {
        const Bytes data = ReadLump(entry);
        lumps.emplace_back(entry.file->fileName, entry.file->path, Data(data.begin(), data.end()));
    }
    return std::tuple(lumps, OpenWadList.size(), LevelName, LevelVertices, LevelChanged, LevelGeometryChanged,
                      StoredMapFitsLevel, LevelMinX, LevelMaxX, LevelMinY, LevelMaxY);
}

// And on the disk.
auto Everything()
{
    return std::tuple_cat(std::tuple(FolderContents()), InMemory());
}

class LevelSave : public SaveTest {
protected:
    static void OpenPatch(const std::string& name, const Lumps& lumps)
    {
        WriteWad(name, "PWAD", lumps);
        LoadPatchWad(name);
        OpenLevel("MAP01");
    }

    static void SaveWithThing(const std::string& fileName, std::int16_t type, std::string_view levelName = "MAP01")
    {
        LevelThings[0].type = type;
        LevelChanged = true;
        ASSERT_TRUE(SaveLevelFile(fileName, levelName));
        EXPECT_EQ(ReadWad(CurrentLevelEntry()->file->path), Level(std::string(levelName), type));
    }

    void ExpectFailure(const std::string& text, const std::string& fileName, std::string_view levelName = "MAP01")
    {
        const auto before = Everything();
        User.ExpectBox(text);
        EXPECT_FALSE(SaveLevelFile(fileName, levelName));
        EXPECT_TRUE(Everything() == before);
    }

    // The save with the most steps: with a rebuild, over an open WAD, whose older backup gives way.
    static void PrepareLongestSave()
    {
        for (const std::string& name : FilesIn()) {
            if (name != "main.wad")
                fs::remove(name);
        }
        LoadMainWad("main.wad");
        WriteWad("my.BAK", "PWAD", Level("MAP02", 4));
        OpenPatch("my.wad", SeveralLevels);
        AddLine({128, 64}, {128, 192}, 0, 1);
        WidenLevelBounds(5000, 5000);
    }

    static inline const Lumps SeveralLevels = Level("MAP01", 2) + Level("MAP03", 3);
};

TEST_F(LevelSave, KeepsThePreviousVersionAsTheOneBackup)
{
    SaveWithThing("my.wad", 2);
    EXPECT_THAT(FilesIn(), ElementsAre("main.wad", "my.wad"));
    SaveWithThing("my.wad", 3);
    SaveWithThing("my.wad", 4);
    EXPECT_THAT(FilesIn(), ElementsAre("main.wad", "my.BAK", "my.wad"));
    EXPECT_EQ(ReadWad("my.BAK"), Level("MAP01", 3));
    EXPECT_EQ(OpenWadList.size(), 2);
}

TEST_F(LevelSave, NeverReplacesTheBackupThatHoldsTheOtherLevels)
{
    OpenPatch("my.wad", SeveralLevels);
    User.ExpectBox("Warning: \"my.wad\" now holds only level MAP01. Its other levels and lumps are kept in its backup "
                   "\"my.BAK\".");
    SaveWithThing("my.wad", 5);
    EXPECT_EQ(User.Boxes().back().caption, "Notification message");
    EXPECT_EQ(FindLumpEntry("MAP03")->file->path, Folder / "my.BAK");
    EXPECT_THAT(FindLumpEntry("MAP03")->file->fileName, testing::EndsWith("my.bak"));
    SaveWithThing("my.wad", 6);

    LoadMainWad("main.wad");
    LoadPatchWad("my.wad");
    SaveWithThing("my.wad", 7);
    EXPECT_EQ(ReadWad("my.BAK"), SeveralLevels);
    EXPECT_EQ(ReadWad("my.BK1"), Level("MAP01", 5));
    EXPECT_EQ(ReadWad("my.BK2"), Level("MAP01", 6));
}

TEST_F(LevelSave, GivesUpAFileThatIsNotOpenOnlyIfItHoldsJustThisLevel)
{
    const Lumps otherLump{{"DEMO1", {1, 2, 3}}};
    const std::pair<Lumps, bool> cases[] = {
        {Level("MAP01", 2), false},
        {Level("MAP02", 2), true},
        {Level("MAP01", 2) + otherLump, true},
        {Lumps{{"MAP01", {}}} + otherLump, true},
        {SeveralLevels, true},
    };
    int number = 0;
    for (const auto& [lumps, kept] : cases) {
        const std::string name = std::to_string(++number);
        SCOPED_TRACE(name);
        WriteWad(name + ".wad", "PWAD", lumps);
        if (kept)
            User.ExpectBox("kept in its backup \"" + name + ".BAK\"");
        SaveWithThing(name + ".wad", 5);
        ASSERT_EQ(fs::exists(name + ".BAK"), kept);

        // The same goes for an older backup, whatever the case of its name.
        fs::remove(name + ".BAK");
        WriteWad(name + ".bak", "PWAD", lumps);
        SaveWithThing(name + ".wad", 6);
        EXPECT_EQ(ReadWad(name + ".bak"), kept ? lumps : Level("MAP01", 5));
        EXPECT_EQ(fs::exists(name + ".BK1"), kept);
    }
}

TEST_F(LevelSave, KeepsAFileThatIsNoReadableWadWithoutAWordOnWhatItHeld)
{
    Data cutShort = WadBytes("PWAD", SeveralLevels);
    cutShort.resize(cutShort.size() - WadDirEntrySize);
    const std::string text = "Not a level";
    for (const auto& [name, contents] :
         {std::pair{"MAP12.wad", Data(text.begin(), text.end())}, {"cut.wad", cutShort}}) {
        WriteFile(name, contents);
        SaveWithThing(name, 5);
        const fs::path backup = fs::path(name).replace_extension(".BAK");
        ASSERT_TRUE(fs::exists(backup)) << name;
        EXPECT_EQ(ReadFile(backup), contents);
    }
}

TEST_F(LevelSave, KeepsAnOlderBackupThatIsOpenOrNoWad)
{
    WriteFile("notes.BAK", "not a WAD");
    OpenPatch("notes.wad", Level("MAP01", 2));
    SaveWithThing("notes.wad", 3);
    EXPECT_EQ(ReadWad("notes.BK1"), Level("MAP01", 2));

    OpenPatch("my.BAK", Level("MAP01", 4));
    SaveWithThing("my.BAK", 5);
    EXPECT_EQ(ReadWad("my.BK1"), Level("MAP01", 4));
}

TEST_F(LevelSave, ReplacesOnlyTheFilesOwnExtension)
{
    fs::create_directory("v1.0");
    OpenPatch("v1.0/my", Level("MAP01", 2));
    SaveWithThing("v1.0/my", 3);
    EXPECT_THAT(FilesIn("v1.0"), ElementsAre("my", "my.BAK"));
}

TEST_F(LevelSave, KnowsAnOpenWadUnderAnyName)
{
    OpenPatch("my.wad", Level("MAP01", 2));
    fs::create_symlink("my.wad", "link.wad");
    std::int16_t type = 2;
    for (const char* name : {"MY.WAD", "link.wad", "./my.wad"}) {
        SaveWithThing(name, ++type);
        EXPECT_EQ(ReadWad("my.BAK"), Level("MAP01", type - 1)) << name;
        EXPECT_THAT(FilesIn(), ElementsAre("link.wad", "main.wad", "my.BAK", "my.wad"));
    }
    EXPECT_TRUE(fs::is_symlink("link.wad"));
}

TEST_F(LevelSave, UnderAnotherLevelNameLeavesTheOldLevelAsItWas)
{
    OpenPatch("my.wad", Level("MAP01", 2));
    User.ExpectBox(
        "\"my.wad\" now holds only level MAP02. Its other levels and lumps are kept in its backup \"my.BAK\"");
    SaveWithThing("my.wad", 3, "MAP02");
    EXPECT_EQ(LevelName, "MAP02");
    SaveWithThing("my.wad", 4, "MAP02");
    OpenLevel("MAP01");
    EXPECT_EQ(LevelThings[0].type, 2);
    EXPECT_EQ(ReadWad("my.BAK"), Level("MAP01", 2));
}

TEST_F(LevelSave, RefusesTheMainWadUnderAnyName)
{
    fs::create_symlink("main.wad", "soft.wad");
    fs::create_hard_link("main.wad", "hard.wad");
    for (const char* name : {"main.wad", "MAIN.WAD", "soft.wad", "hard.wad"})
        ExpectFailure("You cannot overwrite main wad file !", name);
}

TEST_F(LevelSave, ReportsABadFileOrLevelName)
{
    ExpectFailure("Unable to open file \"nowhere/my.wad\"", "nowhere/my.wad");
    ExpectFailure("Unable to open file \".\"", ".");
    ExpectFailure("Invalid level name", "my.wad", "MAP77");
}

TEST_F(LevelSave, ChangesNothingWhenTheDiskFillsUp)
{
    PrepareLongestSave();
    const auto before = Everything();
    User.ExpectBox("error writing to file");

    {
        const FileSizeLimit fullDisk(300);
        EXPECT_FALSE(SaveLevelFile("my.wad", "MAP02"));
    }
    EXPECT_TRUE(Everything() == before);
}

TEST_F(LevelSave, EitherSucceedsOrChangesNothingWhicheverStepFails)
{
    User.OnOtherBoxes([](const MessageBox&) { return Answer::Ok; });
    std::set<std::string> fatalCalls;
    for (int failing = 0, steps = 1; failing < steps; ++failing) {
        PrepareLongestSave();
        const auto before = Everything();
        const std::size_t boxes = User.Boxes().size();
        std::string failedCall;
        bool saved = false;
        {
            steps = 0;
            const FileCallHook hook([&](std::string_view call) {
                if (steps == failing)
                    failedCall = call;
                return steps++ != failing;
            });
            saved = SaveLevelFile("my.wad", "MAP02");
        }
        SCOPED_TRACE(testing::Message() << "step " << failing << ", " << failedCall);
        // The error, or the word on where the other levels are now.
        EXPECT_EQ(User.Boxes().size(), boxes + 1);
        if (saved) {
            EXPECT_EQ(ReadWad("my.wad").front().name, "MAP02");
            const fs::path backup = FindLumpEntry("MAP03")->file->path;
            EXPECT_EQ(ReadWad(backup), SeveralLevels);
            EXPECT_THAT(User.Boxes().back().text, testing::HasSubstr('"' + backup.filename().string() + '"'));
        } else {
            EXPECT_TRUE(Everything() == before);
            fatalCalls.insert(failedCall);
            ++steps; // the save was cut short, so there are more
        }
    }
    EXPECT_THAT(fatalCalls, ElementsAre("close", "fsync", "pwrite", "rename"));
}

TEST_F(LevelSave, WithoutHardLinksSaysWhereTheOldFileIsWhenItCannotBeMovedBack)
{
    PrepareLongestSave();
    int renames = 0;
    const FileCallHook hook(
        [&](std::string_view call) { return call != "link" && (call != "rename" || ++renames == 1); });
    User.ExpectBox("Could not rename \"" + (Folder / "my.BK1").string() + "\" to \"" + (Folder / "my.wad").string() +
                   "\": Input/output error");
    EXPECT_FALSE(SaveLevelFile("my.wad", "MAP02"));
    EXPECT_THAT(FilesIn(), ElementsAre("main.wad", "my.BAK", "my.BK1"));
    EXPECT_EQ(ReadWad(CurrentLevelEntry()->file->path), SeveralLevels);
}

// Another save of the same file takes a name at the moment that this one wants it for its backup.
TEST_F(LevelSave, NeverReplacesABackupThatAnotherSaveMadeMeanwhile)
{
    const Lumps othersBackup = Level("MAP01", 9);
    const struct {
        const char* name;
        const char* taken;
        int linkError;
        // The other save takes the name just before the link (0), or before the rename of this number.
        int beforeRename;
    } cases[] = {
        {"a free name, at the link", "my.BK1", 0, 0},
        {"a free name, without hard links", "my.BK1", EPERM, 1},
        {"the older backup, once it may give way", "my.BAK", 0, 2},
    };
    for (const auto& [name, taken, linkError, beforeRename] : cases) {
        SCOPED_TRACE(name);
        PrepareLongestSave();
        const auto takeName = [&] {
            WriteWad("other.tmp", "PWAD", othersBackup);
            fs::rename("other.tmp", taken);
        };
        int renames = 0;
        bool saved = false;
        User.ExpectBox("kept in its backup");
        {
            const FileCallHook hook(
                [&](std::string_view call) {
                    if ((call == "link" && beforeRename == 0) || (call == "rename" && ++renames == beforeRename))
                        takeName();
                    return call != "link" || linkError == 0;
                },
                linkError);
            saved = SaveLevelFile("my.wad", "MAP02");
        }
        EXPECT_TRUE(saved);
        EXPECT_EQ(ReadWad("my.wad").front().name, "MAP02");
        EXPECT_EQ(ReadWad(FindLumpEntry("MAP03")->file->path), SeveralLevels);
        EXPECT_EQ(fs::exists(taken) ? ReadWad(taken) : Lumps(), othersBackup);
    }
}

// Another save puts a level of its own under the name after this one has backed up the old file, at the very moment
// that this one takes the name, whether in one step or, where the file system cannot do that, after a check.
TEST_F(LevelSave, KeepsTheLevelThatAnotherSaveMadeMeanwhile)
{
    const Lumps othersLevel = Level("MAP01", 9);
    const struct {
        const char* name;
        bool exchangeRefused;
        bool clash;
    } cases[] = {
        {"names swapped, nothing in the way", false, false},
        {"names swapped, another save in the way", false, true},
        {"no swap on this file system, nothing in the way", true, false},
        {"no swap on this file system, another save in the way", true, true},
    };
    for (const auto& [name, exchangeRefused, clash] : cases) {
        SCOPED_TRACE(name);
        PrepareLongestSave();
        const auto before = InMemory();
        int renames = 0;
        bool saved = false;
        User.ExpectBox(clash ? "Could not replace \"" + (Folder / "my.wad").string() +
                                   "\": another program saved it meanwhile"
                             : "kept in its backup");
        {
            // The first rename is the one that takes the name.
            const FileCallHook hook(
                [&](std::string_view call) {
                    if (call != "rename" || ++renames != 1)
                        return true;
                    if (clash) {
                        fs::create_hard_link("my.wad", "other.BAK");
                        WriteWad("other.tmp", "PWAD", othersLevel);
                        fs::rename("other.tmp", "my.wad");
                    }
                    return !exchangeRefused;
                },
                EINVAL);
            saved = SaveLevelFile("my.wad", "MAP02");
        }
        EXPECT_EQ(User.Boxes().back().text.starts_with("Could not replace"), clash);
        EXPECT_EQ(saved, !clash);
        if (!clash) {
            EXPECT_EQ(ReadWad("my.wad").front().name, "MAP02");
            EXPECT_EQ(ReadWad(FindLumpEntry("MAP03")->file->path), SeveralLevels);
            continue;
        }
        EXPECT_EQ(ReadWad("my.wad"), othersLevel);
        EXPECT_EQ(ReadWad("other.BAK"), SeveralLevels);
        EXPECT_THAT(FilesIn(), ElementsAre("main.wad", "my.BAK", "my.wad", "other.BAK"));
        EXPECT_EQ(ReadWad("my.BAK"), Level("MAP02", 4));
        EXPECT_TRUE(InMemory() == before);

        // The next save keeps the other level as a backup.
        User.ExpectBox("kept in its backup");
        ASSERT_TRUE(SaveLevelFile("my.wad", "MAP02"));
        EXPECT_EQ(ReadWad("my.wad").front().name, "MAP02");
        EXPECT_EQ(ReadWad("my.BAK"), othersLevel);
        fs::remove("other.BAK");
    }
}

TEST_F(LevelSave, NamesTheFileAndTheSystemsReasonWhenItCannotBeReplaced)
{
    const std::string target = (Folder / "my.wad").string();
    const std::string backup = (Folder / "my.BK1").string();
    const struct {
        // Each of these calls fails, counted in order.
        std::vector<std::pair<std::string, int>> failing;
        int error;
        std::string message;
        bool linkStays = false;
    } cases[] = {
        {{{"fsync", 1}}, EIO, "Error writing to PWAD file \"" + target + "\": Input/output error"},
        {{{"rename", 1}}, EPERM, "Error writing to PWAD file \"" + target + "\": Operation not permitted"},
        {{{"rename", 1}, {"unlink", 1}},
         EPERM,
         "Error writing to PWAD file \"" + target + "\": Operation not permitted\nIts backup \"" + backup +
             "\", a second name of the old file, could not be removed: Operation not permitted",
         true},
        {{{"link", 1}, {"rename", 1}},
         EACCES,
         "Could not rename \"" + target + "\" to \"" + backup + "\": Permission denied"},
    };
    for (const auto& [failing, error, message, linkStays] : cases) {
        SCOPED_TRACE(message);
        PrepareLongestSave();
        const auto before = Everything();
        std::map<std::string, int, std::less<>> counts;
        User.ExpectBox(message);
        {
            const FileCallHook hook(
                [&](std::string_view call) {
                    const std::pair<std::string, int> counted(call, ++counts[std::string(call)]);
                    return std::ranges::find(failing, counted) == failing.end();
                },
                error);
            EXPECT_FALSE(SaveLevelFile("my.wad", "MAP02"));
        }
        EXPECT_EQ(User.Boxes().back().text, message);
        EXPECT_EQ(ReadWad("my.wad"), SeveralLevels);
        // The link that could not be removed is the one trace of the save.
        ASSERT_EQ(fs::exists("my.BK1"), linkStays);
        if (linkStays) {
            EXPECT_EQ(ReadWad("my.BK1"), SeveralLevels);
            fs::remove("my.BK1");
        }
        EXPECT_TRUE(Everything() == before);
    }
}

TEST_F(LevelSave, ShowsLongPathsAndTheSystemsReasonWhole)
{
    const std::string name = "Episode_one_complete_megawad_with_all_nine_levels_by_the_whole_team_of_mappers_who_made_"
                             "it_over_the_years_final_release_for_every_port_and_every_player";
    OpenPatch(name + ".wad", SeveralLevels);
    User.ExpectBox("kept in its backup");
    SaveWithThing(name + ".wad", 5);
    EXPECT_THAT(User.Boxes().back().text, testing::EndsWith("kept in its backup \"" + name + ".BAK\"."));

    fs::path folder = Folder;
    while (folder.string().size() < 300)
        folder /= std::string(60, 'f');
    fs::create_directories(folder);
    User.ExpectBox("File too large");
    {
        const FileSizeLimit fullDisk(300);
        EXPECT_FALSE(SaveLevelFile((folder / "my.wad").string(), "MAP01"));
    }
    EXPECT_THAT(User.Boxes().back().text, testing::EndsWith((folder / "my.wad").string() + "\": File too large"));
}

TEST_F(LevelSave, LosesNoLevelWhereverItIsKilled)
{
    User.OnOtherBoxes([](const MessageBox&) { return Answer::Ok; });
    int kills = 0;
    for (bool killed = true; killed; kills += killed) {
        SCOPED_TRACE(testing::Message() << "step " << kills);
        PrepareLongestSave();
        const pid_t saver = fork();
        if (saver == 0) {
            const FileCallHook hook(
                [step = 0, kills](std::string_view) mutable { return step++ < kills || raise(SIGKILL); });
            _exit(SaveLevelFile("my.wad", "MAP02") ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        killed = status != 0;
        ASSERT_TRUE(!killed || WTERMSIG(status) == SIGKILL);

        std::vector<Lumps> onDisk;
        for (const char* name : {"my.wad", "my.BAK", "my.BK1"}) {
            if (fs::exists(name))
                onDisk.push_back(ReadWad(name));
        }
        EXPECT_THAT(onDisk, testing::Contains(SeveralLevels));
        // The older backup of MAP02 goes only when the new MAP02 is there.
        EXPECT_TRUE(std::ranges::any_of(onDisk, [](const Lumps& wad) { return wad.front().name == "MAP02"; }));
        // The name itself holds the old file or the whole new one at every moment.
        ASSERT_TRUE(fs::exists("my.wad"));
        const Lumps named = ReadWad("my.wad");
        EXPECT_TRUE(named == SeveralLevels || (named.size() == 11 && named.front().name == "MAP02"));

        // What the killed save left beside the file goes with the next save.
        if (killed) {
            ASSERT_TRUE(SaveLevelFile("my.wad", "MAP02"));
            EXPECT_THAT(FilesIn(), testing::Each(testing::Not(testing::StartsWith("."))));
        }
    }
    EXPECT_GT(kills, 10);
}

} // namespace
} // namespace varlow::test
