/*
 * Fills one list with the open WAD files and, whenever the chosen file or the check box changes,
 * refills the other from that file's directory.
 */
#include "dialogs/wadlist_dialog.h"

#include "core/master_directory.h"

#include <iterator>

namespace varlow {

TWadlistDialog::TWadlistDialog(TWindow* parent) : TCenterDialog(parent, WadListTemplate)
{
    std::vector<std::string> fileNames;
    for (const WadFile& wad : OpenWadList)
        fileNames.push_back(wad.fileName);
    Files.SetLines(std::move(fileNames));

    Files.OnSelectionChange([this] { RefreshEntries(); });
    LevelsOnly.OnClick([this] { RefreshEntries(); });
}

void TWadlistDialog::RefreshEntries()
{
    // Without a chosen file the entries stay as they are.
    const std::optional<int> selected = Files.SelectedIndex();
    if (!selected)
        return;

    const bool levelsOnly = LevelsOnly.IsChecked();
    std::vector<std::string> names;
    // The position in the list box serves as the position in OpenWadList, so both must keep the
    // same order.
    for (const WadDirEntry& entry : std::next(OpenWadList.begin(), *selected)->directory.entries) {
        if (!levelsOnly || IsLevelMarkerName(entry.name.Text()))
            names.emplace_back(entry.name.Text());
    }
    Entries.SetLines(std::move(names));
}

} // namespace varlow
