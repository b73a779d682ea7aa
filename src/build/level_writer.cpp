/*
 * Writes the open level to a WAD file and then lets the program go on from that file.
 * WriteLevelFile decides what becomes of the map structures, writes and commits the file, and
 * returns a SavedMap, from which AdoptSavedLevel brings the level's state in memory up to date.
 * LumpWriter appends the lumps and gathers their directory on the way. Failures travel as
 * WriteError to WriteLevelWad, which reports them; its warnings about a level that was saved
 * follow only after success.
 */
#include "build/level_writer.h"

#include "build/backup.h"
#include "build/blockmap.h"
#include "build/level_progress.h"
#include "build/node_records.h"
#include "build/reject.h"
#include "core/level_lumps.h"
#include "core/level_records.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/text.h"
#include "core/wad_export.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace varlow {
namespace {

// What becomes of the map structures.
enum class MapAction { Keep, Rebuild, KeepStale };

// What WriteLevelFile hands on. `reach` is set only by a rebuild; for copied structures it keeps
// its defaults, so no warning about the BLOCKMAP follows.
struct SavedMap {
    MapAction action;
    BlockmapReach reach;
    Backup backup;
    std::optional<OwnerChange> ownerChange;
    // The file as it was written, and its map lumps, for the level to take as its own.
    std::optional<InputFile> written;
    std::string writtenError;
    // In the order of StoredMapLumpNames.
    std::array<Bytes, StoredMapLumpNames.size()> lumps;
};

// Empty when the master directory has no entry for the open level.
std::span<const MasterDirEntry> StoredLumps()
{
    const MasterDirEntry* marker = CurrentLevelEntry();
    return marker ? LevelLumps(*marker) : std::span<const MasterDirEntry>();
}

// A file that was cut short or written anew since it was opened may hold anything where its directory said they lie.
bool LiesInItsFile(const MasterDirEntry& lump)
{
    return !ChangedSinceOpened(*lump.file);
}

// The order of the tests matters: the names must have matched before the results of FindLumpEntry
// are dereferenced. With no stored lumps all_of is true, and it is the comparison of the names
// that says no. The counts are compared because the stored segs refer to LineDefs by number, and
// REJECT has one bit for each pair of Sectors.
bool StoredMapStillFits()
{
    const std::span<const MasterDirEntry> stored = StoredLumps();
    return !LevelGeometryChanged && StoredMapFitsLevel && std::ranges::all_of(stored, LiesInItsFile) &&
           std::ranges::equal(stored, LevelLumpNames, &Name8::Is, &MasterDirEntry::name) &&
           FindLumpEntry(stored, "LINEDEFS")->size / LineDefRecordSize == LineDefCount() &&
           FindLumpEntry(stored, "SECTORS")->size / SectorRecordSize == SectorCount();
}

MapAction DecideMapAction()
{
    if (StoredMapStillFits())
        return MapAction::Keep;
    // An expert is not asked: the rebuild goes ahead at once. Whoever declines gets the old
    // structures beside the new geometry.
    const bool rebuild =
        OptExpert || AskYesNo("Do you want to rebuild the NODES, SEGS, SSECTORS, REJECT and BLOCKMAP ?\n"
                              "WARNING: You won't be able to use your level if you don't do this...");
    return rebuild ? MapAction::Rebuild : MapAction::KeepStale;
}

// Puts lumps into a file one after the other, and then its directory and header.
class LumpWriter {
public:
    // Keeps the header's place with zeros, since the number of lumps and the position of the
    // directory are known only in Finish.
    explicit LumpWriter(OutputFile& file) : File(file) { WriteHugeBytes(File, Bytes(WadHeaderSize)); }

    // An empty lump, which takes all that is written until the next one begins.
    OutputFile& Begin(std::string_view name)
    {
        // Before the new entry is added, because EndLump measures the last one in the directory.
        // With a header of 12 bytes, the level's marker starts at 12; nothing is written to it, so
        // its size becomes 0 and THINGS starts at 12 as well.
        EndLump();
        Directory.push_back({Position(), 0, Name8(name)});
        return File;
    }

    // Goes through the WriteRecord of each type, not through the memory of the structs: a Seg, for
    // one, also holds positions that its record lacks. sizeof is therefore only an estimate for
    // the reservation.
    template <class Record>
    void Write(std::string_view name, const Block<Record>& records)
    {
        ByteWriter lump;
        lump.Reserve(records.Count() * static_cast<int>(sizeof(Record)));
        for (const Record& record : records)
            WriteRecord(lump, record);
        WriteHugeBytes(Begin(name), lump.Data());
    }

