/*
 * Asks for a lump's name and looks it up in MasterDirectory, with one remembered string per
 * command serving as both proposal and result.
 */
#include "shell/object_names.h"

#include "core/messages.h"
#include "platform/input_dialog.h"

#include <algorithm>

namespace varlow {

std::string SaveObjectName;
std::string InsertObjectName;
std::string ExtractObjectName;

namespace {

constexpr int MaxTypedLength = 11;

} // namespace

void ForgetObjectNames()
{
    SaveObjectName.clear();
    InsertObjectName.clear();
    ExtractObjectName.clear();
}

const MasterDirEntry* AskForObject(TWindow& parent, std::string& name)
{
    TInputDialog dialog(&parent, {"Enter object name", "Object :", name, MaxTypedLength});
    if (!dialog.Execute())
        return nullptr;
    // Stored before the search, so a mistyped name is proposed again for correction, while
    // cancelling keeps the old one.
    name = dialog.Field().Text();

    const auto entry = std::ranges::find_if(MasterDirectory,
                                            [&](const MasterDirEntry& each) { return each.name.IsIgnoringCase(name); });
    // The pointer leads into MasterDirectory and is good only until that list changes.
    if (entry != MasterDirectory.end())
        return &*entry;
    ShowNotification("The object \"%s\" doesn't exist", name);
    return nullptr;
}

} // namespace varlow
