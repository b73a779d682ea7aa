// The About box and the version dialog that it leads to.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace About {
enum : ControlId { Info = 101 };
}

namespace VersionInfo {
enum : ControlId { BuildTime = 101, Edition = 102, Version = 22001 };
}

extern const DialogTemplate AboutTemplate;
extern const DialogTemplate VersionInfoTemplate;

} // namespace varlow
