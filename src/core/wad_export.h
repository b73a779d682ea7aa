// Writing WAD files and raw files from what is open. Nothing in memory changes, and a file takes its place only when it
// is complete.
#pragma once

#include "core/master_directory.h"
#include "platform/files.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varlow {

// Why a file could not be created: the system's reason, or the link that was not followed.
struct NotCreated {
    std::string reason;
    bool linkRefused = false;
};

// Writes the file beside its place and puts it there only when it is complete, so that after a failure the file that
// was there is as it was and no other is left. A WriteError is shown to the user. A file that cannot be created is
// told to `notCreated`. Returns whether the file was written.
bool WriteWholeFile(const std::string& fileName, const std::function<void(OutputFile&)>& write,
                    const std::function<void(const NotCreated&)>& notCreated);

// Tells the user when the file that was written in place of another could not keep the owner and group of that one.
void WarnIfOwnerNotKept(const std::string& fileName, const std::optional<OwnerChange>& change);

// A main WAD of every entry of the master directory, or a patch WAD of those that patch WADs have brought, under a
// progress dialog. After a cancel the file is a valid WAD of the lumps copied so far. A failure is reported.
void BuildWadFile(const std::string& fileName, WadType type);

// All three throw WriteError. The lump of a raw file is named in upper case, as the game looks for it.
void SaveEntryAsPwad(OutputFile& out, const MasterDirEntry& entry);
void ExtractEntryRaw(OutputFile& out, const MasterDirEntry& entry);
void SaveRawFileAsPwad(OutputFile& out, const InputFile& raw, std::string_view lumpName);

} // namespace varlow
