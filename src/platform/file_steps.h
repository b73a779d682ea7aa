// What the files and the steps that replace them share inside this layer: the hidden names beside a place, how a
// name is told to lead to a file held open, and what a new file takes over from the one that it replaces.
#pragma once

#include "platform/files.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace varlow::file_steps {

inline constexpr int NoDescriptor = -1;

// Makes a rename survive a power cut. The rename has happened either way, so a failure here is not one of the caller's.
void SyncFolder(const std::filesystem::path& folder);
// The name of this program's attempt beside a place in the folder.
std::filesystem::path BesideName(const std::filesystem::path& folder, int attempt);
// Whether the name itself, not a link that it is, leads to the file that the descriptor holds.
bool NamesFile(const std::filesystem::path& name, int descriptor);

// Opens the file that a new file is to take over from: for reading, or, where it may not be read, only to tell what it
// is. NoDescriptor when there is none.
int OpenToTakeOver(const std::filesystem::path& old);
// When the status of the file that the descriptor holds last changed, as a new owner, mode, attribute or name changes
// it, in nanoseconds.
std::optional<std::int64_t> StatusChangeTime(int descriptor);
// Gives the new file that the descriptor holds what the old file has: first its owner and group, as far as the system
// allows, then its mode, then every extended attribute that the system lets it copy. Says so when the owner or the
// group could not be kept. Nothing is taken from what is no regular file.
std::optional<OwnerChange> TakeOverFrom(int old, int descriptor);

} // namespace varlow::file_steps
