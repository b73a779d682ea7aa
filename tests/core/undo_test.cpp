/*
 * Exercises the undo store on the global level tables. A step opens with a snapshot, the level
 * changes, and closing the step keeps the snapshot if anything differs; undo and redo then move
 * between the two states. The tests compare whole levels with records or count Things, and read
 * the top record of each stack by its description.
 */
#include "core/options.h"
#include "core/undo.h"
#include "support/fixtures.h"

namespace varlow::test {
namespace {

class Undo : public Test {
protected:
    static void AddThing(std::string_view label)
    {
        // The step lasts until this object goes out of scope, so the Append falls inside it.
        const UndoStep step(label);
        LevelThings.Append({});
    }
};

TEST_F(Undo, AChangeToAnyTableOrFlagIsAStepThatUndoesAndRedoesExactly)
{
    // One object per table, since the changes below write to element 0. Sectors need none, as
    // theirs is appended.
    LevelThings.Resize(1);
    LevelVertices.Resize(1);
    LevelLineDefs.Resize(1);
    LevelSideDefs.Resize(1);
    void (*const changes[])() = {
        [] { LevelThings[0].flags = 1; },    [] { LevelVertices[0].y = 1; },
        [] { LevelLineDefs[0].tag = 1; },    [] { LevelSideDefs[0].lowerTexture = Name8("X"); },
        [] { LevelSectors.Append({}); },     [] { LevelChanged = true; },
        [] { LevelGeometryChanged = true; },
    };
    for (const auto change : changes) {
        // Changes pile up from round to round, so each starts with an empty store and a fresh
        // snapshot.
        ResetUndoStore();
        const UndoRecord before = SnapshotLevel("");
        BeginUndoStep("Change");
        change();
        EndUndoStep();
        const UndoRecord after = SnapshotLevel("");

        UndoOnce();
        EXPECT_FALSE(LevelDiffersFromRecord(before));
        ASSERT_TRUE(PeekRedoRecord());
        EXPECT_EQ(PeekRedoRecord()->description, "Change");
        RedoOnce();
        EXPECT_FALSE(LevelDiffersFromRecord(after));
    }
}

TEST_F(Undo, OnlyACommandThatChangesSomethingDiscardsTheRedoSteps)
{
    for (const char* label : {"First", "Second", "Third"})
        AddThing(label);
    UndoOnce();
    UndoOnce();

    BeginUndoStep("Nothing");
    EndUndoStep();
    // Two undos left "Third" and "Second" to redo, with "Second" on top. The empty step must not
    // clear them.
    EXPECT_EQ(PeekRedoRecord()->description, "Second");

    AddThing("Other");
    EXPECT_EQ(PeekRedoRecord(), nullptr);
    UndoOnce();
    EXPECT_EQ(PeekUndoRecord()->description, "First");
}

TEST_F(Undo, KeepsTheNewestStepsAndAtLeastOne)
{
    // A limit of 0 is raised to 1. Of seven steps, 5 or 1 can be undone, which leaves 2 or 6
    // Things.
    for (const auto& [maxUndo, kept] : {std::pair{5, 5}, {0, 1}}) {
        FreeLevelObjects();
        OptMaxUndo = maxUndo;
        ResetUndoStore();
        EXPECT_EQ(OptMaxUndo, kept);
        for (int step = 0; step < 7; ++step)
            AddThing("Add");
        while (PeekUndoRecord())
            UndoOnce();
        EXPECT_EQ(ThingCount(), 7 - kept);
    }
}

TEST_F(Undo, MisuseIsReportedAndDoesNoHarm)
{
    User.ExpectBox("No more UNDO structs (BUG!)");
    UndoOnce();
    User.ExpectBox("No more REDO structs (BUG!)");
    RedoOnce();

    BeginUndoStep("Outer");
    LevelThings.Append({});
    User.ExpectBox("Progam bug in UNDO recording (start)");
    // The refused inner start must leave the outer snapshot alone: the undo below still removes
    // the Thing appended before it.
    BeginUndoStep("Inner");
    EndUndoStep();
    UndoOnce();
    EXPECT_EQ(ThingCount(), 0);
}

TEST_F(Undo, APendingSnapshotNeverReachesTheNextLevel)
{
    for (const auto forget : {ResetUndoStore, ReleaseUndoStore}) {
        BeginUndoStep("Of the old level");
        forget();
        LevelThings.Append({});
        User.ExpectBox("Progam bug in UNDO recording (stop)");
        // The pending snapshot went with the store, so there is nothing to close. Were it kept,
        // this would record the old level as an undo step of the new one.
        EndUndoStep();
        EXPECT_EQ(PeekUndoRecord(), nullptr);
    }
}

} // namespace
} // namespace varlow::test
