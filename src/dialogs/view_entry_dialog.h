// Dumps an entry of the master directory in hexadecimal. Only the rows that are shown are read from the file.
#pragma once

#include "core/dialog_support.h"
#include "core/master_directory.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "resources/wad_browsing.h"

#include <string>

namespace varlow {

class TViewEntryDialog final : public TCenterDialog {
public:
    explicit TViewEntryDialog(TWindow* parent);

private:
    void EvEntrySelChange();
    std::string RowText(int row);
    void ReportReadError();

    TComboBox Entries{*this, EntryDump::Entries};
    TListBox Dump{*this, EntryDump::Dump};
    const MasterDirEntry* DumpedEntry = nullptr;
    // Rows are read while the list is painted, when no message box can be shown.
    Timer ReadErrorReport;
};

} // namespace varlow
