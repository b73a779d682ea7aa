#include "resources/sector_edit.h"

namespace varlow {

using namespace layout;
using namespace SectorEdit;

// clang-format off
const DialogTemplate SectorEditTemplate{"Sector edit", Column{
    Group{"Floor and ceiling", Row{
        Column{Space{}, FloorCeiling::Fields(), Space{}},
        Column{Label{"Floor/Ceiling textures:"},
               List{FloorCeiling::Flats}.FixedPitch().Wide(14).High(10).Stretch()}.Stretch()}}.Stretch(),
    Group{"Light and effects", Column{
        Label{"Sector special:"},
        List{Specials}.Wide(56).High(10).Stretch(),
        Row{Label{"Light level:"}, Edit{Light}, Space{},
            Label{"LineDef tag:"}, Edit{Tag}, Button{NewTag, "New"}.Wide(6)}}}.Stretch(),
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
