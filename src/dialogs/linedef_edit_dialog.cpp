#include "dialogs/linedef_edit_dialog.h"

#include "core/game_tables.h"
#include "dialogs/attribute_copy.h"
#include "dialogs/attributes.h"
#include "dialogs/fields.h"
#include "dialogs/write_back.h"
#include "edit/facing.h"
#include "edit/object_store.h"
#include "platform/message_box.h"

namespace varlow {

using namespace LineDefEdit;

namespace {

constexpr FlagBox FlagBoxes[] = {
    {Impassable, LineDefFlag::Impassable, ConfirmLineDef::Impassable},
    {BlocksMonsters, LineDefFlag::BlocksMonsters, ConfirmLineDef::BlocksMonsters},
    {TwoSided, LineDefFlag::TwoSided, ConfirmLineDef::TwoSided},
    {UpperUnpegged, LineDefFlag::UpperUnpegged, ConfirmLineDef::UpperUnpegged},
    {LowerUnpegged, LineDefFlag::LowerUnpegged, ConfirmLineDef::LowerUnpegged},
    {Secret, LineDefFlag::Secret, ConfirmLineDef::Secret},
    {BlocksSound, LineDefFlag::BlocksSound, ConfirmLineDef::BlocksSound},
    {NotOnMap, LineDefFlag::NotOnMap, ConfirmLineDef::NotOnMap},
    {AlreadyOnMap, LineDefFlag::AlreadyOnMap, ConfirmLineDef::AlreadyOnMap},
};

constexpr int TriggerColumn = 6;
constexpr int DescriptionColumn = 11;

std::string TypeLine(int type)
{
    constexpr std::size_t TriggerLength = 2;
    const std::string_view description = LineDefTypeDescription(type);
    return Format("[%d]\t%s\t%s", type, description.substr(0, TriggerLength), description.substr(TriggerLength + 1));
}

std::string UnknownTypeLine(int type)
{
    return Format("[%d]\t%s", type, R"(Unknown ???(DO NOT USE))");
}

bool AreSameSideDef(int one, int other)
{
    return one != NoObject && one == other;
}

void ReportSameSideDefs()
{
    ShowMessageBox({"Error", "The two SideDef numbers MUST be different !", BoxIcon::Exclamation});
}

} // namespace

TLineDefEditDialog::TLineDefEditDialog(TWindow* parent, const Selection& lineDefs)
    : TCenterDialog(parent, LineDefEditTemplate),
      Selected(lineDefs),
      LineDefCopy(LevelLineDefs[lineDefs.Head()]),
      Chooser(*this, LineDefCopy.type, TypeSetup()),
      Picker(*this, Textures, TextureNamePicker::Kind::WallsWithSizes),
      FirstPanel(*this, Side::First, Picker, LineDefCopyTicks),
      SecondPanel(*this, Side::Second, Picker, LineDefCopyTicks)
{
    TListBox(*this, Types).SetTabStops({TriggerColumn, DescriptionColumn});
    ShowLineDefValues();
    TButton(*this, NewTag).OnClick([this] { SetFreeTag(); });
    for (const Side side : BothSides) {
        NumberEditOf(side).OnFocusLost([this, side] { ChangeSideDefNumber(side); });
        TButton(*this, ControlsOf(side).newSideDef).OnClick([this, side] { CreateNewSideDef(side); });
    }
}

TypeChooser::Setup TLineDefEditDialog::TypeSetup()
{
    return {.list = Types,
            .categoryButtons = CategoryButtons,
            .categories = LineDefTypeCategories(),
            .describe = TypeLine,
            .describeUnlisted = UnknownTypeLine,
            .onChoice = [this] { LineDefCopyTicks.insert(ConfirmLineDef::Type); }};
}

void TLineDefEditDialog::ShowLineDefValues()
{
    const NumberLimits vertexLimits{{0, VertexCount() - 1}, EditLength};
    ShowNumber({*this, Tag}, LineDefCopy.tag, {TagRange, EditLength});
    ShowNumber({*this, StartVertex}, LineDefCopy.start, vertexLimits);
    ShowNumber({*this, EndVertex}, LineDefCopy.end, vertexLimits);
    ShowFlags(*this, FlagBoxes, LineDefCopy.flags, [this](ControlId tick) { TickFlagBox(tick); });

    LimitSideDefNumbers();
    for (const Side side : BothSides) {
        NumberEditOf(side).SetTextLimit(EditLength);
        NumberEditOf(side).SetNumber(LineDefCopy.SideDefOn(side));
        PanelOf(side).ShowSideDefValues(LineDefCopy.SideDefOn(side));
    }
}

void TLineDefEditDialog::TickFlagBox(ControlId tick)
{
    LineDefCopyTicks.insert({ConfirmLineDef::Flags, tick});
}

void TLineDefEditDialog::SetFreeTag()
{
    TEdit(*this, Tag).SetNumber(FirstFreeTag());
}

void TLineDefEditDialog::LimitSideDefNumbers() const
{
    for (const Side side : BothSides)
        NumberEditOf(side).SetValidator({NoObject, SideDefCount() - 1});
}

void TLineDefEditDialog::SetSideDef(Side side, int sideDef)
{
    LineDefCopy.SideDefOn(side) = static_cast<std::int16_t>(sideDef);
    LineDefCopyTicks.insert(ConfirmBoxesOf(side).sideDef);
    NumberEditOf(side).SetNumber(sideDef);
    PanelOf(side).ShowSideDefValues(sideDef);
}

// Takes over the number that was typed. False when it was refused for being the other side's.
bool TLineDefEditDialog::ChangeSideDefNumber(Side side)
{
    const TEdit edit = NumberEditOf(side);
    if (!edit.IsValid() || edit.Number() == LineDefCopy.SideDefOn(side))
        return true;

    const bool refused = AreSameSideDef(edit.Number(), LineDefCopy.SideDefOn(Opposite(side)));
    // Before the message, which takes the focus from the edit and so leads here again.
    SetSideDef(side, refused ? NoObject : edit.Number());
    if (refused)
        ReportSameSideDefs();
    return !refused;
}

void TLineDefEditDialog::CreateNewSideDef(Side side)
{
    const std::optional<int> added = AddObject(ObjectKind::SideDefs);
    if (!added)
        return;
    // Open space leaves it with the last Sector, as every new SideDef starts.
    if (const int facing = FindFacingSector(Selected.Head(), side); facing != NoObject)
        LevelSideDefs[*added].sector = static_cast<std::int16_t>(facing);
    LimitSideDefNumbers();
    SetSideDef(side, *added);
}

void TLineDefEditDialog::ReadLineDefControls()
{
    ReadNumber({*this, Tag}, LineDefCopy.tag, LineDefCopyTicks, ConfirmLineDef::Tag);
    ReadNumber({*this, StartVertex}, LineDefCopy.start, LineDefCopyTicks, ConfirmLineDef::StartVertex);
    ReadNumber({*this, EndVertex}, LineDefCopy.end, LineDefCopyTicks, ConfirmLineDef::EndVertex);
    ReadFlags(*this, FlagBoxes, LineDefCopy.flags);
}

void TLineDefEditDialog::CmOk()
{
    // Enter leaves the focus in a SideDef number, which has then not been taken over yet.
    if (!ChangeSideDefNumber(Side::First) || !ChangeSideDefNumber(Side::Second) || !CanClose())
        return;
    if (AreSameSideDef(LineDefCopy.firstSideDef, LineDefCopy.secondSideDef))
        return ReportSameSideDefs();
    ReadLineDefControls();

    WriteBack(Selected.Head(), LineDefCopy);
    for (const Side side : BothSides)
        if (const int sideDef = LineDefCopy.SideDefOn(side); sideDef != NoObject)
            WriteBack(sideDef, PanelOf(side).ReadSideDefControls());
    OfferLineDefCopy(*this, Selected, LineDefCopyTicks);
    CloseWindow(IdOk);
}

} // namespace varlow
