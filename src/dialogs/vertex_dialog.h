// "Vertex edit": edits the head of a selection of Vertices, and on OK offers to copy to the others.
#pragma once

#include "core/dialog_support.h"
#include "core/level.h"
#include "dialogs/copy_ticks.h"
#include "edit/selection.h"

namespace varlow {

class TVertexDialog final : public TCenterDialog {
public:
    TVertexDialog(TWindow* parent, const Selection& vertices);

private:
    void CmOk() override;

    const Selection Selected;
    Vertex VertexCopy;
    TickSet VertexCopyTicks;
};

} // namespace varlow
