/*
 * Checks when a save copies the stored map structures from the level's file and when it first asks
 * to rebuild them. The tests open a level, change the copy held in the program's globals or the
 * file on disk, and call WriteLevelWad. They then compare the written bytes, the change flags or
 * the number of message boxes. An expected box is announced to User before the save that should
 * raise it, and a second save shows whether the first left structures that can be copied.
 */
#include "build/level_writer.h"
#include "build/save_fixture.h"
#include "core/level_records.h"
#include "core/messages.h"
#include "support/game.h"

#include <fstream>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace varlow::test {
namespace {

const std::string RebuildQuestion = "Do you want to rebuild the NODES";

// Signed, because the sizes go into the braced lists given to Longs next to int values, where an
// unsigned size would be a narrowing conversion.
int SizeOf(const Data& data)
{
    return static_cast<int>(data.size());
}

class LevelWriter : public SaveTest {
protected:
    // The question about rebuilding is under test here. The tests that switch OptExpert on build
    // without expecting that question.
    LevelWriter() { OptExpert = false; }

    // The list has to start with the level's marker, since the name of its first lump is the level
    // that gets opened.
    static void OpenAsPatch(const Lumps& level)
    {
        WriteWad("patch.wad", "PWAD", level);
        LoadPatchWad("patch.wad");
        OpenLevel(level.front().name);
    }
};

TEST_F(LevelWriter, CopiesTheMapStructuresWithoutAskingWhenOnlyAThingChanged)
{
    Lumps level = RoomLevel("MAP01");
    level[4].data = level[4].data + Words({77, 77}); // a split Vertex of the stored segs
    OpenAsPatch(level);
    LevelThings[0].x = 64;
    LevelChanged = true;
    // The doubled percent sign is the escape for a single one. The save has to bring the shown
    // text back, and the last expectation would also notice if it went through the formatter a
    // second time.
    SetStatusText("100%% done");

    ASSERT_TRUE(WriteLevelWad("saved.wad", "MAP01"));

    level[1].data = Words({64, 128, 90, 1, 7});
    Data lumps;
    Data directory;
    // A directory entry needs the lump's offset, so it is made before the lump's own bytes are
    // added. After an empty marker, THINGS starts at 12 with 10 bytes and LINEDEFS at 22.
    for (const Lump& lump : level) {
        directory = directory + Longs({12 + SizeOf(lumps), SizeOf(lump.data)}) + Name(lump.name);
        lumps = lumps + lump.data;
    }
    const Data header = Data{'P', 'W', 'A', 'D'} + Longs({11, 12 + SizeOf(lumps)});
    EXPECT_EQ(ReadFile("saved.wad"), header + lumps + directory);
    EXPECT_FALSE(LevelChanged);
    EXPECT_EQ(CurrentLevelEntry()->file, FindOpenWad("saved.wad"));
    EXPECT_FALSE(FindOpenWad("patch.wad"));
    EXPECT_EQ(GetStatusText(), "100% done");
}

TEST_F(LevelWriter, KeepsSplitVerticesInTheFileOnlyAndCopiesThemAtTheNextSave)
{
    // The new line brings two Vertices, which makes 6. Its extension along x = 128 cuts the bottom
    // and top walls at (128, 0) and (128, 256), so the file gets 8 while the level in memory stays
    // at 6.
    AddLine({128, 64}, {128, 192}, 0, 1);
    // Makes the bounds too wide on purpose. The save has to work them out again from the Vertices,
    // which end at 256.
    WidenLevelBounds(5000, 5000);
    User.ExpectBox(RebuildQuestion, Answer::Yes);
    ASSERT_TRUE(WriteLevelWad("first.wad", "MAP01"));
    EXPECT_EQ(VertexCount(), 6);
    EXPECT_EQ(LumpOf(ReadWad("first.wad"), "VERTEXES").size(), 8 * VertexRecordSize);
    EXPECT_FALSE(LevelGeometryChanged);
    EXPECT_EQ(LevelMaxX, 256);

    // No box is announced for this save. Equal files show that the two split Vertices were taken
    // over from first.wad, as memory does not hold them.
    ASSERT_TRUE(WriteLevelWad("second.wad", "MAP01"));
    EXPECT_EQ(ReadFile("second.wad"), ReadFile("first.wad"));
}

TEST_F(LevelWriter, WritesNewVerticesAndOldStructuresWhenTheRebuildIsDeclinedAndAsksAgain)
{
    LevelVertices[0].x = -64;
    LevelChanged = LevelGeometryChanged = true;
    User.ExpectBox(RebuildQuestion, Answer::No);
    ASSERT_TRUE(WriteLevelWad("saved.wad", "MAP01"));

    Lumps expected = RoomLevel("MAP01");
    expected[4].data = Words({-64, 0, 0, 256, 256, 256, 256, 0});
    EXPECT_EQ(ReadWad("saved.wad"), expected);
    EXPECT_FALSE(LevelChanged);
    // Still set, because the Segs and Nodes in the file belong to the old position of Vertex 0.
    // This is what makes a later save ask again.
    EXPECT_TRUE(LevelGeometryChanged);
}

TEST_F(LevelWriter, OffersARebuildWheneverTheStoredStructuresNoLongerFit)
{
    const auto openEdited = [](const std::function<void(Lumps&)>& edit) {
        Lumps level = RoomLevel("MAP05");
        edit(level);
        OpenAsPatch(level);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a new level", [] { CloseLevel(), CreateEmptyLevel("MAP01"); }},
        {"another LineDef", [] { LevelLineDefs.Append(LevelLineDefs[0]); }},
        {"another Sector", [] { LevelSectors.Append({}); }},
        {"renumbered Vertices",
         [&] { openEdited([](Lumps& level) {
                   // The one LineDef left runs from Vertex 1 to Vertex 2, so Vertex 0 belongs to
                   // no line. The case relies on the opened level numbering its Vertices
                   // differently from the stored Segs.
                   level[2].data = Words({1, 2, 1, 0, 0, 0, -1});
               }); }},
        {"a missing lump", [&] { openEdited([](Lumps& level) { level.pop_back(); }); }},
        {"lumps out of order", [&] { openEdited([](Lumps& level) { std::swap(level[5], level[6]); }); }},
        {"its file written anew in the same size",
         [&] {
             openEdited([](Lumps&) {});
             const auto written = std::filesystem::last_write_time("patch.wad");
             WriteWad("patch.wad", "PWAD", RoomLevel("MAP05"));
             // The size is the same as before, and two quick writes may get the same time. Moving
             // the time on by a second makes the difference certain.
             std::filesystem::last_write_time("patch.wad", written + std::chrono::seconds(1));
         }},
        {"its file written into in place, with its time put back",
         [&] {
             openEdited([](Lumps&) {});
             const auto written = std::filesystem::last_write_time("patch.wad");
             std::fstream file("patch.wad", std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(WadHeaderSize);
             file.put('\x5A');
             // Closing flushes the byte. If the time were put back first, the late write would
             // change it again.
             file.close();
             std::filesystem::last_write_time("patch.wad", written);
         }},
        {"its file replaced",
         [&] {
             openEdited([](Lumps&) {});
             WriteWad("new.wad", "PWAD", RoomLevel("MAP05"));
             // The name and the size stay the same, but the name now leads to another file.
             std::filesystem::rename("new.wad", "patch.wad");
         }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        // Files that held another case's level would call for a word on their backups.
        for (const char* file : {"first.wad", "second.wad"})
            std::filesystem::remove(file);
        LoadMainWad("main.wad");
        OpenLevel("MAP01");
        prepare();
        // Counted after the preparation, so that only boxes from the two saves matter. The first
        // save has to ask once and the second not at all.
        const std::size_t boxes = User.Boxes().size();
        User.ExpectBox(RebuildQuestion, Answer::Yes);
        ASSERT_TRUE(WriteLevelWad("first.wad", LevelName));
        ASSERT_TRUE(WriteLevelWad("second.wad", LevelName));
        EXPECT_EQ(User.Boxes().size(), boxes + 1);
    }
}

TEST_F(LevelWriter, BuildsTheMapAnewWhenItsFileWasRewrittenInPlaceSinceItWasOpened)
{
    // Two levels as the program saves them, the second under the first one's marker.
    LoadMainWad(Freedoom2);
    for (const char* level : {"MAP01", "MAP02"}) {
        OpenLevel(level);
        // The first flag forces a build and the second one keeps the question away, so both files
        // hold structures from the program's own builder.
        LevelGeometryChanged = OptExpert = true;
        ASSERT_TRUE(WriteLevelWad(std::string(level) + ".wad", level));
    }
    Lumps other = ReadWad("MAP02.wad");
    other.front().name = "MAP01";
    OptExpert = false;

    LoadMainWad(Freedoom2);
    LoadPatchWad("MAP01.wad");
    OpenLevel("MAP01");
    // A change to the Things alone would normally let the save copy the structures. Here the file
    // holds those of MAP02 under the name MAP01, and copying them would join them to the wrong
    // walls.
    LevelThings.Append(LevelThings[0]);
    LevelChanged = true;
    // Another program writes into the same file.
    WriteWad("MAP01.wad", "PWAD", other);

    User.ExpectBox(RebuildQuestion, Answer::Yes);
    ASSERT_TRUE(WriteLevelWad("MAP01.wad", "MAP01"));
    EXPECT_TRUE(GamePlays("MAP01", Freedoom2, {"MAP01.wad"}));
}

// The saves give the files that they back up new names, which changes the time of their last change of status.
TEST_F(LevelWriter, AsksNothingAtTheNextSaveAfterItsOwn)
{
    // Both levels share one file, so MAP03 is opened and saved after the save of MAP01 has already
    // backed that file up.
    OpenAsPatch(RoomLevel("MAP01") + RoomLevel("MAP03"));
    for (const char* level : {"MAP01", "MAP03"}) {
        SCOPED_TRACE(level);
        OpenLevel(level);
        LevelThings[0].x = 64;
        LevelChanged = true;
        const std::size_t boxes = User.Boxes().size();
        // This is the only box allowed. A question about rebuilding would raise the count by two.
        User.ExpectBox("kept in its backup");
        ASSERT_TRUE(WriteLevelWad("patch.wad", level));
        EXPECT_EQ(User.Boxes().size(), boxes + 1);
    }
}

// A second editor cannot tell the new names that the first one's save gave the file from a rewrite, whatever name it
// opened the file by.
TEST_F(LevelWriter, AsksAgainInAnotherEditorThatHasTheFileOpen)
{
    for (const char* name : {"patch.wad", "same.wad"}) {
        SCOPED_TRACE(name);
        for (const char* file : {"patch.wad", "patch.BAK", "same.wad", "saved.wad"})
            std::filesystem::remove(file);
        WriteWad("patch.wad", "PWAD", RoomLevel("MAP01"));
        // Gives the same file a second name. The call throws if same.wad is still there, which is
        // why the leftovers are removed first.
        std::filesystem::create_hard_link("patch.wad", "same.wad");
        LoadMainWad("main.wad");
        LoadPatchWad(name);
        OpenLevel("MAP01");
        const std::size_t boxes = User.Boxes().size();

        // The child gets its own copy of the open level and plays the other editor, while the
        // parent still knows the file as it was before that save.
        const pid_t other = fork();
        if (other == 0) {
            LevelThings[0].x = 32;
            LevelChanged = true;
            const bool saved = WriteLevelWad("patch.wad", "MAP01");
            // Leaves without the cleanup of the test runner, which belongs to the parent. The exit
            // code carries the result, because a failed expectation in the child would not reach
            // the parent.
            _exit(saved && User.Boxes().size() == boxes ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        // Waiting also fixes the order: the other editor's save is complete before this one
        // starts.
        ASSERT_EQ(waitpid(other, &status, 0), other);
        ASSERT_EQ(status, 0);

        LevelThings[0].x = 64;
        LevelChanged = true;
        User.ExpectBox(RebuildQuestion, Answer::Yes);
        ASSERT_TRUE(WriteLevelWad("saved.wad", "MAP01"));
        EXPECT_EQ(User.Boxes().size(), boxes + 1);
    }
}

TEST_F(LevelWriter, WritesLumpsThatNeverExistedEmptyWhenTheRebuildIsDeclined)
{
    const Lumps room = RoomLevel("MAP05");
    // Leaves out SEGS, SSECTORS, NODES and REJECT, numbers 5, 6, 7 and 9. The save has to put them
    // back in their places with no data.
    OpenAsPatch({room[0], room[1], room[2], room[3], room[4], room[8], room[10]});
    User.ExpectBox(RebuildQuestion, Answer::No);
    ASSERT_TRUE(WriteLevelWad("saved.wad", "MAP05"));

    Lumps expected = room;
    for (const int missing : {5, 6, 7, 9})
        expected[missing].data.clear();
    EXPECT_EQ(ReadWad("saved.wad"), expected);
    EXPECT_TRUE(LevelGeometryChanged);
}

TEST_F(LevelWriter, LogsTheBuild)
{
    OptDebug = OptExpert = LevelGeometryChanged = true;
    ASSERT_TRUE(WriteLevelWad("convex.wad", "MAP01"));
    // The room alone gives the builder nothing to divide, so the first build logs an error
    // although the save succeeds. With this line there are 6 Segs, four walls and two sides, and
    // the two cuts make 8.
    AddLine({128, 64}, {128, 192}, 0, 1);
    ASSERT_TRUE(WriteLevelWad("divided.wad", "MAP01"));

    const Data log = ReadFile("VARLOW.LOG");
    EXPECT_THAT(std::string(log.begin(), log.end()),
                testing::ContainsRegex(": Saving data to \"convex.wad\"...\n.*: Starting Nodes builder...\n"
                                       "\tNumber of Vertices: 4\n\tNumber of Segs:     0\n"
                                       "\nError: CreateNodes failed!\n\n.*: Nodes created OK.\n"
                                       "\tNumber of Vertices: 8\n\tNumber of SideDefs: 4\n"
                                       "\tNumber of Segs:     8\n\tNumber of SSectors: 2\n"));
}

} // namespace
} // namespace varlow::test
