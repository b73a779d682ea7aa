/*
 * Writes WAD files and single lumps out of the files that are open. BuildWadFile chooses the lumps
 * and writes a provisional header, the data, the directory and then the final header, because a
 * cancel can change how many lumps there are. WriteWholeFile wraps such writing: it creates the
 * file, commits it on success and turns a WriteError into a message. The functions for one entry
 * or raw file write to an OutputFile of the caller, who has to commit it and handle the errors.
 */
#include "core/wad_export.h"

#include "core/dialog_support.h"
#include "core/messages.h"

#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

namespace varlow {

namespace {

using Lumps = std::span<const MasterDirEntry>;

// Offsets and sizes are stored as signed 32-bit numbers, so nothing beyond 2147483647 can be
// expressed.
constexpr std::int64_t MaxWadOffset = std::numeric_limits<std::int32_t>::max();
// The directory of one entry comes straight after the header, so the data begin at 12 + 16 = 28.
constexpr int OnlyLumpStart = WadHeaderSize + WadDirEntrySize;
constexpr int Kilobyte = 1024;
constexpr int EntriesPerProgressStep = 10;

// Ignores the start in `lump`, as the data always follow at 28. The caller must write exactly
// lump.size bytes next.
void WriteOneLumpHeader(OutputFile& out, const WadDirEntry& lump)
{
    ByteWriter head;
    WriteWadHeader(head, WadType::Patch, 1, WadHeaderSize);
    WriteWadDirEntry(head, {OnlyLumpStart, lump.size, lump.name});
    WriteHugeBytes(out, head.Data());
}

std::vector<MasterDirEntry> IncludedLumps(WadType type)
{
    std::vector<MasterDirEntry> lumps = MasterDirectory;
    // A patch WAD leaves out what belongs to the first open file. The test is by address, so each
    // lump must point at the element of OpenWadList itself.
    if (type == WadType::Patch)
        std::erase_if(lumps, [](const MasterDirEntry& lump) { return lump.file == &OpenWadList.front(); });
    return lumps;
}

std::int64_t EndOfData(Lumps lumps)
{
    // Summed in 64 bits, so that a total too large for a WAD can be noticed instead of wrapping
    // round.
    std::int64_t end = WadHeaderSize;
    for (const MasterDirEntry& lump : lumps)
        end += lump.size;
    return end;
}

std::string BuildMessage(const std::string& fileName, WadType type, std::int64_t kilobytes)
{
    const std::string size = FormatThousands(kilobytes);
    return type == WadType::Patch ? Format("Building a compound Patch Wad file \"%s\" (size of %sKb).", fileName, size)
                                  : Format("Building a new Main Wad file \"%s\" (size of %sKb)", fileName, size);
}

bool CancelConfirmed(TWorkDialog& dialog)
{
    // Taking the flag back means that after a "no" the copy goes on, and only another cancel asks
    // again.
    return std::exchange(dialog.Cancelled, false) &&
           AskYesNo("WARNING: Some entries will be missing in the file built if you you cancel this operation\n\n"
                    "Do you really want to cancel ?");
}

// Returns the lumps that were copied.
Lumps CopyLumps(OutputFile& out, Lumps lumps, TWorkDialog& dialog)
{
    GatheringCopier copier(out);
    std::size_t copied = 0;
    for (const MasterDirEntry& lump : lumps) {
        copier.Copy(*lump.file, lump.start, lump.size);
        // Counted before the question about cancelling, so the lump just copied gets its directory
        // entry too.
        ++copied;
        dialog.SetProgress(copier.Position() / Kilobyte);
        TimeSlice();
        if (CancelConfirmed(dialog))
            break;
    }
    // The directory is written past the copier, so bytes still in its buffer would otherwise land
    // behind it or be lost.
    copier.Flush();
    return lumps.first(copied);
}

// Works out the positions anew by adding up sizes, so the lumps must be the copied ones in the
// order of copying. Sizes 100, 0 and 50, the second with start 0, give the positions 12, 0 and
// 112.
void WriteDirectory(OutputFile& out, Lumps lumps, TWorkDialog& dialog)
{
    dialog.BeginPhase(Format("Outputting %d directory entries...", lumps.size()), std::ssize(lumps));
    ByteWriter directory;
    // Cannot overflow, because BuildWadFile refuses a larger total before anything is copied.
    std::int32_t position = WadHeaderSize;
    for (int index = 0; const MasterDirEntry& lump : lumps) {
        if (index % EntriesPerProgressStep == 0)
            dialog.SetProgress(index);
        const bool hasNoPlace = lump.start == 0 && lump.size == 0;
        WriteWadDirEntry(directory, {hasNoPlace ? 0 : position, lump.size, lump.name});
        position += lump.size;
        ++index;
    }
    WriteHugeBytes(out, directory.Data());
}

// The directory follows the data, so its offset is the end of these lumps. Without lumps this
// gives a count of 0 and the offset 12.
ByteWriter Header(WadType type, Lumps lumps)
{
    ByteWriter header;
    WriteWadHeader(header, type, static_cast<std::int32_t>(lumps.size()), static_cast<std::int32_t>(EndOfData(lumps)));
    return header;
}

WriteError ErrorWriting(const std::string& fileName, const std::string& reason)
{
    return WriteError{Format("Error writing to file \"%s\": %s", fileName, reason)};
}

} // namespace

void WarnIfOwnerNotKept(const std::string& fileName, const std::optional<OwnerChange>& change)
{
    if (change)
        ShowNotification(NamesFiles,
                         "Warning: \"%s\" now belongs to user %u and group %u, not to user %u and group %u as before.",
                         std::filesystem::path(fileName).filename().string(), change->now.user, change->now.group,
                         change->before.user, change->before.group);
}

bool WriteWholeFile(const std::string& fileName, const std::function<void(OutputFile&)>& write,
                    const std::function<void(const NotCreated&)>& notCreated)
{
    try {
        // Declared inside the try block, so that a throw destroys it before the handler runs.
        // Exceptions other than WriteError pass on to the caller.
        std::optional<OutputFile> out = OutputFile::Create(fileName);
        if (!out) {
            notCreated({SystemErrorText(), LinkWasRefused()});
            return false;
        }
        write(*out);
        if (!out->Commit())
            throw ErrorWriting(fileName, SystemErrorText());
        WarnIfOwnerNotKept(fileName, out->OwnerNotKept());
        return true;
    } catch (const WriteError& error) {
        // Only now, with the unfinished file gone.
        ShowNotification(NamesFiles, "%s", error.what());
        return false;
    }
}

void BuildWadFile(const std::string& fileName, WadType type)
{
    const LongOperation operation;
    const std::vector<MasterDirEntry> lumps = IncludedLumps(type);
    const std::int64_t endOfData = EndOfData(lumps);
    // The dialog lives only while the file is written, so that no message stands in front of it.
    const auto write = [&](OutputFile& out) {
        TWorkDialog dialog;
        dialog.BeginPhase(BuildMessage(fileName, type, endOfData / Kilobyte), endOfData / Kilobyte);
        // Thrown in here and not before, because WriteWholeFile is what catches it and shows it.
        if (endOfData > MaxWadOffset)
            throw ErrorWriting(fileName, "a WAD file holds at most 2 GiB");
        // Holds the first 12 bytes, so that the data begin where WriteDirectory counts from.
        WriteHugeBytes(out, Header(type, {}).Data());
        const Lumps copied = CopyLumps(out, lumps, dialog);
        WriteDirectory(out, copied, dialog);
        // Only now is the count certain: after a cancel at the third of ten lumps, the header says
        // 3 and points behind those three.
        if (!out.WriteAt(0, Header(type, copied).Data()))
            throw ErrorWriting(fileName, SystemErrorText());
    };
    WriteWholeFile(fileName, write, [&](const NotCreated& failure) {
        ShowNotification(NamesFiles, "Unable to open file \"%s\": %s", fileName, failure.reason);
    });
}

void SaveEntryAsPwad(OutputFile& out, const MasterDirEntry& entry)
{
    WriteOneLumpHeader(out, {entry.start, entry.size, entry.name});
    CopyFileBytes(out, *entry.file, entry.start, entry.size);
}

void ExtractEntryRaw(OutputFile& out, const MasterDirEntry& entry)
{
    CopyFileBytes(out, *entry.file, entry.start, entry.size);
}

void SaveRawFileAsPwad(OutputFile& out, const InputFile& raw, std::string_view lumpName)
{
    const std::string readError = "Error reading from raw file";
    const std::int64_t size = raw.Size();
    // Tested before the cast below, which would mangle a size beyond 32 bits. A negative size
    // counts as a failed read.
    if (size < 0 || size > MaxWadOffset)
        throw WriteError(readError);
    WriteOneLumpHeader(out, {0, static_cast<std::int32_t>(size), Name8(ToUpper(lumpName))});
    CopyFileBytes(out, raw, 0, size, readError);
}

} // namespace varlow
