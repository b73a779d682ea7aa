/*
 * Binds one side's controls to the fields of a single SideDefCopy, through two arrays of
 * references. ShowSideDefValues refills that copy and the controls for another SideDef, and
 * ReadSideDefControls brings the typed numbers into it. Names reach the copy earlier, through the
 * shared picker. The caller's tick set gathers what changed.
 */
#include "dialogs/side_def_panel.h"

#include "dialogs/attributes.h"
#include "dialogs/fields.h"

namespace varlow {

namespace {

constexpr TRangeValidator XOffsetRange{-32767, 32767};
constexpr TRangeValidator YOffsetRange{-999, 999};
constexpr SideDef NoSideDef{0, 0, Name8(NoTexture), Name8(NoTexture), Name8(NoTexture), NoObject};

} // namespace

// Names and Numbers refer into this object's own SideDefCopy, which is why a panel cannot be
// copied. They also read Boxes, so it must stay declared before them. The sector range is fixed
// here: with 10 sectors it ends at 9.
SideDefPanel::SideDefPanel(const TDialog& dialog, Side side, TextureNamePicker& picker, TickSet& ticks)
    : Picker(picker),
      Ticks(ticks),
      Boxes(ConfirmBoxesOf(side)),
      Names{{{ControlsOf(side).upper, SideDefCopy.upperTexture, Boxes.upper},
             {ControlsOf(side).lower, SideDefCopy.lowerTexture, Boxes.lower},
             {ControlsOf(side).normal, SideDefCopy.normalTexture, Boxes.normal}}},
      Numbers{{{{dialog, ControlsOf(side).xOffset}, SideDefCopy.xOffset, Boxes.xOffset, XOffsetRange},
               {{dialog, ControlsOf(side).yOffset}, SideDefCopy.yOffset, Boxes.yOffset, YOffsetRange},
               {{dialog, ControlsOf(side).sector}, SideDefCopy.sector, Boxes.sector, {NoObject, SectorCount() - 1}}}}
{
    for (const NameField& field : Names)
        picker.Attach(field.ids, field.name, [this, tick = field.tick] { Ticks.insert({Boxes.sideDef, tick}); });
}

void SideDefPanel::ShowSideDefValues(int sideDef)
{
    const bool exists = sideDef != NoObject;
    // Assigned in place, so the references held by the fields and the picker now see the new
    // values.
    SideDefCopy = exists ? LevelSideDefs[sideDef] : NoSideDef;
    for (const NameField& field : Names) {
        Picker.Show(field.ids, field.name);
        Picker.Enable(field.ids, exists);
        Ticks.erase(field.tick);
    }
    for (const NumberField& field : Numbers) {
        ShowNumber(field.edit, field.value, {field.range, LineDefEdit::EditLength});
        field.edit.Enable(exists);
        Ticks.erase(field.tick);
    }
}

const SideDef& SideDefPanel::ReadSideDefControls()
{
    for (const NumberField& field : Numbers) {
        ReadNumber(field.edit, field.value, Ticks, field.tick);
        // A changed number also ticks the box of the SideDef as a whole, as a changed name does in
        // the constructor.
        if (Ticks.contains(field.tick))
            Ticks.insert(Boxes.sideDef);
    }
    return SideDefCopy;
}

} // namespace varlow
