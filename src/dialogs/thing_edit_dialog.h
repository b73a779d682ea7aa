// "Editing thing": edits the head of a selection of Things beside its sprite, and on OK offers to copy to the others.
#pragma once

#include "core/level.h"
#include "dialogs/copy_ticks.h"
#include "dialogs/type_chooser.h"
#include "edit/selection.h"
#include "pictures/view_bitmap_dialog.h"

namespace varlow {

class TThingEditDialog final : public TViewBitmapDialog {
public:
    TThingEditDialog(TWindow* parent, const Selection& things);

private:
    std::unique_ptr<TBitmap256Control> CreatePictureControl(Size room) const override;
    void SetupWindow() override;
    TypeChooser::Setup TypeSetup();
    void ShowAngle();
    void ShowSprite();
    void CmOk() override;

    const Selection Selected;
    Thing ThingCopy;
    TickSet ThingCopyTicks;
    TypeChooser Chooser;
};

} // namespace varlow
