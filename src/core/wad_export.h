// Writing WAD files and raw files from what is open. Nothing in memory changes, and a file takes its place only when it
// is complete.
#pragma once

#include "core/master_directory.h"
#include "platform/files.h"

#include <functional>
#include <string>
#include <string_view>

namespace varlow {

// False when the file cannot be created. A WriteError is fatal, and leaves the file that was there as it was.
bool WriteWholeFile(const std::string& fileName, const std::function<void(OutputFile&)>& write);

// A main WAD of every entry of the master directory, or a patch WAD of those that patch WADs have brought, under a
// progress dialog. After a cancel the file is a valid WAD of the lumps copied so far. Failure is fatal.
void BuildWadFile(const std::string& fileName, WadType type);

// All three throw WriteError.
void SaveEntryAsPwad(OutputFile& out, const MasterDirEntry& entry);
void ExtractEntryRaw(OutputFile& out, const MasterDirEntry& entry);
void SaveRawFileAsPwad(OutputFile& out, const InputFile& raw, std::string_view lumpName);

} // namespace varlow
