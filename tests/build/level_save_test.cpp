/*
 * Checks that saving a level loses nothing, neither the older levels on the disk nor the state in
 * memory, whatever goes wrong on the way. The tests tell versions of a level apart by the type of
 * its one Thing: a save with type 3 has to leave the version with type 2 in a backup. Trouble
 * comes from a FileCallHook that fails a chosen call or lets another program step in beside it,
 * from a limit on the file size, or from a child process that is killed. PrepareLongestSave gives
 * many of these tests the same start, and Everything takes the picture that a failed save must not
 * change.
 */
#include "build/file_calls.h"
#include "build/level_save.h"
#include "build/save_fixture.h"
#include "support/file_size_limit.h"

#include <csignal>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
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
    // Lump 1, right after the marker, is THINGS, with one Thing: x, y, angle, type and flags.
    level[1].data = Words({128, 128, 90, thingType, 7});
    return level;
}

// Maps names to bytes, so that a file added, removed, renamed or altered makes two pictures
// differ.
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
        // The bytes are copied, so that the picture does not change with the directory or with the
        // file behind it.
        lumps.emplace_back(entry.file->fileName, entry.file->path, Data(data.begin(), data.end()));
    }
    // std::tuple deduces plain value types here and so copies the level's globals. With
    // references, the picture taken before a save would follow the changes and equal any later
    // one.
    return std::tuple(lumps, OpenWadList.size(), LevelName, LevelVertices, LevelChanged, LevelGeometryChanged,
                      StoredMapFitsLevel, LevelMinX, LevelMaxX, LevelMinY, LevelMaxY);
}

// And on the disk.
auto Everything()
{
    return std::tuple_cat(std::tuple(FolderContents()), InMemory());
}

// Which of the wads holds the lumps, if any.
bool AnyHolds(const std::vector<std::string>& names, const Lumps& lumps)
{
    return std::ranges::any_of(names,
                               [&](const std::string& name) { return fs::exists(name) && ReadWad(name) == lumps; });
}

// Overwrites a lump of a file in place and puts its time back, as a program may that writes into a file it has open.
void RewriteInPlace(const fs::path& path, const Data& lump)
{
    const Data contents = ReadFile(path);
    // Finds the first place where the lump's bytes occur; the file has to contain them.
    const auto found = std::ranges::search(contents, lump);
    ASSERT_FALSE(found.empty());
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(found.begin() - contents.begin());
        // As many bytes as before, so the file's size and the places of its other lumps stay the
        // same.
        file.write(std::string(lump.size(), '\x5A').data(), static_cast<std::streamsize>(lump.size()));
    }
    // The stream has been closed by now. A write that it still held back would otherwise reach the
    // file later and give it a new time.
    const timespec times[] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class LevelSave : public SaveTest {
protected:
    static void OpenPatch(const std::string& name, const Lumps& lumps)
    {
        WriteWad(name, "PWAD", lumps);
        LoadPatchWad(name);
        OpenLevel("MAP01");
    }

    // Changes the type of the first Thing, saves, and expects the file to be exactly the level
    // with that type. This holds as long as the geometry is untouched, so that the other lumps
    // come out as they were.
    static void SaveWithThing(const std::string& fileName, std::int16_t type, std::string_view levelName = "MAP01")
    {
        LevelThings[0].type = type;
        LevelChanged = true;
        ASSERT_TRUE(SaveLevelFile(fileName, levelName));
        // Reads the file through the directory's own path and not through `fileName`. So it also
        // checks that the open level now points to the saved file, even if the name was a link or
        // had another case.
        EXPECT_EQ(ReadWad(CurrentLevelEntry()->file->path), Level(std::string(levelName), type));
    }

    // For a save that has to be refused or fail: expects one message with this text, and the
    // files, the directory, the level and its change flags as they were.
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
        // Clears away what an earlier round left, so that the loops below can call this again and
        // again and count the same steps.
        for (const std::string& name : FilesIn()) {
            if (name != "main.wad")
                fs::remove(name);
        }
        LoadMainWad("main.wad");
        // This backup holds nothing but MAP02, the level that the callers save, and it is not
        // open. So it may be replaced, but not before the new MAP02 is in place; until then the
        // old my.wad needs another name, my.BK1.
        WriteWad("my.BAK", "PWAD", Level("MAP02", 4));
        OpenPatch("my.wad", SeveralLevels);
        // A new line changes the geometry, which makes the save rebuild the map.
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
    // The first save finds no file to back up. The second moves type 2 to my.BAK, and the third
    // replaces that by type 3.
    EXPECT_EQ(ReadWad("my.BAK"), Level("MAP01", 3));
    // The main WAD and my.wad; a backup that holds no other level is not kept open.
    EXPECT_EQ(OpenWadList.size(), 2);
}

