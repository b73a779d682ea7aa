/*
 * Builds the four dialogs for copying attributes from one edited object to the others selected.
 * ConfirmTemplate supplies the title, the text and the buttons, and a function for each kind of
 * object supplies the check boxes between them. A box is tied to its attribute by its control
 * number alone, so boxes may be moved or renamed freely as long as the number stays.
 */
#include "resources/confirm_copy.h"

namespace varlow {

using namespace layout;

namespace {

// clang-format off
DialogTemplate ConfirmTemplate(const std::string& kind, const std::string& kinds, const Item& boxes)
{
    // Both paragraphs wrap at the same width. The plural is passed in as a word of its own,
    // because Vertices cannot be made from Vertex by adding a letter.
    constexpr int TextWidth = 56;
    return {"Confirm copy of " + kind + " attributes", Column{
        Label{"You confirmed the changes for the current highlighted " + kind +
              " in the editor, but you have more than one " + kind + " selected."}.Wrapped().Wide(TextWidth),
        Label{"Select the attributes you want to copy from the current " + kind +
              " to ALL the OTHERS SELECTED " + kinds + "."}.Wrapped().Wide(TextWidth),
        boxes,
        Buttons{Ok, Button{IdCancel, "&Copy nothing"}}}};
}

// The numbers are imported inside each function, not for the whole file, since names such as X,
// Type and Tag occur in more than one of the namespaces.
Item ThingBoxes()
{
    using namespace ConfirmThing;
    // The left group has four boxes and the right one five; the Space takes up the difference.
    return Row{
        Group{"Thing attributes", Column{
            CheckBox{Type, "&Type"},
            CheckBox{Angle, "&Angle"},
            CheckBox{X, "Horizontal (&X) position"},
            CheckBox{Y, "Vertical (&Y) position"},
            Space{}}}.Stretch(),
        Group{"Appearence", Column{
            CheckBox{Skill12, "Level &1/2"},
            CheckBox{Skill3, "Level &3"},
            CheckBox{Skill45, "Level &4/5"},
            CheckBox{Deaf, "&Deaf"},
            CheckBox{Multiplayer, "&Multi-player"}}}.Stretch()};
}

Item VertexBoxes()
{
    using namespace ConfirmVertex;
    return Group{"Vertex attributes", Column{CheckBox{X, "&X position"}, CheckBox{Y, "&Y position"}}};
}

// The boxes stand in another order than their numbers: the ceiling comes before the floor here,
// but has 107 and 108 against 105 and 106.
Item SectorBoxes()
{
    using namespace ConfirmSector;
    return Group{"Attributes selection", Row{
        Column{
            CheckBox{Special, "&Special type"},
            CheckBox{Light, "&Light level"},
            CheckBox{Tag, "LineDef &tag"},
            Space{}}.Stretch(),
        Column{
            CheckBox{CeilingTexture, "C&eiling texture"},
            CheckBox{CeilingHeight, "Ce&iling height"},
            CheckBox{FloorTexture, "&Floor texture"},
            CheckBox{FloorHeight, "Floor &height"}}.Stretch()}};
}

// Serves both sides of a LineDef, with the numbers taken from the struct: the box for the texture
// above is 110 on the first side and 117 on the second. The labels have no shortcut letters, as
// each would occur twice in the dialog.
Item SideDefBoxes(const std::string& title, const ConfirmLineDef::SideBoxes& side)
{
    return Group{title, Column{
        CheckBox{side.upper, "Above texture"},
        CheckBox{side.normal, "Normal Texture"},
        CheckBox{side.lower, "Below texture"},
        CheckBox{side.xOffset, "Texture X Offset"},
        CheckBox{side.yOffset, "Texture Y Offset"},
        CheckBox{side.sector, "Sector"}}}.Stretch();
}

Item LineDefBoxes()
{
    using namespace ConfirmLineDef;
    // The grid has two columns and is filled row by row: the attributes and the flags on top, the
    // two SideDefs beneath. The boxes that switch a whole SideDef on stand among the attributes,
    // apart from the group that depends on them.
    return Grid{2, {
        Group{"LineDef attributes", Column{
            CheckBox{Type, "Type"},
            CheckBox{Flags, "Flags"},
            CheckBox{Tag, "Sector tag"},
            CheckBox{StartVertex, "Starting vertex"},
            CheckBox{EndVertex, "Ending vertex"},
            CheckBox{FirstSide.sideDef, "First SideDef"},
            CheckBox{SecondSide.sideDef, "Second SideDef"},
            Space{}}},
        Group{"Flags", Column{
            CheckBox{Impassable, "Impassable"},
            CheckBox{BlocksMonsters, "Monsters cannot cross"},
            CheckBox{TwoSided, "Two-sided (transparent SideDefs)"},
            CheckBox{UpperUnpegged, "Wall above is \"unpegged\""},
            CheckBox{LowerUnpegged, "Wall below is \"unpegged\""},
            CheckBox{Secret, "Secret (hides behind in Automap)"},
            CheckBox{BlocksSound, "Blocks sound"},
            CheckBox{NotOnMap, "Not shown on Automap"},
            CheckBox{AlreadyOnMap, "Shown on Automap at start"}}},
        SideDefBoxes("First SideDef data", FirstSide),
        SideDefBoxes("Second SideDef data", SecondSide)}};
}
// clang-format on

} // namespace

// These four are built when the program starts. The order of that between source files is not
// fixed, so no global object elsewhere may read them while it is itself being built.
const DialogTemplate ConfirmThingTemplate = ConfirmTemplate("Thing", "Things", ThingBoxes());
const DialogTemplate ConfirmVertexTemplate = ConfirmTemplate("Vertex", "Vertices", VertexBoxes());
const DialogTemplate ConfirmSectorTemplate = ConfirmTemplate("Sector", "Sectors", SectorBoxes());
const DialogTemplate ConfirmLineDefTemplate = ConfirmTemplate("LineDef", "LineDefs", LineDefBoxes());

} // namespace varlow
