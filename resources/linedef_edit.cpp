#include "resources/linedef_edit.h"

namespace varlow {

using namespace layout;
using namespace LineDefEdit;

namespace {

Item NumberEdit(ControlId id)
{
    return Edit{id}.Wide(7);
}

Item NumberWithNew(ControlId edit, ControlId button)
{
    return Row{NumberEdit(edit), Button{button, "New"}.Wide(6), Space{}};
}

// clang-format off
Item TypeGroup()
{
    return Group{"Type", Row{
        Column{
            Radio{Doors, "Doors"},
            Radio{Ceilings, "Ceilings"},
            Radio{RaiseFloors, "Raise Floors"},
            Radio{LowerFloors, "Lower Floors"},
            Radio{MovingThings, "Moving things"},
            Radio{Special, "Special"},
            Space{}},
        Column{
            List{Types}.Wide(62).High(8).Stretch(),
            Form{{"Sector tag:", NumberWithNew(Tag, NewTag)}}}.Stretch()}};
}

Item FlagsGroup()
{
    return Group{"Flags", Column{
        CheckBox{Impassable, "Impassable"},
        CheckBox{BlocksMonsters, "Monsters cannot cross"},
        CheckBox{TwoSided, "Two-sided (transparent SideDefs)"},
        CheckBox{UpperUnpegged, "Wall above is unpegged"},
        CheckBox{LowerUnpegged, "Wall below is unpegged"},
        CheckBox{Secret, "Secret (hides behind in Automap)"},
        CheckBox{BlocksSound, "Blocks sound"},
        CheckBox{NotOnMap, "Not shown on Automap"},
        CheckBox{AlreadyOnMap, "Shown on Automap at start"}}};
}

Item SideGroup(const std::string& title, const SideControls& side, Item (*name)(const NameBoxIds&))
{
    return Group{title, Form{
        {"Above wall", name(side.upper)},
        {"Normal wall", name(side.normal)},
        {"Below wall", name(side.lower)},
        {"XOff", NumberEdit(side.xOffset)},
        {"YOff", NumberEdit(side.yOffset)},
        {"Sector", NumberEdit(side.sector)}}};
}

} // namespace

const DialogTemplate LineDefEditTemplate{"LineDef edit", Column{
    Row{TypeGroup().Stretch(), FlagsGroup()},
    Row{Group{"Vertices number", Row{
            Form{{"First:", NumberEdit(StartVertex)}},
            Form{{"Second:", NumberEdit(EndVertex)}}}}.Stretch(),
        Group{"SideDefs number", Row{
            Form{{"First:", NumberWithNew(FirstSide.number, FirstSide.newSideDef)}},
            Form{{"Second:", NumberWithNew(SecondSide.number, SecondSide.newSideDef)}}}}.Stretch()},
    Row{SideGroup("First SideDef:", FirstSide, NameLeftOfList).Stretch(),
        Column{Label{"Texture - Width - Height"}, List{Textures}.FixedPitch().Wide(22).High(8).Stretch()},
        SideGroup("Second SideDef:", SecondSide, NameRightOfList).Stretch()},
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
