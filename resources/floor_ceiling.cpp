#include "resources/floor_ceiling.h"

namespace varlow::FloorCeiling {

using namespace layout;

Item Fields()
{
    return Form{{"Ceiling texture:", NameLeftOfList(CeilingTexture)},
                {"Ceiling height:", Edit{CeilingHeight}.Wide(NameWidth)},
                {"Floor texture:", NameLeftOfList(FloorTexture)},
                {"Floor height:", Edit{FloorHeight}.Wide(NameWidth)}};
}

} // namespace varlow::FloorCeiling
