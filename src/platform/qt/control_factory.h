// Makes the widget of a single control of a dialog template.
#pragma once

#include "platform/dialog_template.h"

#include <QWidget>

namespace varlow {

// With its text, font and size, but without a parent: the layout that takes it gives it one.
QWidget* NewControl(const layout::Item& item);

Qt::Alignment AlignmentOf(const layout::Item& item);

} // namespace varlow