TEST_F(LevelSave, NeverReplacesTheBackupThatHoldsTheOtherLevels)
{
    OpenPatch("my.wad", SeveralLevels);
    User.ExpectBox("Warning: \"my.wad\" now holds only level MAP01. Its other levels and lumps are kept in its backup "
                   "\"my.BAK\".");
    SaveWithThing("my.wad", 5);
    EXPECT_EQ(User.Boxes().back().caption, "Notification message");
    // MAP03 is now found in the backup, which therefore has to stay open under its new name.
    EXPECT_EQ(FindLumpEntry("MAP03")->file->path, Folder / "my.BAK");
    EXPECT_THAT(FindLumpEntry("MAP03")->file->fileName, testing::EndsWith("my.bak"));
    SaveWithThing("my.wad", 6);

    // Loads the WADs anew, without the backup. The next save has to see from the contents of
    // my.BAK, and not from the list of open files, that it must stay.
    LoadMainWad("main.wad");
    LoadPatchWad("my.wad");
    SaveWithThing("my.wad", 7);
    EXPECT_EQ(ReadWad("my.BAK"), SeveralLevels);
    EXPECT_EQ(ReadWad("my.BK1"), Level("MAP01", 5));
    // my.BAK stays for its other levels, so type 5 went to my.BK1 and type 6 takes the next free
    // number, although my.BK1 holds just an old MAP01.
    EXPECT_EQ(ReadWad("my.BK2"), Level("MAP01", 6));
}

TEST_F(LevelSave, GivesUpAFileThatIsNotOpenOnlyIfItHoldsJustThisLevel)
{
    const Lumps otherLump{{"DEMO1", {1, 2, 3}}};
    // The flag says whether the old contents have to be kept. The fourth case has the marker of
    // MAP01 but none of its lumps, and a foreign lump after it.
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
        // The WAD now holds just MAP01 with type 5. If the old backup may go, type 5 takes its
        // place under the existing lower-case name; if not, type 5 goes to .BK1.
        SaveWithThing(name + ".wad", 6);
        EXPECT_EQ(ReadWad(name + ".bak"), kept ? lumps : Level("MAP01", 5));
        EXPECT_EQ(fs::exists(name + ".BK1"), kept);
    }
}

TEST_F(LevelSave, KeepsAFileThatIsNoReadableWadWithoutAWordOnWhatItHeld)
{
    Data cutShort = WadBytes("PWAD", SeveralLevels);
    // Short by one directory entry, so the header promises more than the file holds.
    cutShort.resize(cutShort.size() - WadDirEntrySize);
    const std::string text = "Not a level";
    for (const auto& [name, contents] :
         {std::pair{"MAP12.wad", Data(text.begin(), text.end())}, {"cut.wad", cutShort}}) {
        WriteFile(name, contents);
        SaveWithThing(name, 5);
        const fs::path backup = fs::path(name).replace_extension(".BAK");
        ASSERT_TRUE(fs::exists(backup)) << name;
        // Compares raw bytes, since these contents cannot be read as a WAD.
        EXPECT_EQ(ReadFile(backup), contents);
    }
}