    // As it was read with the level. A lump that the stored level lacks stays empty.
    void CopyStored(std::string_view name) { WriteHugeBytes(Begin(name), StoredMapLump(name)); }

    // The order is fixed: the last lump is closed and the header takes the position while the file
    // still ends with the lumps, as that is where the directory will start. The header itself is
    // written over the zeros at the front, last of all. The result of Close counts too, so a
    // failure there is not taken for a saved file.
    void Finish()
    {
        EndLump();
        ByteWriter header;
        WriteWadHeader(header, WadType::Patch, static_cast<std::int32_t>(Directory.size()), Position());
        ByteWriter directory;
        for (const WadDirEntry& entry : Directory)
            WriteWadDirEntry(directory, entry);

        WriteHugeBytes(File, directory.Data());
        if (!File.WriteAt(0, header.Data()) || !File.Close())
            throw WriteError(
                Format("Error writing to PWAD file \"%s\": %s", File.Target().string(), SystemErrorText()));
    }

    // Read back from the file while it is still this program's alone.
    Bytes ReadBack(std::string_view name) const
    {
        // The name must be one that was begun, as the result is used without a test. The size of
        // the last lump is known only after Finish.
        const auto entry = std::ranges::find_if(Directory, [&](const WadDirEntry& each) { return each.name.Is(name); });
        Bytes lump(entry->size);
        if (!File.ReadAt(entry->start, lump))
            throw WriteError(
                Format("Error reading from PWAD file \"%s\": %s", File.Target().string(), SystemErrorText()));
        return lump;
    }

private:
    // The end of the file is where the next byte goes, since all but the header is appended. WAD
    // offsets are signed 32-bit numbers, hence the limit.
    std::int32_t Position() const
    {
        if (File.Size() > INT32_MAX)
            throw WriteError("The level is too large to be saved: a WAD file holds at most 2 GiB.");
        return static_cast<std::int32_t>(File.Size());
    }

    // Gives the last lump all that was written since it began. It must not run once the directory
    // is in the file, or the directory would count as part of that lump.
    void EndLump()
    {
        if (!Directory.empty())
            Directory.back().size = Position() - Directory.back().start;
    }

