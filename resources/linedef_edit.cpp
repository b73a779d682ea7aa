/*
 * Assembles the LineDef dialog from groups: type and flags on top, vertex and SideDef numbers
 * below them, then the two sides with the texture list in between. Both sides come from one
 * builder that is given a different set of ids each time, so a change to it shows on both.
 */
#include "resources/linedef_edit.h"

namespace varlow {

using namespace layout;
using namespace LineDefEdit;

namespace {

// Serves the sector tag and both SideDef numbers, so a change here reaches all three.
Item NumberWithNew(ControlId edit, ControlId button)
{
    return Row{Edit{edit}, Button{button, "New"}.Wide(6), Space{}};
}

// clang-format off
Item TypeGroup()
{
    // The radio buttons stand in the order of CategoryButtons, which their ids do not follow:
    // Special is 129, yet comes last.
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
            List{Types}.Wide(58).High(8).Stretch(),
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

// The name parameter picks the mirror form of a name row. The first side stands left of the list
// and passes NameLeftOfList, the second passes NameRightOfList, so the copy buttons of both face
// the list.
Item SideGroup(const std::string& title, const SideControls& side, Item (*name)(const NameBoxIds&))
{
    // The grid has three columns, so the labels fill its first row and the edits its second; both
    // must keep the same order.
    return Group{title, Column{
        Label{"Above wall"}, name(side.upper),
        Label{"Normal wall"}, name(side.normal),
        Label{"Below wall"}, name(side.lower),
        Grid{3, {Label{"XOff"},               Label{"YOff"},               Label{"Sector"},
                 Edit{side.xOffset}.Wide(10), Edit{side.yOffset}.Wide(10), Edit{side.sector}.Wide(10)}},
        Space{}}};
}

} // namespace

const DialogTemplate LineDefEditTemplate{"LineDef edit", Column{
    Row{TypeGroup().Stretch(), FlagsGroup()},
    Row{Group{"Vertices number", Row{
            Form{{"First:", Edit{StartVertex}}},
            Form{{"Second:", Edit{EndVertex}}}}}.Stretch(),
        Group{"SideDefs number", Row{
            Form{{"First:", NumberWithNew(FirstSide.number, FirstSide.newSideDef)}},
            Form{{"Second:", NumberWithNew(SecondSide.number, SecondSide.newSideDef)}}}}.Stretch()},
    Row{SideGroup("First SideDef:", FirstSide, NameLeftOfList),
        Column{Label{"Texture - Width - Height"}, List{Textures}.FixedPitch().Wide(24).High(8).Stretch()}.Stretch(),
        SideGroup("Second SideDef:", SecondSide, NameRightOfList)}.Stretch(),
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
