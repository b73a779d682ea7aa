/*
 * Runs editing operations against nearly full object tables and against the edges of the
 * coordinate range. An operation has to fit as a whole or be refused with one message box and an
 * unchanged level. The fixture supplies two rooms and two Things, LeaveRoomFor fills up one table,
 * and ExpectRefusal runs the operation and compares the level before and after.
 */
#include "core/game_tables.h"
#include "edit/construction.h"
#include "edit/divide_sector.h"
#include "edit/object_store.h"
#include "edit/shapes.h"
#include "edit/topology.h"
#include "edit/transforms.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using enum ObjectKind;

class LevelLimits : public Test {
protected:
    LevelLimits()
    {
        DrawRooms(2);
        LevelThings.Resize(2);
    }

    void ExpectRefusal(const std::string& text, const std::function<void()>& operation)
    {
        // Taken after the table was filled, so the filler objects are part of what must stay
        // unchanged.
        const LevelMemory before;
        const BoxLog boxes;
        operation();
        // ElementsAre with one matcher also demands that there was exactly one box.
        EXPECT_THAT(boxes.Texts, testing::ElementsAre(testing::HasSubstr(text)));
        EXPECT_TRUE(before.Matches());
    }

    static void LeaveRoomFor(ObjectKind kind, int room)
    {
        // The tables have different element types, hence the generic lambda; only the one whose
        // kind matches is resized.
        const auto fill = [&](ObjectKind tableKind, auto& table) {
            if (tableKind == kind)
                table.Resize(MaxObjectCount - room);
        };
        fill(Things, LevelThings);
        fill(Vertices, LevelVertices);
        fill(LineDefs, LevelLineDefs);
        fill(SideDefs, LevelSideDefs);
        fill(Sectors, LevelSectors);
    }
};

auto Copying(ObjectKind kind, const Selection& selection)
{
    // The selection is captured by value because the argument is gone by the time the operation
    // runs. The inner copy gives DuplicateObjects something to modify, and each run starts from
    // the same selection again.
    return [=] {
        Selection copies = selection;
        DuplicateObjects(kind, copies);
    };
}

TEST_F(LevelLimits, AnOperationFillsATableToTheLastPlaceOrChangesNothing)
{
    // The needs are exact counts. Room 0 has four walls, one of them two-sided, so its copy takes
    // 5 SideDefs. Splitting LineDefs 1 and 2 adds one SideDef for the first and two for the
    // second, 3 in all.
    const struct {
        const char* name;
        std::function<void()> operation;
        std::vector<std::pair<ObjectKind, int>> needs;
    } cases[] = {
        {"add", [] { AddObject(Things); }, {{Things, 1}}},
        {"copy Things", Copying(Things, {0, 1}), {{Things, 2}}},
        {"copy Vertices", Copying(Vertices, {0, 1}), {{Vertices, 2}}},
        {"copy Sector", Copying(Sectors, {0}), {{Vertices, 4}, {LineDefs, 4}, {SideDefs, 5}, {Sectors, 1}}},
        {"split",
         [] {
             AddMidVertices({1, 2});
         },
         {{Vertices, 2}, {LineDefs, 2}, {SideDefs, 3}}},
        {"divide", [] { DivideSectorAlongLineDefs(1, 3); }, {{LineDefs, 3}, {SideDefs, 4}, {Sectors, 1}}},
        {"room",
         [] {
             InsertPolygon({900, 900}, 5, 64);
         },
         {{Vertices, 5}, {LineDefs, 5}, {SideDefs, 5}, {Sectors, 1}}},
        {"LineDefs along",
         [] {
             AddLineDefsAlong({0, 3, 4}, true);
         },
         {{LineDefs, 3}}},
        {"Sector on",
         [] {
             AddSectorOn({0, 1});
         },
         {{SideDefs, 2}, {Sectors, 1}}},
    };
    const LevelMemory start;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        for (const auto& [kind, count] : each.needs) {
            // Restored before both runs, since filling the table and a successful operation each
            // change the level.
            start.Restore();
            LeaveRoomFor(kind, count - 1);
            ExpectRefusal(Format("more than 32767 %s", ObjectKindPluralName(kind)), each.operation);

            start.Restore();
            LeaveRoomFor(kind, count);
            each.operation();
            // A full table proves that the count in needs is not too high; the refusal above
            // proves that it is not too low.
            EXPECT_EQ(ObjectCount(kind), MaxObjectCount);
        }
    }
}

// Only the LineDefs that would be split count: one in the way of what is there leaves room for the others. Without
// that room nothing is split, and the refusal is the only box.
TEST_F(LevelLimits, SplittingNeedsRoomOnlyForTheSplitsThatWouldBeMade)
{
    DrawVertex({64, 128}); // where LineDef 1 would get its new Vertex
    const LevelMemory start;
    LeaveRoomFor(Vertices, 1);
    {
        const BoxLog boxes;
        EXPECT_FALSE(AddMidVertices({1, 2}));
        EXPECT_THAT(boxes.Texts,
                    testing::ElementsAre("LineDef #1 cannot be split: its new Vertex would lie on Vertex #6."));
        // The new Vertex took the last place, whose index is one below the maximum count. The 7
        // LineDefs of two rooms became 8, as only LineDef 2 was split.
        EXPECT_EQ(LevelLineDefs[2].end, MaxObjectCount - 1);
        EXPECT_EQ(LineDefCount(), 8);
    }
    start.Restore();
    LeaveRoomFor(Vertices, 0);
    ExpectRefusal("A level cannot hold more than 32767 Vertices.", [] { AddMidVertices({1, 2}); });
}

TEST_F(LevelLimits, NothingLeavesTheCoordinateRange)
{
    const std::string text = "coordinates must stay between -32768 and 32767";
    DrawVertex({8000, 0});
    ExpectRefusal(text, [] { AddObject(Vertices, NoObject, {0, 32768}); });
    // Vertices 0 and 6 are 8000 apart. Ten times that is 80000, wider than the whole range of
    // 65536, so no centre could make it fit.
    ExpectRefusal(text, [] { TransformObjects(Vertices, {0, 6}, 0, 10); });
    ExpectRefusal(text, [] { InsertRectangle({32700, 0}, 256, 128); });
    ExpectRefusal(text, [] { InsertPolygon({0, -32700}, 8, 128); });
}

} // namespace
} // namespace varlow::test
