/*
 * Builds a labelled form with the ceiling rows above the floor rows; the fixed-pitch height edits
 * take NameWidth, as the name boxes do.
 */
#include "resources/floor_ceiling.h"

namespace varlow::FloorCeiling {

using namespace layout;

Item Fields()
{
    return Form{{"Ceiling texture:", NameLeftOfList(CeilingTexture)},
                {"Ceiling height:", Edit{CeilingHeight}.FixedPitch().Wide(NameWidth)},
                {"Floor texture:", NameLeftOfList(FloorTexture)},
                {"Floor height:", Edit{FloorHeight}.FixedPitch().Wide(NameWidth)}};
}

} // namespace varlow::FloorCeiling
