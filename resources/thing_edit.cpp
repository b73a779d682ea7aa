/*
 * Lays out the Thing dialog from one function per group, with type and sprite in the upper row and
 * angle, flags and position beneath. The sprite group reuses the shared picture panel. That
 * panel's control numbers start at 900 and so stay clear of those in ThingEdit, the highest of
 * which is 130.
 */
#include "resources/thing_edit.h"

#include "resources/picture_dialogs.h"

namespace varlow {

using namespace layout;
using namespace ThingEdit;

namespace {

// Holds all but the largest monsters at the initial zoom.
constexpr Size SpriteRoom{256, 256};

// clang-format off
Item TypeGroup()
{
    // The buttons stand in the same order as in CategoryButtons, but nothing ties the two
    // together, so change both.
    return Group{"Type", Row{
        Column{
            Radio{Players, "Player position"},
            Radio{Enemies, "Enemy"},
            Radio{Weapons, "Weapon"},
            Radio{Bonuses, "Bonus"},
            Radio{Keys, "Keys"},
            Radio{Decorations, "Decoration"},
            Radio{DeadBodies, "Dead Bodies"},
            Radio{HangingBodies, "Hanging bodies"},
            Radio{LightSources, "Light sources"},
            Space{}},
        List{Types}.Wide(34).High(12).Stretch()}};
}

Item Compass()
{
    // The nine cells fill the grid row by row; the empty fifth one keeps West and East on either
    // side of the centre.
    return Group{"Angle", Grid{3, {
        Radio{NorthWest, "NW"}, Radio{North, "North"}, Radio{NorthEast, "NE"},
        Radio{West, "West"},    Space{},               Radio{East, "East"},
        Radio{SouthWest, "SW"}, Radio{South, "South"}, Radio{SouthEast, "SE"}}}};
}

Item FlagsGroup()
{
    return Group{"Appearance", Row{
        Column{CheckBox{Skill12, "Level 1/2"}, CheckBox{Skill3, "Level 3"}, CheckBox{Skill45, "Level 4/5"}},
        Column{CheckBox{Deaf, "Deaf"}, CheckBox{Multiplayer, "Multiplayer"}, Space{}}}};
}

Item PositionGroup()
{
    return Group{"Position", Column{
        Form{{"X pos:", Edit{X}},
             {"Y pos:", Edit{Y}}},
        Space{}}};
}

} // namespace

const DialogTemplate ThingEditTemplate{"Editing thing", Column{
    Row{TypeGroup().Stretch(), Group{"Sprite", PicturePanel(SpriteRoom)}}.Stretch(),
    Row{Compass().Stretch(), FlagsGroup().Stretch(), PositionGroup().Stretch()},
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
