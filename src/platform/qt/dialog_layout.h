// Turns a dialog template into widgets and layouts.
#pragma once

#include "platform/dialog_template.h"

#include <QWidget>

#include <map>

namespace varlow {

using ControlMap = std::map<ControlId, QWidget*>;

// Returns the widgets of the numbered items, which the dialog owns.
ControlMap BuildDialog(QWidget& dialog, const layout::Item& content);

// A dialog larger than `room` gets a body that scrolls, while its buttons stay in view, and the largest size that fits.
// One that fits is left exactly as it is.
void FitIntoRoom(QWidget& dialog, QSize room);

} // namespace varlow
