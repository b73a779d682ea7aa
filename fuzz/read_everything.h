// Takes untrusted files through every reader of the program, without a window. It writes only into a folder of its
// own, and opens no file that the input names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace varlow::fuzz {

using FileContent = std::vector<std::uint8_t>;

// The fuzzer knows only one string of bytes. It holds a configuration file, a main WAD and patch WADs, in this order.
FileContent JoinFiles(const std::vector<FileContent>& files);

struct Outcome {
    int pictures = 0;    // that were decoded
    int savedLevels = 0; // that were loaded, rebuilt, saved and loaded again
    std::vector<std::string> messages;
};

// Makes the folder and removes it again. Leaves no level and no WAD open, and the options at their defaults.
Outcome ReadEverything(std::span<const std::uint8_t> joinedFiles, const std::filesystem::path& folder);

} // namespace varlow::fuzz
