// One WAD file: its header and directory, and reading and writing its bytes.
#pragma once

#include "core/bytes.h"
#include "core/memory.h"
#include "core/name8.h"
#include "platform/files.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace varlow {

inline constexpr int WadHeaderSize = 12;
inline constexpr int WadDirEntrySize = 16;

enum class WadType { Main, Patch };

struct WadDirEntry {
    std::int32_t start = 0;
    std::int32_t size = 0;
    Name8 name;
    bool operator==(const WadDirEntry&) const = default;
};

// The data of every entry lies inside the file.
struct WadDirectory {
    WadType type = WadType::Patch;
    Block<WadDirEntry> entries;
};

struct WadFile {
    std::string fileName;       // in lower case, for lists and messages only
    std::filesystem::path path; // where it lies on the disk
    InputFile stream;
    WadDirectory directory;
    int precedence = 0; // highest for the file that was loaded last
};

// A failure is reported.
std::optional<WadFile> OpenWadFile(const std::string& fileName);
// The same for a file that is open already, and lies at `path`.
std::optional<WadFile> OpenWadFile(const std::string& fileName, const std::filesystem::path& path, InputFile stream);

// Whether the file may no longer hold what its directory says: it has been written since it was opened, or its path
// leads to another file now.
bool ChangedSinceOpened(const WadFile& file);

// Nothing when the file is not a WAD, or its header or directory does not fit it.
std::optional<WadDirectory> ReadWadDirectory(const InputFile& file);

// Why a WAD that is open could not be read, in words for the user that name the file. It happens when the file has
// changed on the disk since it was opened; the operation that read gives up, and everything else goes on.
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const WadFile& file);
};

// Throws ReadError.
void ReadWadBytes(const WadFile& file, std::int64_t offset, std::span<std::uint8_t> buffer);

void WriteWadHeader(ByteWriter& out, WadType type, std::int32_t entryCount, std::int32_t directoryOffset);
void WriteWadDirEntry(ByteWriter& out, const WadDirEntry& entry);

// Why a file could not be written, in words for the user. It is caught outside the scope of the OutputFile, so that
// the unfinished file is gone before anyone is told.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// These throw WriteError, whose text names the file and the system's reason. A source that cannot be read stops the
// copy as well: a WAD is named, and another file is told by `readError`.
void WriteHugeBytes(OutputFile& out, std::span<const std::uint8_t> bytes);
void CopyFileBytes(OutputFile& out, const WadFile& in, std::int64_t offset, std::int64_t count);
void CopyFileBytes(OutputFile& out, const InputFile& in, std::int64_t offset, std::int64_t count,
                   const std::string& readError);

// Copies many small pieces with few writes. The last of them reach the file only in Flush. Both throw WriteError, as
// CopyFileBytes does.
class GatheringCopier {
public:
    explicit GatheringCopier(OutputFile& out);

    void Copy(const WadFile& in, std::int64_t offset, std::int64_t count);
    void Copy(const InputFile& in, std::int64_t offset, std::int64_t count, const std::string& readError);
    void Flush();
    // The size of the output once it is flushed.
    std::int64_t Position() const { return Out.Size() + Gathered; }

private:
    OutputFile& Out;
    Bytes Buffer;
    std::int64_t Gathered = 0;
};

} // namespace varlow
