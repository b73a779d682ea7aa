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

// What became of the files that a commit replaced.
struct Backup {
    // The backup, when the file that gave way held more than the level: the backup alone keeps the rest now.
    std::optional<std::filesystem::path> restKeptIn;
    // Where a file that another program saved into the place at the same moment is kept, when this save took the
    // place all the same.
    std::optional<std::filesystem::path> othersFileKeptAs;
};

// Puts a complete and closed file into its place. An open WAD that was there stays open under its backup's name.
// Throws WriteError, whose text names the file and the system's reason, with every file back where it was; a second
// name of the old file that could not be removed again is named too. Even if the program is killed meanwhile, no file
// is lost, and the place holds the old file or the new one at every moment, wherever the file system has hard links.
// Every step acts on the old file as it was opened here, not on what its name leads to: a file that another program
// puts into the place or under a backup's name meanwhile is never removed, and the save fails if the place no longer
// holds the old file, wherever the file system can also swap two names in one step.
Backup CommitWithBackup(OutputFile& file, std::string_view levelName);

} // namespace varlow
