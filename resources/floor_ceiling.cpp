#include "resources/floor_ceiling.h"

namespace varlow::FloorCeiling {

using namespace layout;

Item Fields()
{
    return Form{{"Ceiling texture:", NameLeftOfList(CeilingTexture)},
                {"Ceiling height:", Edit{CeilingHeight}.Wide(7)},
                {"Floor texture:", NameLeftOfList(FloorTexture)},
                {"Floor height:", Edit{FloorHeight}.Wide(7)}};
}

} // namespace varlow::FloorCeiling
