#include "resources/vertex_edit.h"

namespace varlow {

using namespace layout;

// clang-format off
const DialogTemplate VertexEditTemplate{"Vertex edit", Column{
    Form{{"&X position:", Edit{VertexEdit::X}},
         {"&Y position:", Edit{VertexEdit::Y}}},
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
