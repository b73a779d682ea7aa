/*
 * Checks the order that a Selection keeps, and what becomes of it when it is converted to another
 * kind of object.
 */
#include "edit/related_objects.h"
#include "edit/selection.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using enum ObjectKind;
using testing::ElementsAre;

TEST(Selections, HoldEachNumberOnceWithTheLatestAtTheHead)
{
    Selection selection{4, 7};
    AddToSelection(selection, 30000);
    // A number already listed stays where it is rather than moving to the head.
    AddToSelection(selection, 7);
    EXPECT_THAT(selection, ElementsAre(30000, 4, 7));
    EXPECT_EQ(selection.Head(), 30000);
    EXPECT_EQ(selection[2], 7);

    RemoveFromSelection(selection, 4);
    RemoveFromSelection(selection, 9);
    EXPECT_THAT(selection, ElementsAre(30000, 7));
    EXPECT_FALSE(InSelection(selection, 4));
    EXPECT_FALSE(InSelection(selection, NoObject));

    ClearSelection(selection);
    EXPECT_FALSE(InSelection(selection, 7));
}

using ModeChange = Test;

TEST_F(ModeChange, CarriesTheSelectionOverToTheNeighbouringKinds)
{
    DrawRooms(2);
    const int unused = DrawSector();
    // A LineDef follows when both its ends are selected, a Sector when all its LineDefs are. So
    // {0, 1, 2, 3, 4} brings Sector 0 but not 1, which also needs 5 and 6. The Sector without
    // LineDefs comes along, though an empty selection brings nothing.
    const struct {
        ObjectKind from, to;
        Selection before, after;
    } cases[] = {
        {Sectors, LineDefs, {1}, {6, 5, 4, 2}},
        {LineDefs, Vertices, {2, 1}, {1, 2, 3}},
        {LineDefs, Sectors, {0, 1, 2, 3, 4}, {unused, 0}},
        {LineDefs, Sectors, {}, {}},
        {Vertices, LineDefs, {1, 2, 3}, {2, 1}},
        {Vertices, Things, {1}, {}},
        {Sectors, Vertices, {1}, {}},
        {Vertices, Vertices, {1, 2}, {1, 2}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ConvertSelection(each.before, each.from, each.to), each.after);
}

} // namespace
} // namespace varlow::test
