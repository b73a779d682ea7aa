// The standard dialogs for choosing a file. Both give a full path, or nothing when cancelled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varlow {

struct FileDialogSettings {
    // Pairs of description and pattern, each ended by '|'. Patterns match either case.
    std::string_view filter;
    // Proposed to the user, and replaced by the user's choice. One that ends in '/' proposes only a folder.
    std::string fileName;
};

// Accepts only a file that exists, whatever the case in which its name is typed.
std::optional<std::string> ChooseFileToOpen(FileDialogSettings& settings);
// Asks ConfirmOverwrite about a file that exists.
std::optional<std::string> ChooseFileToSave(FileDialogSettings& settings);

bool ConfirmOverwrite(std::string_view fileName);

} // namespace varlow
