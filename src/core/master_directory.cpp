/*
 * Keeps the list of open WADs and the directory merged from them. The main WAD is loaded first and
 * replaces everything; each patch WAD is then enlisted and merged over the directory so far.
 * Entries point at the WADs in OpenWadList, which is a std::list so that adding or removing one
 * WAD leaves the addresses of the others as they were. The lookups search the merged directory and
 * see only what the merges left visible.
 */
#include "core/master_directory.h"

#include "core/directory_merge.h"
#include "core/messages.h"

#include <algorithm>

namespace varlow {

Game GameKind = Game::Doom;
std::list<WadFile> OpenWadList;
std::vector<MasterDirEntry> MasterDirectory;

namespace {

Game RecogniseGame()
{
    // The lump MUMMA1 decides only between the two games that have an E1M1.
    if (FindLumpEntry("E1M1"))
        return FindLumpEntry("MUMMA1") ? Game::Heretic : Game::Doom;
    if (!FindLumpEntry("MAP30"))
        FatalError("The main WAD file in the initialization file is not a valid file.");
    return Game::Doom2;
}

bool IsMainWad(const WadFile& wad)
{
    return wad.directory.type == WadType::Main;
}

// As it would be if this patch WAD had never been loaded.
void RebuildMasterDirectoryWithout(const WadFile& leftOut)
{
    std::vector<const WadFile*> wads;
    for (const WadFile& wad : OpenWadList) {
        if (&wad != &leftOut)
            wads.push_back(&wad);
    }
    // The main WAD has the lowest precedence and so comes first, which matters because its entries
    // replace the directory instead of being merged into it.
    std::ranges::sort(wads, {}, &WadFile::precedence);
    for (const WadFile* wad : wads)
        MasterDirectory = IsMainWad(*wad) ? MainWadEntries(*wad) : MergePatchWad(MasterDirectory, *wad);
}

// Gives the patch WAD its place in OpenWadList: the one that it already has, or the last.
const WadFile& EnlistPatchWad(WadFile patch)
{
    // Puts the patch above all open WADs, even when it is only read anew. With precedences 0, 1
    // and 2, reloading the second WAD gives it 3 while it stays second in the list, so the list
    // order cannot stand in for precedence.
    for (const WadFile& wad : OpenWadList)
        patch.precedence = std::max(patch.precedence, wad.precedence + 1);

    WadFile* known = FindOpenWad(patch.path);
    // A path that leads to the main WAD gets a new element, so that the main WAD is not
    // overwritten.
    if (!known || IsMainWad(*known))
        return OpenWadList.emplace_back(std::move(patch));
    // The file has changed on the disk, so the entries taken from it no longer say where their lumps are.
    if (known->directory.entries != patch.directory.entries)
        RebuildMasterDirectoryWithout(*known);
    // Assigning in place keeps the WAD's address, to which entries of the directory may still
    // point.
    return *known = std::move(patch);
}

const WadFile* AddPatchWad(const std::string& fileName, std::optional<WadFile> opened)
{
    if (!opened || IsMainWad(*opened)) {
        ShowNotification(NamesFiles, "\"%s\" is not a patch WAD file", ToLower(fileName));
        return nullptr;
    }
    const WadFile& patch = EnlistPatchWad(std::move(*opened));
    // Merges from the enlisted WAD, not from the argument, since the entries need a WAD that
    // stays.
    MasterDirectory = MergePatchWad(MasterDirectory, patch);
    return &patch;
}

} // namespace

void LoadMainWad(const std::string& fileName)
{
    CloseAllWads();
    std::optional<WadFile> wad = OpenWadFile(fileName);
    if (!wad || !IsMainWad(*wad)) {
        FatalError(NamesFiles,
                   "\"%s\" is not a valid main WAD file.\nEdit your VARLOW.INI file and update the \"main\" option to "
                   "point to a valid main WAD file.\nEx:   main=c:\\games\\doom2\\doom2.wad",
                   ToLower(fileName));
    }
    MasterDirectory = MainWadEntries(OpenWadList.emplace_back(std::move(*wad)));
    // Searches the directory, so it has to wait until that is filled.
    GameKind = RecogniseGame();
}

const WadFile* LoadPatchWad(const std::string& fileName)
{
    const LongOperation operation;
    // Only a name that finds nothing means that; a file that cannot be opened is reported with the reason.
    if (!ResolveFileName(fileName)) {
        ShowNotification(NamesFiles, "Warning: patch WAD file \"%s\" doesn't exist.  Ignored.", ToLower(fileName));
        return nullptr;
    }
    SetStatusText("Loading patch WAD file: %s...", ToLower(fileName));
    return AddPatchWad(fileName, OpenWadFile(fileName));
}

const WadFile* LoadPatchWad(const std::string& fileName, const std::filesystem::path& path, InputFile stream)
{
    const LongOperation operation;
    SetStatusText("Loading patch WAD file: %s...", ToLower(fileName));
    return AddPatchWad(fileName, OpenWadFile(fileName, path, std::move(stream)));
}

void DropUnusedWads()
{
    OpenWadList.remove_if([](const WadFile& wad) {
        return !IsMainWad(wad) &&
               std::ranges::find(MasterDirectory, &wad, &MasterDirEntry::file) == MasterDirectory.end();
    });
}

void CloseAllWads()
{
    // The entries point into the list, so they go first.
    MasterDirectory.clear();
    OpenWadList.clear();
    GameKind = Game::Doom;
}

WadFile* FindOpenWad(const std::string& fileName)
{
    // The path finds a WAD whose file has been replaced since it was opened.
    const std::optional<std::filesystem::path> path = ResolveFileName(fileName);
    const auto wad = std::ranges::find_if(
        OpenWadList, [&](const WadFile& open) { return open.stream.IsNamedBy(fileName) || open.path == path; });
    return wad != OpenWadList.end() ? &*wad : nullptr;
}

const MasterDirEntry* FindLumpEntry(std::span<const MasterDirEntry> entries, std::string_view name)
{
    // Most entries are ruled out by their first character.
    const char first = name.empty() ? '\0' : name.front();
    const auto entry = std::ranges::find_if(
        entries, [&](const MasterDirEntry& each) { return each.name.bytes[0] == first && each.name.Is(name); });
    return entry != entries.end() ? &*entry : nullptr;
}

const MasterDirEntry* FindLumpEntry(std::string_view name)
{
    return FindLumpEntry(MasterDirectory, name);
}

Bytes ReadLump(const MasterDirEntry& entry)
{
    Bytes lump(entry.size);
    ReadWadBytes(*entry.file, entry.start, lump);
    return lump;
}

std::span<const MasterDirEntry> EntriesBetween(std::string_view startMarker, std::string_view endMarker)
{
    const MasterDirEntry* start = FindLumpEntry(startMarker);
    if (!start)
        return {};
    // Searching only behind the start marker ignores an earlier end marker. With the markers at 4
    // and 9, the rest begins at 5 and its first four entries, 5 to 8, are the result.
    const auto rest = std::span<const MasterDirEntry>(MasterDirectory).subspan(start + 1 - MasterDirectory.data());
    const MasterDirEntry* end = FindLumpEntry(rest, endMarker);
    return end ? rest.first(end - rest.data()) : rest;
}

std::span<const MasterDirEntry> LevelLumps(const MasterDirEntry& marker)
{
    // The marker must be the element of MasterDirectory itself: the lumps are found by their place
    // behind it, which a copy does not have.
    return {&marker + 1, static_cast<std::size_t>(marker.levelLumpCount)};
}

bool IsEpisodeMissionName(std::string_view name)
{
    // The second and fourth characters may be anything.
    return name.size() == 4 && name[0] == 'E' && name[2] == 'M';
}

bool IsMapName(std::string_view name)
{
    return name.size() == 5 && name.starts_with("MAP");
}

bool IsLevelMarkerName(std::string_view name)
{
    return IsEpisodeMissionName(name) || IsMapName(name);
}

} // namespace varlow
