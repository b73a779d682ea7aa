#include "resources/vertex_edit.h"

namespace varlow {

using namespace layout;

// clang-format off
const DialogTemplate VertexEditTemplate{"Vertex edit", Column{
    Form{{"&X position:", Edit{VertexEdit::X}.Wide(18)},
         {"&Y position:", Edit{VertexEdit::Y}.Wide(18)}},
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
