// "Sector edit": edits the head of a selection of Sectors, and on OK offers to copy to the others.
#pragma once

#include "core/dialog_support.h"
#include "core/level.h"
#include "dialogs/copy_ticks.h"
#include "dialogs/texture_name_picker.h"
#include "edit/selection.h"

namespace varlow {

class TSectorEditDialog final : public TCenterDialog {
public:
    TSectorEditDialog(TWindow* parent, const Selection& sectors);

private:
    void ShowSpecials();
    void CmOk() override;

    const Selection Selected;
    Sector SectorCopy;
    TickSet SectorCopyTicks;
    TextureNamePicker Picker;
};

} // namespace varlow
