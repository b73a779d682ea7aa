// The two dialogs of start-up that only inform.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

extern const DialogTemplate WelcomeReminderTemplate;
extern const DialogTemplate CommandLineHelpTemplate;

} // namespace varlow
