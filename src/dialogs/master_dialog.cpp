/*
 * Lists the master directory in a list box without selection, with column titles in the first row.
 */
#include "dialogs/master_dialog.h"

#include "core/master_directory.h"
#include "core/text.h"
#include "platform/controls.h"
#include "resources/wad_browsing.h"

namespace varlow {

namespace {

constexpr int FileColumn = 14;
constexpr int SizeColumn = 55;
constexpr int StartColumn = 64;

std::string RowText(int row)
{
    // The titles take row 0, so row 1 shows entry 0.
    if (row == 0)
        return "NAME_____\tFILE______________________________\tSIZE__\tSTART____";
    const MasterDirEntry& entry = MasterDirectory[row - 1];
    // A size of 1234 appears as 001234 and a start of 4096 as 0x00001000.
    return Format("%s\t%s\t%06ld\t0x%08lx", entry.name.Text(), entry.file->fileName, entry.size, entry.start);
}

} // namespace

TMasterDialog::TMasterDialog(TWindow* parent) : TCenterDialog(parent, MasterListTemplate)
{
    const TListBox entries(*this, MasterList::Entries);
    entries.DisableSelection();
    entries.SetTabStops({FileColumn, SizeColumn, StartColumn});
    // The extra row is for the titles, which appear even when the directory is empty.
    entries.SetLines(1 + static_cast<int>(MasterDirectory.size()), RowText);
}

} // namespace varlow
