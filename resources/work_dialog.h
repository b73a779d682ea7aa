// The dialog under which a long operation runs.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace Work {
enum : ControlId { Progress = 151, Message = 200 };
}

extern const DialogTemplate WorkTemplate;

} // namespace varlow
