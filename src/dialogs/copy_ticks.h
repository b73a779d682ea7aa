// What an edit dialog notes while the user works, so that its confirm dialog can open with the changes ticked.
#pragma once

#include "platform/dialog_template.h"

#include <set>

namespace varlow {

// The ticked check boxes of a confirm dialog, by their numbers in resources/confirm_copy.h.
using TickSet = std::set<ControlId>;

} // namespace varlow
