// Lists the open WAD files, and the selected file's own directory, replaced lumps included.
#pragma once

#include "core/dialog_support.h"
#include "platform/controls.h"
#include "resources/wad_browsing.h"

namespace varlow {

class TWadlistDialog final : public TCenterDialog {
public:
    explicit TWadlistDialog(TWindow* parent);

private:
    void RefreshEntries();

    TListBox Files{*this, WadList::Files};
    TListBox Entries{*this, WadList::Entries};
    TCheckBox LevelsOnly{*this, WadList::LevelsOnly};
};

} // namespace varlow
