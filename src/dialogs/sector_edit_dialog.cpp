/*
 * Edits a copy of the selection's first Sector and writes it back on OK. Texture names and the
 * special go into SectorCopy as the user picks them, while the numbers stay in their edit controls
 * until CmOk reads them. Changes are noted in SectorCopyTicks, which tells the final copy offer
 * what was altered.
 */
#include "dialogs/sector_edit_dialog.h"

#include "core/game_tables.h"
#include "dialogs/attribute_copy.h"
#include "dialogs/fields.h"
#include "dialogs/type_chooser.h"
#include "dialogs/write_back.h"
#include "edit/object_store.h"
#include "resources/confirm_copy.h"
#include "resources/sector_edit.h"

namespace varlow {

namespace {

// The pointer to member lets one loop reach a different field of SectorCopy for each row.
struct NumberField {
    ControlId edit;
    std::int16_t Sector::*value;
    ControlId tick;
    NumberLimits limits;
};

constexpr NumberField NumberFields[] = {
    {SectorEdit::Light, &Sector::light, ConfirmSector::Light, {{0, 255}, 3}},
    {SectorEdit::Tag, &Sector::tag, ConfirmSector::Tag, {TagRange, 5}},
    {FloorCeiling::FloorHeight, &Sector::floorHeight, ConfirmSector::FloorHeight, HeightLimits},
    {FloorCeiling::CeilingHeight, &Sector::ceilingHeight, ConfirmSector::CeilingHeight, HeightLimits},
};

constexpr int DescriptionColumn = 5;

// The tab moves the description to DescriptionColumn: special 9 gives "[9]", a tab, then its text.
std::string SpecialLine(int special)
{
    return Format("[%d]\t%s", special, SectorTypeDescription(special));
}

} // namespace

TSectorEditDialog::TSectorEditDialog(TWindow* parent, const Selection& sectors)
    : TCenterDialog(parent, SectorEditTemplate),
      Selected(sectors),
      SectorCopy(LevelSectors[sectors.Head()]),
      Picker(*this, FloorCeiling::Flats, TextureNamePicker::Kind::Flats)
{
    // The callback runs when a button changes the name, not when Attach first shows it, so an
    // untouched name gets no tick.
    Picker.Attach(FloorCeiling::FloorTexture, SectorCopy.floorTexture,
                  [this] { SectorCopyTicks.insert(ConfirmSector::FloorTexture); });
    Picker.Attach(FloorCeiling::CeilingTexture, SectorCopy.ceilingTexture,
                  [this] { SectorCopyTicks.insert(ConfirmSector::CeilingTexture); });
    ShowSpecials();
    for (const NumberField& field : NumberFields)
        ShowNumber({*this, field.edit}, SectorCopy.*field.value, field.limits);
    // Only the edit control changes here. The new tag reaches SectorCopy with the other numbers on
    // OK.
    TButton(*this, SectorEdit::NewTag).OnClick([this] { TEdit(*this, SectorEdit::Tag).SetNumber(FirstFreeTag()); });
    // Not on the first control, a button that clears a name.
    TControl(*this, FloorCeiling::CeilingHeight).SetFocus();
}

void TSectorEditDialog::ShowSpecials()
{
    const TListBox list(*this, SectorEdit::Specials);
    list.SetTabStops({DescriptionColumn});
    ShowTypes(list, SectorSpecials(), SpecialLine, SectorCopy.special);
    // The handler is set after ShowTypes has made the initial selection. It captures the list by
    // value, since the local variable is gone by the time it runs.
    list.OnSelectionChange([this, list] {
        if (const std::optional<int> line = list.SelectedIndex()) {
            SectorCopy.special = static_cast<std::int16_t>(SectorSpecials()[*line]);
            SectorCopyTicks.insert(ConfirmSector::Special);
        }
    });
}

void TSectorEditDialog::CmOk()
{
    if (!CanClose())
        return;
    for (const NumberField& field : NumberFields)
        ReadNumber({*this, field.edit}, SectorCopy.*field.value, SectorCopyTicks, field.tick);

    // The head is written before the offer to copy, so it keeps the edits whatever is answered
    // there.
    WriteBack(Selected.Head(), SectorCopy);
    OfferSectorCopy(*this, Selected, SectorCopyTicks);
    CloseWindow(IdOk);
}

} // namespace varlow