TEST_F(LevelSave, KeepsAnOlderBackupThatIsOpenOrNoWad)
{
    WriteFile("notes.BAK", "not a WAD");
    OpenPatch("notes.wad", Level("MAP01", 2));
    SaveWithThing("notes.wad", 3);
    // notes.BAK is no WAD, so nothing shows that it may go, and the old level takes the next name.
    EXPECT_EQ(ReadWad("notes.BK1"), Level("MAP01", 2));

    OpenPatch("my.BAK", Level("MAP01", 4));
    // Here the file's own name is the one that its backup would get. The old version has to go to
    // my.BK1 instead.
    SaveWithThing("my.BAK", 5);
    EXPECT_EQ(ReadWad("my.BK1"), Level("MAP01", 4));
}

TEST_F(LevelSave, ReplacesOnlyTheFilesOwnExtension)
{
    fs::create_directory("v1.0");
    // The one dot is in the folder's name. A search for the last dot of the whole path would turn
    // this into v1.BAK, outside the folder.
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
        // The three names lead to one file, so each round backs up the type of the round before:
        // 2, 3 and then 4.
        EXPECT_EQ(ReadWad("my.BAK"), Level("MAP01", type - 1)) << name;
        // No second file in another case and no backup named after the link.
        EXPECT_THAT(FilesIn(), ElementsAre("link.wad", "main.wad", "my.BAK", "my.wad"));
    }
    // The save has replaced the file that the link points to and not the link itself.
    EXPECT_TRUE(fs::is_symlink("link.wad"));
}

TEST_F(LevelSave, UnderAnotherLevelNameLeavesTheOldLevelAsItWas)
{
    OpenPatch("my.wad", Level("MAP01", 2));
    User.ExpectBox(
        "\"my.wad\" now holds only level MAP02. Its other levels and lumps are kept in its backup \"my.BAK\"");
    SaveWithThing("my.wad", 3, "MAP02");
    EXPECT_EQ(LevelName, "MAP02");
    // my.BAK holds MAP01, another level than the one saved, so this second save must leave it
    // alone.
    SaveWithThing("my.wad", 4, "MAP02");
    OpenLevel("MAP01");
    // MAP01 is opened from the backup and still has its old Thing; type 3 went into MAP02 alone.
    EXPECT_EQ(LevelThings[0].type, 2);
    EXPECT_EQ(ReadWad("my.BAK"), Level("MAP01", 2));
}

TEST_F(LevelSave, RefusesTheMainWadUnderAnyName)
{
    fs::create_symlink("main.wad", "soft.wad");
    // A hard link has a path of its own that leads nowhere else, so comparing resolved paths does
    // not find it. Only the identity of the file does.
    fs::create_hard_link("main.wad", "hard.wad");
    for (const char* name : {"main.wad", "MAIN.WAD", "soft.wad", "hard.wad"})
        ExpectFailure("You cannot overwrite main wad file !", name);
}

TEST_F(LevelSave, ReportsABadFileOrLevelName)
{
    ExpectFailure("Unable to open file \"nowhere/my.wad\"", "nowhere/my.wad");
    // A folder instead of a file.
    ExpectFailure("Unable to open file \".\"", ".");
    ExpectFailure("Invalid level name", "my.wad", "MAP77");
}

TEST_F(LevelSave, ChangesNothingWhenTheDiskFillsUp)
{
    PrepareLongestSave();
    const auto before = Everything();
    User.ExpectBox("error writing to file");

    {
        // The new WAD needs more than 300 bytes, so writing fails before the whole of it is on the
        // disk.
        const FileSizeLimit fullDisk(300);
        EXPECT_FALSE(SaveLevelFile("my.wad", "MAP02"));
    }
    EXPECT_TRUE(Everything() == before);
}

