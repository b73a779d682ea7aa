#include "resources/sector_edit.h"

namespace varlow {

using namespace layout;
using namespace SectorEdit;

// clang-format off
const DialogTemplate SectorEditTemplate{"Sector edit", Column{
    Group{"Floor and ceiling", Row{
        Column{FloorCeiling::Fields(), Space{}},
        Column{Label{"Floor/Ceiling textures:"},
               List{FloorCeiling::Flats}.FixedPitch().Wide(14).High(8).Stretch()}.Stretch()}},
    Group{"Light and effects", Column{
        Form{{"Light level:", Edit{Light}.Wide(7)},
             {"LineDef tag:", Row{Edit{Tag}.Wide(7), Button{NewTag, "New"}.Wide(6), Space{}}}},
        Label{"Sector special:"},
        List{Specials}.Wide(60).High(8)}},
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
