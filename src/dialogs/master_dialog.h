// Lists every entry of the master directory with its WAD file, size and start.
#pragma once

#include "core/dialog_support.h"

namespace varlow {

class TMasterDialog final : public TCenterDialog {
public:
    explicit TMasterDialog(TWindow* parent);
};

} // namespace varlow