// Runs the same save over and over and lets call 0 fail, then call 1, and so on. A save that fails
// must change nothing; one that gets past the failure must be complete.
TEST_F(LevelSave, EitherSucceedsOrChangesNothingWhicheverStepFails)
{
    User.OnOtherBoxes([](const MessageBox&) { return Answer::Ok; });
    std::set<std::string> fatalCalls;
    // `steps` starts at 1 to let the first round in. After that it holds the number of calls that
    // the last round made, so the loop ends once `failing` has gone past the last call of a save
    // that succeeded.
    for (int failing = 0, steps = 1; failing < steps; ++failing) {
        PrepareLongestSave();
        const auto before = Everything();
        const std::size_t boxes = User.Boxes().size();
        std::string failedCall;
        bool saved = false;
        {
            steps = 0;
            const FileCallHook hook([&](std::string_view call) {
                // Compared before the count goes up in the return below; the two have to see the
                // same number.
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
            // The failed call may have forced the old file to stay under another name, so the name
            // is taken from the directory and not fixed here.
            const fs::path backup = FindLumpEntry("MAP03")->file->path;
            EXPECT_EQ(ReadWad(backup), SeveralLevels);
            EXPECT_THAT(User.Boxes().back().text, testing::HasSubstr('"' + backup.filename().string() + '"'));
        } else {
            EXPECT_TRUE(Everything() == before);
            fatalCalls.insert(failedCall);
            ++steps; // the save was cut short, so there are more
        }
    }
    // A failing link or unlink is not among them: the save has to find its way around those.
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
    // my.wad is missing, and my.BAK, which would have given way at the end, is untouched.
    EXPECT_THAT(FilesIn(), ElementsAre("main.wad", "my.BAK", "my.BK1"));
    // The directory has followed the old file to my.BK1, so the level can still be read.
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
        // The other save takes the name just before the link (0), or before the rename of this number, or just after
        // the link (-1).
        int beforeRename;
    } cases[] = {
        {"a free name, at the link", "my.BK1", 0, 0},
        {"a free name, right after the link", "my.BK1", 0, -1},
        {"a free name, without hard links", "my.BK1", EPERM, 1},
        {"the older backup, once it may give way", "my.BAK", 0, 2},
    };
    for (const auto& [name, taken, linkError, beforeRename] : cases) {
        SCOPED_TRACE(name);
        PrepareLongestSave();
        const auto takeName = [&] {
            // Written under another name and then renamed, so that the taken name gets a whole
            // file in one step and whatever was there is replaced.
            WriteWad("other.tmp", "PWAD", othersBackup);
            fs::rename("other.tmp", taken);
        };
        int renames = 0;
        bool saved = false;
        User.ExpectBox("kept in its backup");
        {
            const FileCallHook hook(
                [&](std::string_view call) {
                    // The count goes up just for renames, so `beforeRename` 2 means the second
                    // one. By then my.BK1 is linked and the new level is in place, and the old
                    // file is about to move on to my.BAK.
                    if ((call == "link" && beforeRename == 0) || (call == "rename" && ++renames == beforeRename))
                        takeName();
                    return call != "link" || linkError == 0;
                },
                linkError,
                [&, linked = false](std::string_view call) mutable {
                    // Runs after the link has been made, so the other save's file replaces the
                    // backup that this save has just created. `linked` keeps it to the first link,
                    // as the save needs another one to get its backup back.
                    if (call == "link" && beforeRename == -1 && !std::exchange(linked, true))
                        takeName();
                });
            saved = SaveLevelFile("my.wad", "MAP02");
        }
        EXPECT_TRUE(saved);
        EXPECT_EQ(ReadWad("my.wad").front().name, "MAP02");
        EXPECT_EQ(ReadWad(FindLumpEntry("MAP03")->file->path), SeveralLevels);
        // A missing file counts as an empty list and fails the comparison, instead of being read.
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
        // Memory alone, because the other save does change the folder.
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
                        // The other save keeps a backup of its own: a second name for the old
                        // file, made before its level takes the first.
                        fs::create_hard_link("my.wad", "other.BAK");
                        WriteWad("other.tmp", "PWAD", othersLevel);
                        fs::rename("other.tmp", "my.wad");
                    }
                    // Together with EINVAL, the error that renameat2 gives for a flag that the
                    // file system does not support, this sends the save down the way without a
                    // swap.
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
        // No my.BK1: the save that gave up has removed the backup it had made. The old file lives
        // on as other.BAK.
        EXPECT_THAT(FilesIn(), ElementsAre("main.wad", "my.BAK", "my.wad", "other.BAK"));
        EXPECT_EQ(ReadWad("my.BAK"), Level("MAP02", 4));
        EXPECT_TRUE(InMemory() == before);

        // The next save keeps the other level as a backup.
        User.ExpectBox("kept in its backup");
        ASSERT_TRUE(SaveLevelFile("my.wad", "MAP02"));
        EXPECT_EQ(ReadWad("my.wad").front().name, "MAP02");
        // The old my.BAK held just MAP02, the level now saved, so it gives way to the other
        // program's level.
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
                    // Numbers the calls of each name from 1. With rename 1 and unlink 1 in the
                    // list, the first of each fails and later ones go through.
                    const std::pair<std::string, int> counted(call, ++counts[std::string(call)]);
                    return std::ranges::find(failing, counted) == failing.end();
                },
                error);
            EXPECT_FALSE(SaveLevelFile("my.wad", "MAP02"));
        }
        // The whole text, where ExpectBox is also used with just a part of it.
        EXPECT_EQ(User.Boxes().back().text, message);
        EXPECT_EQ(ReadWad("my.wad"), SeveralLevels);
        // The link that could not be removed is the one trace of the save.
        ASSERT_EQ(fs::exists("my.BK1"), linkStays);
        // The link is a second name for the untouched old file. It has to go before the folder can
        // be compared with the picture taken at the start.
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
    // Names of 60 characters each stay below the system's limit for one name, while the path as a
    // whole grows to 300 and more.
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

