// The dialog that asks for two numbers under a caption and a prompt of the caller's.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace TwoNumberInput {
enum : ControlId { First = 4090, Prompt = 4091, Second = 4092 };
}

extern const DialogTemplate TwoNumberInputTemplate;

} // namespace varlow
