// "LineDef edit": edits the head of a selection of LineDefs with its SideDefs, and on OK offers to copy to the others.
// Only the "New" SideDef buttons change the level before OK, and Cancel does not take that back.
#pragma once

#include "core/dialog_support.h"
#include "core/level.h"
#include "dialogs/side_def_panel.h"
#include "dialogs/type_chooser.h"
#include "edit/selection.h"

namespace varlow {

class TLineDefEditDialog final : public TCenterDialog {
public:
    TLineDefEditDialog(TWindow* parent, const Selection& lineDefs);

private:
    TypeChooser::Setup TypeSetup();
    void ShowLineDefValues();
    void TickFlagBox(ControlId tick);
    void SetFreeTag();

    SideDefPanel& PanelOf(Side side) { return side == Side::First ? FirstPanel : SecondPanel; }
    TEdit NumberEditOf(Side side) const { return {*this, ControlsOf(side).number}; }
    void LimitSideDefNumbers() const;
    void SetSideDef(Side side, int sideDef);
    bool ChangeSideDefNumber(Side side);
    void CreateNewSideDef(Side side);

    void ReadLineDefControls();
    void CmOk() override;

    const Selection Selected;
    LineDef LineDefCopy;
    TickSet LineDefCopyTicks;
    TypeChooser Chooser;
    TextureNamePicker Picker;
    SideDefPanel FirstPanel;
    SideDefPanel SecondPanel;
};

} // namespace varlow
