/*
 * Reads and checks the header and directory of a WAD file, and writes and copies the bytes that
 * make one up. Opening by name gets the stream and its path, then passes both to the second
 * overload, which accepts the file only if ReadWadDirectory does. Copies go through
 * GatheringCopier, whose buffer reaches the output when it is full or flushed. ReadWadBytes
 * reports a failed read as a ReadError, whereas a copy reports it as a WriteError.
 */
#include "core/wad_file.h"

#include "core/messages.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace varlow {

namespace {

using Signature = std::array<std::uint8_t, 4>;
constexpr Signature MainSignature{'I', 'W', 'A', 'D'};
constexpr Signature PatchSignature{'P', 'W', 'A', 'D'};

// Keeps the directory's size in bytes within an int: at most 134217727 entries of 16 bytes.
constexpr int MaxEntryCount = std::numeric_limits<std::int32_t>::max() / WadDirEntrySize;
constexpr int CopyBufferSize = 256 * 1024;

// Nothing is ever read of an empty range, and the tools that write markers leave all sorts of offsets in them.
bool LiesInside(std::int64_t fileSize, std::int64_t start, std::int64_t size)
{
    // The sum is made in 64 bits, so two large 32-bit values cannot wrap round and pass. In a file
    // of 100 bytes, 10 bytes at 90 fit and 11 do not.
    return size == 0 || (size > 0 && start >= 0 && start + size <= fileSize);
}

} // namespace

std::optional<WadFile> OpenWadFile(const std::string& fileName)
{
    std::optional<InputFile> stream = InputFile::Open(fileName);
    // Empty if either opening or resolving fails, so the one test below covers both.
    const std::optional<std::filesystem::path> path = stream ? ResolveFileName(fileName) : std::nullopt;
    if (!path) {
        ShowNotification(NamesFiles, "Error opening \"%s\": %s", ToLower(fileName), SystemErrorText());
        return std::nullopt;
    }
    return OpenWadFile(fileName, *path, std::move(*stream));
}

std::optional<WadFile> OpenWadFile(const std::string& fileName, const std::filesystem::path& path, InputFile stream)
{
    const std::string shownName = ToLower(fileName);
    std::optional<WadDirectory> directory = ReadWadDirectory(stream);
    if (!directory) {
        ShowNotification(NamesFiles, "\"%s\" is not a valid WAD (IWAD or PWAD) file", shownName);
        return std::nullopt;
    }
    return WadFile{shownName, path, std::move(stream), std::move(*directory)};
}

bool ChangedSinceOpened(const WadFile& file)
{
    // The first test notices a change to the open file itself, the second a path that now names
    // another file.
    return file.stream.ChangedSinceOpened() || !file.stream.IsNamedBy(file.path);
}

std::optional<WadDirectory> ReadWadDirectory(const InputFile& file)
{
    std::array<std::uint8_t, WadHeaderSize> headerBytes{};
    // Also turns away a file shorter than the 12 bytes of a header.
    if (!file.ReadAt(0, headerBytes))
        return std::nullopt;
    ByteReader header(headerBytes);
    const auto signature = header.Take(MainSignature.size());
    const std::int32_t count = header.Int32();
    const std::int32_t offset = header.Int32();

    const bool isMain = std::ranges::equal(signature, MainSignature);
    if (!isMain && !std::ranges::equal(signature, PatchSignature))
        return std::nullopt;
    const std::int64_t fileSize = file.Size();
    // The order matters: the count is known to be in range before it is multiplied. An empty
    // directory passes with any offset.
    if (count < 0 || count > MaxEntryCount || !LiesInside(fileSize, offset, count * WadDirEntrySize))
        return std::nullopt;
    Bytes entryBytes(count * WadDirEntrySize);
    // A directory without entries is not read, since its offset may lie anywhere.
    if (count > 0 && !file.ReadAt(offset, entryBytes))
        return std::nullopt;

    WadDirectory directory{isMain ? WadType::Main : WadType::Patch, Block<WadDirEntry>(count)};
    ByteReader in(entryBytes);
    for (WadDirEntry& entry : directory.entries) {
        // Braces evaluate from left to right, which the reader depends on: start, size and name
        // lie in this order in the file.
        entry = {in.Int32(), in.Int32(), in.Name()};
        // One entry that reaches outside the file rejects the whole WAD, so later code can rely on
        // the ranges. Empty entries pass with any start.
        if (!LiesInside(fileSize, entry.start, entry.size))
            return std::nullopt;
    }
    return directory;
}

