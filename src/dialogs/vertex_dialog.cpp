/*
 * Edits a copy of the position of the selection's first Vertex, and on OK writes it back and
 * offers the changed coordinates to the others.
 */
#include "dialogs/vertex_dialog.h"

#include "dialogs/attribute_copy.h"
#include "dialogs/fields.h"
#include "dialogs/write_back.h"
#include "resources/confirm_copy.h"
#include "resources/vertex_edit.h"

#include <algorithm>

namespace varlow {

namespace {

// The map square, or more where the level already reaches beyond it.
NumberLimits PositionLimits(int levelMin, int levelMax)
{
    // The limits never shrink below the square: a level from -15000 to 9000 allows -15000 to
    // 14000. A vertex already outside the square is thus still within range.
    constexpr int MapSquareReach = 14000;
    return {{std::min(levelMin, -MapSquareReach), std::max(levelMax, MapSquareReach)}};
}

} // namespace

TVertexDialog::TVertexDialog(TWindow* parent, const Selection& vertices)
    : TCenterDialog(parent, VertexEditTemplate), Selected(vertices), VertexCopy(LevelVertices[vertices.Head()])
{
    ShowNumber({*this, VertexEdit::X}, VertexCopy.x, PositionLimits(LevelMinX, LevelMaxX));
    ShowNumber({*this, VertexEdit::Y}, VertexCopy.y, PositionLimits(LevelMinY, LevelMaxY));
}

void TVertexDialog::CmOk()
{
    if (!CanClose())
        return;

    ReadNumber({*this, VertexEdit::X}, VertexCopy.x, VertexCopyTicks, ConfirmVertex::X);
    ReadNumber({*this, VertexEdit::Y}, VertexCopy.y, VertexCopyTicks, ConfirmVertex::Y);

    // The new position may lie outside the level's bounds, so they are widened to take it in
    // before the vertex is stored.
    WidenLevelBounds(VertexCopy.x, VertexCopy.y);
    WriteBack(Selected.Head(), VertexCopy);
    OfferVertexCopy(*this, Selected, VertexCopyTicks);
    CloseWindow(IdOk);
}

} // namespace varlow
