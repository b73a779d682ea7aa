// The open WAD files, and the one directory of all lumps that they add up to: a later patch WAD's lump replaces the
// lump of the same name, and its level the whole level. Pointers to entries hold until the next patch WAD is loaded.
#pragma once

#include "core/bytes.h"
#include "core/name8.h"
#include "core/wad_file.h"

#include <array>
#include <cstdint>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varlow {

enum class Game { Doom = 1, Doom2 = 2, Heretic = 16 };

struct MasterDirEntry {
    const WadFile* file = nullptr; // always one of OpenWadList
    std::int32_t start = 0;
    std::int32_t size = 0;
    Name8 name;
    int levelLumpCount = 0; // of a level's marker: how many of the entries after it are that level's
};

extern Game GameKind;
// The main WAD first, then the patch WADs in the order in which they were opened.
extern std::list<WadFile> OpenWadList;
extern std::vector<MasterDirEntry> MasterDirectory;

// Failure is fatal.
void LoadMainWad(const std::string& fileName);
// A failure is reported and changes nothing: the result is null. A file that is already open is read anew.
const WadFile* LoadPatchWad(const std::string& fileName);
// The same for a file that is open already, and lies at `path`.
const WadFile* LoadPatchWad(const std::string& fileName, const std::filesystem::path& path, InputFile stream);
// Closes the patch WADs of which no lump is visible any more.
void DropUnusedWads();
void CloseAllWads();

// The open WAD that the name resolves to, if any.
WadFile* FindOpenWad(const std::string& fileName);

// The first entry of that name, or null.
const MasterDirEntry* FindLumpEntry(std::span<const MasterDirEntry> entries, std::string_view name);
const MasterDirEntry* FindLumpEntry(std::string_view name);
Bytes ReadLump(const MasterDirEntry& entry);

// The entries after `startMarker`, up to `endMarker` or the end of the directory. None without the start marker.
std::span<const MasterDirEntry> EntriesBetween(std::string_view startMarker, std::string_view endMarker);

inline constexpr std::array<std::string_view, 10> LevelLumpNames{
    "THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS", "SSECTORS", "NODES", "SECTORS", "REJECT", "BLOCKMAP"};

// The entries that belong to a marker of the master directory: ten, or fewer when the level lacks some.
std::span<const MasterDirEntry> LevelLumps(const MasterDirEntry& marker);

bool IsEpisodeMissionName(std::string_view name);
bool IsMapName(std::string_view name);
// Either form, whatever the game.
bool IsLevelMarkerName(std::string_view name);

} // namespace varlow