    OutputFile& File;
    std::vector<WadDirEntry> Directory;
};

// The Vertices come from the tree, not from the level, because the new segs refer to those that
// splits have added. The lumps follow the order in which the game expects them, with SECTORS
// between NODES and REJECT.
BlockmapReach WriteMapLumpsRebuilt(LumpWriter& lumps)
{
    const NodeTree tree = CreateNodes();
    lumps.Write("VERTEXES", tree.vertices);
    lumps.Write("SEGS", tree.segs);
    lumps.Write("SSECTORS", tree.sSectors);
    lumps.Write("NODES", tree.nodes);
    lumps.Write("SECTORS", LevelSectors);
    WriteRejectLump(lumps.Begin("REJECT"));
    return WriteBlockmapLump(lumps.Begin("BLOCKMAP"));
}

void WriteMapLumpsStored(LumpWriter& lumps, MapAction action)
{
    // The stored Vertices go on after those of the level, with the points at which the stored segs were split.
    if (action == MapAction::Keep)
        lumps.CopyStored("VERTEXES");
    else
        lumps.Write("VERTEXES", LevelVertices);
    // After a declined rebuild these still describe the geometry from before the changes.
    lumps.CopyStored("SEGS");
    lumps.CopyStored("SSECTORS");
    lumps.CopyStored("NODES");
    lumps.Write("SECTORS", LevelSectors);
    lumps.CopyStored("REJECT");
    lumps.CopyStored("BLOCKMAP");
}

SavedMap WriteLevelFile(const std::string& fileName, std::string_view levelName)
{
    std::optional<OutputFile> file = OutputFile::Create(fileName);
    if (!file)
        throw WriteError(Format("Unable to open file \"%s\": %s", fileName, SystemErrorText()));

    // Asked only once the file could be created, so nobody answers the question for a file that
    // cannot be written.
    SavedMap saved{DecideMapAction()};
    // Lives until the function ends, also when an exception ends it, so the dialog stays up
    // through the commit and is then taken down.
    std::optional<TLevelProgressDialog> progress;
    if (saved.action == MapAction::Rebuild && MainWindow())
        progress.emplace();

    LumpWriter lumps(*file);
    lumps.Begin(levelName);
    lumps.Write("THINGS", LevelThings);
    lumps.Write("LINEDEFS", LevelLineDefs);
    lumps.Write("SIDEDEFS", LevelSideDefs);
    if (saved.action == MapAction::Rebuild)
        saved.reach = WriteMapLumpsRebuilt(lumps);
    else
        WriteMapLumpsStored(lumps, saved.action);
    lumps.Finish();
    // Before the commit, so that a failure to read ends the save while the new file has not yet
    // been put in place.
    for (std::size_t lump = 0; lump < StoredMapLumpNames.size(); ++lump)
        saved.lumps[lump] = lumps.ReadBack(StoredMapLumpNames[lump]);

    saved.backup = CommitWithBackup(*file, levelName);
    saved.ownerChange = file->OwnerNotKept();
    saved.written = file->TakeWritten();
    // Asked for at once, as later calls may replace the system's last error.
    if (!saved.written)
        saved.writtenError = SystemErrorText();
    return saved;
}

// Through the file that was written: should another file have taken its name since, the next save treats that one as
// a file that another program wrote.
void AdoptSavedLevel(const std::string& fileName, std::string_view levelName, SavedMap& saved)
{
    LevelName = levelName;
    RecomputeLevelBounds();
    LevelChanged = false;
    // Left set, this makes StoredMapStillFits say no at the next save, so the question of a
    // rebuild comes up again.
    LevelGeometryChanged = saved.action == MapAction::KeepStale;
    StoredMapLumps = std::move(saved.lumps);

    const std::filesystem::path path =
        ResolveFileName(fileName).value_or(std::filesystem::absolute(fileName).lexically_normal());
    const WadFile* adopted = saved.written ? LoadPatchWad(fileName, path, std::move(*saved.written)) : nullptr;
    if (!saved.written)
        ShowNotification(NamesFiles, "Error opening \"%s\": %s", ToLower(fileName), saved.writtenError);
    DropUnusedWads();
    // Should the new file not open, the master directory still shows the lumps from before the save.
    const MasterDirEntry* marker = CurrentLevelEntry();
    // The stored structures count as fitting only if the level's marker is now found in the very
    // file just written. If that file did not open, or another one supplies the level, the next
    // save does not keep them.
    StoredMapFitsLevel = !LevelGeometryChanged && adopted && marker && marker->file == adopted;
}

} // namespace

bool WriteLevelWad(const std::string& fileName, std::string_view levelName)
{
    // Outside the try block, because the warnings below still read it.
    std::optional<SavedMap> saved;
    try {
        // Ends with the try block, before the error or the warnings below are shown.
        const LongOperation operation;
        SetStatusText("Saving data to \"%s\"...", fileName);
        WriteLog(": Saving data to \"%s\"...\n", fileName);
        saved = WriteLevelFile(fileName, levelName);
        AdoptSavedLevel(fileName, levelName, *saved);
    } catch (const WriteError& error) {
        ShowNotification(NamesFiles, "%s", error.what());
        return false;
    }
    // From here on the level is saved. Several of these warnings can appear for one save, and none
    // of them changes the result.
    if (!saved->reach.lists)
        ShowNotification("The level has been saved, but the game itself cannot load it: its BLOCKMAP has lists "
                         "that begin beyond word %d, which the game reads as negative offsets.",
                         GameBlockmapReach);
    if (!saved->reach.vertices)
        ShowNotification("The level has been saved, but the game itself cannot play it: it reaches more than %d units "
                         "east or north of the corner of its BLOCKMAP, and beyond that the game finds no walls, so "
                         "players and monsters walk through them.",
                         GameBlockmapExtent);
    if (const std::optional<std::filesystem::path>& kept = saved->backup.othersFileKeptAs)
        ShowNotification(NamesFiles,
                         "Warning: another program saved \"%s\" at the same moment. The level is saved, and the "
                         "file that the other program saved is kept as \"%s\".",
                         std::filesystem::path(fileName).filename().string(), kept->filename().string());
    if (const std::optional<std::filesystem::path>& rest = saved->backup.restKeptIn)
        ShowNotification(NamesFiles,
                         "Warning: \"%s\" now holds only level %s. Its other levels and lumps are kept in its backup "
                         "\"%s\".",
                         std::filesystem::path(fileName).filename().string(), levelName, rest->filename().string());
    WarnIfOwnerNotKept(fileName, saved->ownerChange);
    return true;
}

} // namespace varlow
