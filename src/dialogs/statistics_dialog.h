// How many objects of each kind the level has, and how much memory they count for.
#pragma once

#include "core/dialog_support.h"

namespace varlow {

class TStatisticsDialog final : public TCenterDialog {
public:
    explicit TStatisticsDialog(TWindow* parent);
};

} // namespace varlow
