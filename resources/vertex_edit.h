// The dialog that edits a Vertex.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace VertexEdit {
enum : ControlId { X = 101, Y };
}

extern const DialogTemplate VertexEditTemplate;

} // namespace varlow