// Starts the same save in a child process again and again, and kills it one call later each time,
// until a child gets through. After each death the files alone have to be enough to find every
// level.
TEST_F(LevelSave, LosesNoLevelWhereverItIsKilled)
{
    User.OnOtherBoxes([](const MessageBox&) { return Answer::Ok; });
    int kills = 0;
    // `kills` is both the number of the round and the number of calls that the child may make. It
    // goes up only after a kill, so at the end it counts them.
    for (bool killed = true; killed; kills += killed) {
        SCOPED_TRACE(testing::Message() << "step " << kills);
        PrepareLongestSave();
        const pid_t saver = fork();
        if (saver == 0) {
            // The hook runs before the call is made, so the child dies with that call still
            // undone. SIGKILL cannot be caught, so raise does not return and no destructor runs.
            const FileCallHook hook(
                [step = 0, kills](std::string_view) mutable { return step++ < kills || raise(SIGKILL); });
            // _exit leaves out the destructors and exit handlers that the child has inherited, and
            // so keeps it from ending the parent's test.
            _exit(SaveLevelFile("my.wad", "MAP02") ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        // A save that reports failure also gives a status other than 0; the next line then stops
        // the test, since no signal ended the child.
        killed = status != 0;
        ASSERT_TRUE(!killed || WTERMSIG(status) == SIGKILL);

        std::vector<Lumps> onDisk;
        // The names under which the old file, the older backup or the new level can be at any
        // step.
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
        // The marker and the ten lumps of a level make 11, so a file cut short does not pass.
        EXPECT_TRUE(named == SeveralLevels || (named.size() == 11 && named.front().name == "MAP02"));

        // What the killed save left beside the file goes with the next save.
        if (killed) {
            // The child worked on a copy of the memory, so the parent still has the level open and
            // unsaved, over whatever files the child left.
            ASSERT_TRUE(SaveLevelFile("my.wad", "MAP02"));
            EXPECT_THAT(FilesIn(), testing::Each(testing::Not(testing::StartsWith("."))));
        }
    }
    // Keeps the test from passing without a kill, as it would if the hook were not called.
    EXPECT_GT(kills, 10);
}

// A second editor saves another file into the same folder at the moment that this one has swapped the names, and so
// cleans up what it takes for files that a killed program left.
TEST_F(LevelSave, KeepsTheOldFileWhileAnotherEditorCleansUpTheFolder)
{
    User.OnOtherBoxes([](const MessageBox&) { return Answer::Ok; });
    PrepareLongestSave();
    // Two pipes put the processes in step: the child reports through `paused` that it has swapped
    // the names, and then waits for a byte from `resume`.
    int paused[2];
    int resume[2];
    ASSERT_EQ(pipe(paused), 0);
    ASSERT_EQ(pipe(resume), 0);
    const pid_t saver = fork();
    if (saver == 0) {
        const FileCallHook hook([](std::string_view) { return true; }, EIO,
                                [&](std::string_view call) {
                                    // The first rename swaps the names.
                                    if (call == "rename" && paused[1] != -1) {
                                        char go = 0;
                                        // Setting the descriptor to -1 makes later renames run on
                                        // without a stop. The parent keeps its own copy of the
                                        // number.
                                        write(std::exchange(paused[1], -1), "!", 1);
                                        read(resume[0], &go, 1);
                                    }
                                });
        _exit(SaveLevelFile("my.wad", "MAP02") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    char signal = 0;
    // Waits until the child stands still right after the swap, when the old file bears the name
    // that the new one was written under.
    ASSERT_EQ(read(paused[0], &signal, 1), 1);
    {
        // The parent has no hook, so these calls go straight through.
        OutputFile other = OutputFile::Create("other.wad").value();
        EXPECT_TRUE(other.Write(WadBytes("PWAD", Level("MAP05", 5))));
        EXPECT_TRUE(other.Commit());
    }
    // Lets the child finish, now that the folder has been cleaned up around it.
    write(resume[1], "!", 1);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    for (const int end : {paused[0], paused[1], resume[0], resume[1]})
        close(end);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    EXPECT_EQ(ReadWad("my.wad").front().name, "MAP02");
    // Either name will do; what counts is that the old file is whole.
    EXPECT_TRUE(AnyHolds({"my.BAK", "my.BK1"}, SeveralLevels));
    EXPECT_THAT(FilesIn(), testing::Each(testing::Not(testing::StartsWith("."))));
}

// Another program puts its level under the name just before this save takes it. At the moment that this save gives
// the name back, the name is removed, or the swap back fails.
TEST_F(LevelSave, LosesNoFileWhenTheSwapBackGoesWrong)
{
    // In both rounds, the swap hands this save the other program's level instead of the old file.
    // So three files have to be accounted for: the old one, the other program's and the new one.
    const Lumps othersLevel = Level("MAP01", 9);
    const std::vector<std::string> backups{"my.BAK", "my.BK1", "my.BK2"};
    for (const bool nameRemoved : {true, false}) {
        SCOPED_TRACE(nameRemoved ? "the name removed" : "the swap back failing");
        PrepareLongestSave();
        int renames = 0;
        if (nameRemoved) {
            User.ExpectBox("Could not replace \"" + (Folder / "my.wad").string() +
                           "\": another program saved it meanwhile\nThe file that it held before is kept as \"" +
                           (Folder / "my.BK1").string() + "\".");
        } else {
            User.ExpectBox("Warning: another program saved \"my.wad\" at the same moment. The level is saved, and the "
                           "file that the other program saved is kept as \"my.BK2\".");
            User.ExpectBox("kept in its backup");
        }
        bool saved = false;
        {
            const FileCallHook hook([&](std::string_view call) {
                if (call != "rename")
                    return true;
                if (++renames == 1) {
                    WriteWad("other.tmp", "PWAD", othersLevel);
                    fs::rename("other.tmp", "my.wad");
                } else if (renames == 2 && nameRemoved) {
                    fs::remove("my.wad");
                }
                // Fails the second rename in the round where the name is still there. In the other
                // round the call is let through but finds no my.wad to swap with.
                return renames != 2 || nameRemoved;
            });
            saved = SaveLevelFile("my.wad", "MAP02");
        }
        // With the name removed, the other program's level gets it back and this save gives up.
        // With the swap back failing, the new level keeps the name, and the other program's goes
        // to a backup.
        EXPECT_EQ(saved, !nameRemoved);
        if (nameRemoved)
            EXPECT_EQ(ReadWad("my.wad"), othersLevel);
        else
            EXPECT_EQ(ReadWad("my.wad").front().name, "MAP02");
        EXPECT_TRUE(AnyHolds(backups, SeveralLevels));
        EXPECT_EQ(AnyHolds(backups, othersLevel), !nameRemoved);
        EXPECT_THAT(FilesIn(), testing::Each(testing::Not(testing::StartsWith("."))));

        // Nothing of it goes with the next save.
        if (nameRemoved)
            User.ExpectBox("kept in its backup");
        // The first round leaves MAP01 under the name, so saving MAP02 brings the word on the
        // backup. The second leaves just MAP02 there, which needs none.
        ASSERT_TRUE(SaveLevelFile("my.wad", "MAP02"));
        EXPECT_TRUE(AnyHolds(backups, othersLevel));
        EXPECT_TRUE(AnyHolds(backups, SeveralLevels));
    }
}

// Another program's level of as many LineDefs and Sectors takes the name right after this save has taken it.
TEST_F(LevelSave, TakesForItsOwnOnlyTheFileThatItWrote)
{
    OpenPatch("my.wad", Level("MAP01", 2));
    Lumps othersLevel = Level("MAP01", 9);
    // Lump 4 is VERTEXES: the corners of a square of 512 units instead of 256. The counts of all
    // things stay the same, so they cannot tell this level from the editor's.
    othersLevel[4].data = Words({0, 0, 0, 512, 512, 512, 512, 0});
    {
        bool replaced = false;
        const FileCallHook hook([](std::string_view) { return true; }, EIO,
                                [&](std::string_view call) {
                                    // Called after the rename is done, so the other level replaces
                                    // a file that is already in place. `replaced` keeps it to the
                                    // first rename.
                                    if (call == "rename" && !std::exchange(replaced, true)) {
                                        WriteWad("other.tmp", "PWAD", othersLevel);
                                        fs::rename("other.tmp", "my.wad");
                                    }
                                });
        LevelThings[0].type = 3;
        LevelChanged = true;
        // The save counts as done, although its file is gone again by the time it returns.
        ASSERT_TRUE(SaveLevelFile("my.wad", "MAP01"));
    }
    ASSERT_EQ(ReadWad("my.wad"), othersLevel);

    LevelThings[0].type = 4;
    LevelChanged = true;
    ASSERT_TRUE(SaveLevelFile("my.wad", "MAP01"));
    // The new file has the editor's own 256-unit room, and nothing of the level that lay under the
    // name.
    EXPECT_EQ(LumpOf(ReadWad("my.wad"), "VERTEXES"), LumpOf(Level("MAP01", 4), "VERTEXES"));
    // The file under the name was not this editor's own, but it is still backed up like any other.
    EXPECT_EQ(ReadWad("my.BAK"), othersLevel);
}

// A program rewrites the stored lumps in place while a save that keeps them runs, and puts the file's time back.
TEST_F(LevelSave, KeepsTheMapStructuresAsTheyWereReadWithTheLevel)
{
    // The bytes that both cases have to find in the end, although the file they came from no
    // longer holds them.
    const Data segs = LumpOf(Level("MAP01", 2), "SEGS");
    const struct {
        const char* name;
        const char* rewrittenAt;
        bool fails;
    } cases[] = {
        {"once the save has decided to keep them", "pwrite", false},
        {"while the old file is backed up, by a save that fails, and then another", "link", true},
    };
    for (const auto& [name, rewrittenAt, fails] : cases) {
        SCOPED_TRACE(name);
        OpenPatch("my.wad", Level("MAP01", 2));
        LevelThings[0].type = 3;
        LevelChanged = true;
        bool rewritten = false;
        if (fails)
            User.ExpectBox("Error writing to PWAD file");
        {
            const FileCallHook hook([&](std::string_view call) {
                // The old file gets other bytes in its SEGS while its size and time stay the same,
                // so neither of these gives the change away.
                if (call == rewrittenAt && !std::exchange(rewritten, true))
                    RewriteInPlace("my.wad", segs);
                // In the second case all renames fail, so the new file cannot take the name, and
                // the altered one stays there.
                return !fails || call != "rename";
            });
            EXPECT_EQ(SaveLevelFile("my.wad", "MAP01"), !fails);
        }
        if (fails) {
            // The stored SEGS on the disk are spoilt by now. This save can get the right ones just
            // from what was read with the level.
            ASSERT_TRUE(SaveLevelFile("my.wad", "MAP01"));
        }
        EXPECT_EQ(LumpOf(ReadWad("my.wad"), "SEGS"), segs);
        // Lets the second case start without a backup.
        fs::remove("my.BAK");
    }
}

} // namespace
} // namespace varlow::test
