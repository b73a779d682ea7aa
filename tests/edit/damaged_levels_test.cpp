/*
 * Runs random editing operations on random, often unsound levels and checks that the level can
 * still be drawn. A table pairs each operation with the kind of object that it takes, and each
 * step picks an entry and a selection to match. Validity is checked after the step and also
 * whenever a box is up, since the map may be drawn behind it halfway through an operation.
 */
#include "core/texture_lists.h"
#include "edit/alignment.h"
#include "edit/anchors.h"
#include "edit/auto_merge.h"
#include "edit/checks.h"
#include "edit/construction.h"
#include "edit/divide_sector.h"
#include "edit/door_and_lift.h"
#include "edit/object_store.h"
#include "edit/related_objects.h"
#include "edit/shapes.h"
#include "edit/topology.h"
#include "edit/transforms.h"
#include "sketch.h"

#include <algorithm>

namespace varlow::test {
namespace {

using enum ObjectKind;

struct Operation {
    ObjectKind kind;
    std::function<void(Selection&)> run;
};

// The lambdas bring operations of different shapes to one signature. Many of them read s[0] and
// s[1] directly, so they must be given two objects or more.
std::vector<Operation> AllOperations()
{
    std::vector<Operation> operations{
        {Vertices, JoinLineDefsAtVertices},
        {Vertices, FuseVertices},
        {Vertices, AutoMerge},
        {Vertices, [](Selection& s) { DivideSector(s[0], s[1]); }},
        {Vertices, [](Selection& s) { AddLineDefsAlong(s, true); }},
        {Vertices, [](Selection& s) { InsertPolygon(PositionOf(LevelVertices[s[0]]), 7, 8); }},
        {LineDefs, AddMidVertices},
        {LineDefs, [](Selection& s) { DivideSectorAlongLineDefs(s[0], s[1]); }},
        {LineDefs,
         [](Selection& s) {
             // Cuts the selection itself down to two, so that what the operation does to it can be
             // checked afterwards.
             JoinSectorsAcrossLineDefs(s = {s[0], s[1]});
         }},
        {LineDefs,
         [](Selection& s) {
             AddSectorOn({s[0], s[1]});
         }},
        {LineDefs, [](Selection& s) { AlignTextureYOffsets(SideDefsOfLineDefs(s)); }},
        {LineDefs, [](Selection& s) { AlignTextureXOffsets(SideDefsOfLineDefs(s), {.side = Side::Second}); }},
        {Sectors, [](Selection& s) { BuildDoor(s[0]); }},
        {Sectors, [](Selection& s) { BuildLift(s[0]); }},
        {Sectors, FuseSectors},
        {SideDefs, [](Selection& s) { CentreOnObject(SideDefs, s[0]); }},
    };
    for (const ObjectKind kind : {Vertices, LineDefs, Sectors}) {
        operations.push_back({kind, [kind](Selection& s) { RemoveObjects(kind, s); }});
        operations.push_back({kind, [kind](Selection& s) { DuplicateObjects(kind, s); }});
        operations.push_back({kind, [kind](Selection& s) { TransformObjects(kind, s, 1, 10); }});
        operations.push_back({kind, [kind](Selection& s) { CentreOnObject(kind, s[0]); }});
    }
    // A check may remove Vertices without knowing of the selection, so the selection is emptied
    // first; otherwise it could name Vertices that are gone.
    for (const auto check : {VerifyClosedSectors, VerifyCrossReferences, VerifyMissingTextures})
        operations.push_back({Vertices, [check](Selection& s) { ClearSelection(s), check(); }});
    return operations;
}

using DamagedLevels = WindowTest;

TEST_F(DamagedLevels, CanBeDrawnAfterEveryOperationAndWheneverABoxIsUp)
{
    // A width of 0 is what the alignments have to cope with here.
    WallTextureList = {{.width = 0, .name = Name8("WALL")}};
    const std::vector<Operation> operations = AllOperations();
    std::mt19937 random(4);
    for (int round = 0; round < 100; ++round) {
        DrawRandomLevel(random);
        // The ten steps work on one level, so the damage of one operation is met by the next.
        for (int step = 0; step < 10; ++step) {
            const Operation& operation = operations[Below(std::ssize(operations), random)];
            Selection selection = RandomSelection(operation.kind, random);
            if (selection.Size() < 2)
                continue;
            const auto canBeDrawn = [&] {
                // The selection may be empty, and taking the maximum of an empty range is
                // undefined, so that is tested first.
                return ReferencesAreValid() &&
                       (selection.Empty() || std::ranges::max(selection) < ObjectCount(operation.kind));
            };
            const BoxLog boxes([&] {
                EXPECT_TRUE(canBeDrawn()) << "round " << round << ", step " << step;
                // Answers come from the same generator as the steps, so a run repeats exactly from
                // its seed. One No in eight lets most operations go through.
                return Below(8, random) == 0 ? Answer::No : Answer::Yes;
            });
            operation.run(selection);
            ASSERT_TRUE(canBeDrawn()) << "round " << round << ", step " << step;
        }
    }
}

} // namespace
} // namespace varlow::test
