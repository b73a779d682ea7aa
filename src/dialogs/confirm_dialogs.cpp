/*
 * Fills the confirm dialogs from the attribute tables and turns their check boxes back into a tick
 * set. Each constructor offers its tables, which notes every box in Boxes and ticks it if the
 * caller's set holds it; CmOk later walks that same list. The set is held by reference, so it must
 * outlive the dialog, and the caller finds the result in it after Execute.
 */
#include "dialogs/confirm_dialogs.h"

#include "platform/controls.h"

namespace varlow {

TConfirmDialog::TConfirmDialog(TWindow* parent, const DialogTemplate& dialogTemplate, TickSet& ticks)
    : TCenterDialog(parent, dialogTemplate), Ticks(ticks)
{
}

void TConfirmDialog::OfferBox(ControlId box)
{
    Boxes.push_back(box);
    TCheckBox(*this, box).SetChecked(Ticks.contains(box));
}

template <class Record>
void TConfirmDialog::Offer(const Attributes<Record>& attributes)
{
    for (const auto& attribute : attributes)
        OfferBox(attribute.box);
}

template <class Record>
void TConfirmDialog::OfferUnder(ControlId parentBox, const Attributes<Record>& attributes)
{
    OfferBox(parentBox);
    Offer(attributes);

    const TCheckBox parent(*this, parentBox);
    // The handler runs long after this function has returned, so it captures copies of the control
    // and the table.
    const auto followParent = [this, parent, attributes] {
        for (const auto& attribute : attributes)
            TCheckBox(*this, attribute.box).Enable(parent.IsChecked());
    };
    // Called once by hand, because the starting state of the parent box comes without a click.
    followParent();
    parent.OnClick(followParent);
}

void TConfirmDialog::CmOk()
{
    // Emptied first, so that boxes the user has unticked drop out of the set.
    Ticks.clear();
    for (const ControlId box : Boxes)
        if (TCheckBox(*this, box).IsChecked())
            Ticks.insert(box);
    CloseWindow(IdOk);
}

TConfirmThingDialog::TConfirmThingDialog(TWindow* parent, TickSet& ticks)
    : TConfirmDialog(parent, ConfirmThingTemplate, ticks)
{
    Offer(ThingAttributes);
}

TConfirmVertexDialog::TConfirmVertexDialog(TWindow* parent, TickSet& ticks)
    : TConfirmDialog(parent, ConfirmVertexTemplate, ticks)
{
    Offer(VertexAttributes);
}

TConfirmSectorDialog::TConfirmSectorDialog(TWindow* parent, TickSet& ticks)
    : TConfirmDialog(parent, ConfirmSectorTemplate, ticks)
{
    Offer(SectorAttributes);
}

TConfirmLineDefDialog::TConfirmLineDefDialog(TWindow* parent, TickSet& ticks)
    : TConfirmDialog(parent, ConfirmLineDefTemplate, ticks)
{
    Offer(LineDefAttributes);
    OfferUnder(ConfirmLineDef::Flags, LineDefFlagAttributes);
    for (const Side side : BothSides)
        OfferUnder(ConfirmBoxesOf(side).sideDef, SideDefAttributes(side));
}

} // namespace varlow
