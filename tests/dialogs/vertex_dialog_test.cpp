/*
 * Moves vertices through the coordinate dialog and checks the vertex table, the level's bounds and
 * the change flags.
 */
#include "dialog_fixture.h"
#include "dialogs/vertex_dialog.h"
#include "resources/confirm_copy.h"
#include "resources/vertex_edit.h"

namespace varlow::test {
namespace {

using namespace VertexEdit;
using VertexDialogTest = DialogTest;

TEST_F(VertexDialogTest, MovesWithinTheMapSquareOrTheLevelAndWidensTheBounds)
{
    // Y may now go down to -20000, beyond the usual -14000, because the level itself reaches that
    // far. X keeps the plain limit of 14000.
    LevelMinY = -20000;
    const auto steps = [](const Window& dialog) {
        dialog.Fill(X, "14001");
        dialog.Fill(Y, "-20000");
        dialog.Press("Return");
        EXPECT_TRUE(dialog.HasFocus(X));
        // The valid y must not be written while x is refused.
        EXPECT_FALSE(LevelChanged);
        dialog.Fill(X, "14000");
        dialog.Press("Return");
    };
    EXPECT_TRUE(Edit<TVertexDialog>({2}, steps, Box("Value is not in the range -14000 to 14000.")));
    EXPECT_EQ(LevelVertices[2], (Vertex{14000, -20000}));
    EXPECT_EQ(LevelMaxX, 14000);
    EXPECT_TRUE(LevelChanged && LevelGeometryChanged);
}

TEST_F(VertexDialogTest, CopiesOnlyTheChangedCoordinate)
{
    const auto steps = [](const Window& dialog) {
        dialog.Fill(X, "7");
        dialog.Click(IdOk);
    };
    Edit<TVertexDialog>({0, 2, 3}, steps, Confirm("Vertex", {ConfirmVertex::X}));
    // Each copy keeps its own y.
    EXPECT_THAT(Records(LevelVertices),
                testing::ElementsAre(Vertex{7, 0}, Vertex{0, 256}, Vertex{7, 256}, Vertex{7, 0}));
}

TEST_F(VertexDialogTest, OnlyAVertexThatMovesSetsTheChangeFlags)
{
    // Vertices 0 and 1 share x = 0, so copying X moves nothing. Their y values differ, 0 and 256,
    // so the second copy does. This order matters because the flags stay set once raised.
    Edit<TVertexDialog>({0, 1}, JustOk, Confirm("Vertex", {}, {ConfirmVertex::X, IdOk}));
    EXPECT_FALSE(LevelChanged || LevelGeometryChanged);

    Edit<TVertexDialog>({0, 1}, JustOk, Confirm("Vertex", {}, {ConfirmVertex::Y, IdOk}));
    EXPECT_TRUE(LevelChanged && LevelGeometryChanged);
}

} // namespace
} // namespace varlow::test