ReadError::ReadError(const WadFile& file) : std::runtime_error(Format("Error reading from \"%s\"", file.fileName)) {}

void ReadWadBytes(const WadFile& file, std::int64_t offset, std::span<std::uint8_t> buffer)
{
    // An empty buffer succeeds without a read, as the start of an empty entry need not lie in the
    // file.
    if (!buffer.empty() && !file.stream.ReadAt(offset, buffer))
        throw ReadError(file);
}

void WriteWadHeader(ByteWriter& out, WadType type, std::int32_t entryCount, std::int32_t directoryOffset)
{
    out.Append(type == WadType::Main ? MainSignature : PatchSignature);
    out.Int32(entryCount);
    out.Int32(directoryOffset);
}

// The order has to match the one in which ReadWadDirectory reads.
void WriteWadDirEntry(ByteWriter& out, const WadDirEntry& entry)
{
    out.Int32(entry.start);
    out.Int32(entry.size);
    out.Name(entry.name);
}

void WriteHugeBytes(OutputFile& out, std::span<const std::uint8_t> bytes)
{
    if (!out.Write(bytes))
        throw WriteError(Format("error writing to file \"%s\": %s", out.Target().string(), SystemErrorText()));
}

void CopyFileBytes(OutputFile& out, const WadFile& in, std::int64_t offset, std::int64_t count)
{
    GatheringCopier copier(out);
    copier.Copy(in, offset, count);
    copier.Flush();
}

void CopyFileBytes(OutputFile& out, const InputFile& in, std::int64_t offset, std::int64_t count,
                   const std::string& readError)
{
    GatheringCopier copier(out);
    copier.Copy(in, offset, count, readError);
    copier.Flush();
}

// Keeps a reference, so the output must outlive the copier. Nothing is flushed on destruction;
// whoever copies must call Flush.
GatheringCopier::GatheringCopier(OutputFile& out) : Out(out), Buffer(CopyBufferSize) {}

void GatheringCopier::Copy(const WadFile& in, std::int64_t offset, std::int64_t count)
{
    // The ReadError is made only for its text and never thrown, so a copy fails with WriteError
    // whichever side is at fault.
    Copy(in.stream, offset, count, ReadError(in).what());
}

void GatheringCopier::Copy(const InputFile& in, std::int64_t offset, std::int64_t count, const std::string& readError)
{
    for (const std::int64_t end = offset + count; offset < end;) {
        // Takes what is left of the piece or of the buffer, whichever is less. With 200000 of
        // 262144 bytes gathered, a piece of 100000 goes in as 62144, a flush, and then 37856. As a
        // full buffer is flushed at once, there is always room and the loop moves on.
        const std::int64_t size = std::min(end - offset, Buffer.Count() - Gathered);
        if (!in.ReadAt(offset, std::span(Buffer).subspan(Gathered, size)))
            throw WriteError(readError);
        offset += size;
        Gathered += size;
        if (Gathered == Buffer.Count())
            Flush();
    }
}

void GatheringCopier::Flush()
{
    // The exchange passes the old count to the write and empties the buffer in one step, ready for
    // the next piece.
    if (!Out.Write(std::span(Buffer).first(std::exchange(Gathered, 0))))
        throw WriteError(Format("Error writing to file \"%s\": %s", Out.Target().string(), SystemErrorText()));
}

} // namespace varlow
