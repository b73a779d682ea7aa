// A saved file holds one level, so the file that it replaces is kept as a backup when something could be lost with it:
// when it is an open WAD, a WAD that holds more than the level being saved, or a file that is no WAD that can be read.
//
// The backup of mylevel.wad is mylevel.BAK. An older one gives way only if nothing could be lost with it either;
// otherwise the first free name of mylevel.BK1, mylevel.BK2 ... is taken. Saves of the same file at the same time,
// from other programs too, never take each other's backups: a name that another one took first is passed over.
#pragma once

#include "platform/files.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace varlow {

// Puts a complete and closed file into its place. An open WAD that was there stays open under its backup's name.
// Throws WriteError, whose text names the file and the system's reason, with every file back where it was; a second
// name of the old file that could not be removed again is named too. Even if the program is killed meanwhile, no file
// is lost, and the place holds the old file or the new one at every moment, wherever the file system has hard links.
// A file that another program puts into the place while the old one is being backed up stays there, and this save
// fails, wherever the file system can also swap two names in one step. Returns the backup when the file that gave way
// held more than the level: the backup alone keeps the rest now.
std::optional<std::filesystem::path> CommitWithBackup(OutputFile& file, std::string_view levelName);

} // namespace varlow
