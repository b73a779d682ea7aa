// The three dialogs that look into the open WAD files.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace WadList {
enum : ControlId { Files = 101, Entries = 102, LevelsOnly = 103 };
}

namespace MasterList {
enum : ControlId { Entries = 101 };
}

namespace EntryDump {
enum : ControlId { Dump = 102, Entries = 103 };
}

extern const DialogTemplate WadListTemplate;
extern const DialogTemplate MasterListTemplate;
extern const DialogTemplate EntryDumpTemplate;

} // namespace varlow
