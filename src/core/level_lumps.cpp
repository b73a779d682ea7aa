/*
 * Reads a level from its lumps into the global tables and keeps its stored map lumps as raw bytes
 * beside them. Loading runs in a fixed order: BeginLevel discards the old level, ReadTables fills
 * the tables, RepairReferences removes bad numbers, and DropUnusedVertices then relies on every
 * Vertex number being valid. What the repairs and the renumbering did decides whether the stored
 * map still fits the level.
 */
#include "core/level_lumps.h"

#include "core/game_tables.h"
#include "core/level_records.h"
#include "core/messages.h"

#include <algorithm>
#include <vector>

namespace varlow {

std::string LevelName;
std::array<Bytes, StoredMapLumpNames.size()> StoredMapLumps;

namespace {

using LumpEntries = std::span<const MasterDirEntry>;

constexpr int EmptyLevelReach = 4000;

void ReadStoredMapLumps(LumpEntries lumps)
{
    for (std::size_t lump = 0; lump < StoredMapLumpNames.size(); ++lump) {
        const MasterDirEntry* entry = FindLumpEntry(lumps, StoredMapLumpNames[lump]);
        StoredMapLumps[lump] = entry ? ReadLump(*entry) : Bytes();
    }
}

void ClearStoredMapLumps()
{
    for (Bytes& lump : StoredMapLumps)
        lump.Clear();
}

// Shared by loading and by creating a level, so both need a marker of that name in the master
// directory. The marker is looked up before the old level is discarded. The tables are left empty.
LumpEntries BeginLevel(std::string_view name)
{
    const MasterDirEntry* marker = FindLumpEntry(name);
    if (!marker)
        FatalError("Level \"%s\"data not found", name);
    FreeLevelObjects();
    ClearStoredMapLumps();
    LevelName = name;
    const LumpEntries lumps = LevelLumps(*marker);
    ReadStoredMapLumps(lumps);
    return lumps;
}

// False, after telling the user, when there are more records than 16-bit numbers can tell apart.
template <class Record>
bool ReadTable(Block<Record>& table, const MasterDirEntry* entry, int recordSize, ObjectKind kind)
{
    // A missing lump is no error: the table stays empty, as BeginLevel left it.
    if (!entry)
        return true;
    // Bytes after the last whole record are ignored.
    const int count = entry->size / recordSize;
    if (count > MaxObjectCount) {
        ShowNotification("Level %s cannot be edited: it has %d %s, and the limit is %d.", LevelName, count,
                         ObjectKindPluralName(kind), MaxObjectCount);
        return false;
    }
    const Bytes lump = ReadLump(*entry);
    ByteReader in(lump);
    table.Resize(count);
    for (Record& record : table)
        ReadRecord(in, record);
    return true;
}

bool ReadTables(LumpEntries lumps)
{
    // The first table that is too large ends the reading, so the user is told once, but the tables
    // before it are already filled.
    return ReadTable(LevelThings, FindLumpEntry(lumps, "THINGS"), ThingRecordSize, ObjectKind::Things) &&
           ReadTable(LevelLineDefs, FindLumpEntry(lumps, "LINEDEFS"), LineDefRecordSize, ObjectKind::LineDefs) &&
           ReadTable(LevelSideDefs, FindLumpEntry(lumps, "SIDEDEFS"), SideDefRecordSize, ObjectKind::SideDefs) &&
           ReadTable(LevelVertices, FindLumpEntry(lumps, "VERTEXES"), VertexRecordSize, ObjectKind::Vertices) &&
           ReadTable(LevelSectors, FindLumpEntry(lumps, "SECTORS"), SectorRecordSize, ObjectKind::Sectors);
}

// A stored number above 32767 has become negative in its 16-bit field and so counts as missing
// too.
bool Exists(int number, int count)
{
    return number >= 0 && number < count;
}

// Returns how many there were.
int DropLineDefsWithoutVertex()
{
    // The LineDefs that stay keep their order, but those behind a removed one get lower numbers.
    const LineDef* keptEnd = std::remove_if(LevelLineDefs.begin(), LevelLineDefs.end(), [](const LineDef& lineDef) {
        return !Exists(lineDef.start, VertexCount()) || !Exists(lineDef.end, VertexCount());
    });
    const int count = static_cast<int>(LevelLineDefs.end() - keptEnd);
    LevelLineDefs.Resize(LineDefCount() - count);
    return count;
}

// Returns whether it had to.
bool ClearIfMissing(std::int16_t& number, int count)
{
    // NoObject is a valid answer and not counted as a repair; any other negative number is.
    if (number == NoObject || Exists(number, count))
        return false;
    number = NoObject;
    return true;
}

// One line for each kind of repair; empty for a sound level.
std::string RepairReferences()
{
    // Comes first, so that the SideDef numbers of LineDefs that are removed anyway are not
    // counted.
    const int withoutVertex = DropLineDefsWithoutVertex();
    int missingSideDefs = 0;
    for (LineDef& lineDef : LevelLineDefs) {
        for (const Side side : BothSides)
            missingSideDefs += ClearIfMissing(lineDef.SideDefOn(side), SideDefCount());
    }
    int missingSectors = 0;
    for (SideDef& sideDef : LevelSideDefs)
        missingSectors += ClearIfMissing(sideDef.sector, SectorCount());

    std::string report;
    if (withoutVertex > 0)
        report += Format("\nLineDefs removed for a missing Vertex: %d", withoutVertex);
    if (missingSideDefs > 0)
        report += Format("\nReferences to a missing SideDef cleared: %d", missingSideDefs);
    if (missingSectors > 0)
        report += Format("\nReferences to a missing Sector cleared: %d", missingSectors);
    return report;
}

// Returns whether a Vertex that stays has got another number.
bool DropUnusedVertices()
{
    // LineDefs index this directly, so their Vertex numbers must have been checked before.
    std::vector<bool> used(VertexCount());
    for (const LineDef& lineDef : LevelLineDefs)
        used[lineDef.start] = used[lineDef.end] = true;

    std::vector<std::int16_t> newNumbers(VertexCount());
    bool renumbered = false;
    std::int16_t kept = 0;
    for (int number = 0; number < VertexCount(); ++number) {
        if (!used[number])
            continue;
        // With four Vertices of which 1 and 3 are used, these become 0 and 1 and the result is
        // true. If only the last ones are unused, no number changes and the result is false.
        renumbered |= kept != number;
        newNumbers[number] = kept;
        // `kept` is never above `number`, so no Vertex is overwritten before it has been moved.
        LevelVertices[kept++] = LevelVertices[number];
    }
    LevelVertices.Resize(kept);

    for (LineDef& lineDef : LevelLineDefs) {
        lineDef.start = newNumbers[lineDef.start];
        lineDef.end = newNumbers[lineDef.end];
    }
    return renumbered;
}

// A patch WAD that brings only some of a level's lumps leaves nodes that were built for other walls.
bool MapComesFromOneFile(LumpEntries lumps)
{
    // THINGS may come from another file, as the nodes are built from the walls alone. Without
    // lumps the test is never run, so back() is not reached and the answer is true.
    return std::ranges::all_of(
        lumps, [&](const MasterDirEntry& lump) { return lump.name.Is("THINGS") || lump.file == lumps.back().file; });
}

} // namespace

const Bytes& StoredMapLump(std::string_view name)
{
    // The name must be one of StoredMapLumpNames; for any other the index is one past the end and
    // at() throws.
    return StoredMapLumps.at(std::ranges::find(StoredMapLumpNames, name) - StoredMapLumpNames.begin());
}

const MasterDirEntry* CurrentLevelEntry()
{
    return LevelName.empty() ? nullptr : FindLumpEntry(LevelName);
}

bool LoadLevelObjects(std::string_view name)
{
    SetStatusText("Reading data for level %s ...", name);
    const LumpEntries lumps = BeginLevel(name);
    if (!ReadTables(lumps)) {
        // Discards the tables that were read before the one that failed, so no partial level
        // remains.
        CloseLevel();
        return false;
    }

    const std::string repairs = RepairReferences();
    const bool renumbered = DropUnusedVertices();
    RecomputeLevelBounds();
    // Any repair counts here, since even a removed LineDef shifts the numbers that the stored
    // lumps use.
    StoredMapFitsLevel = repairs.empty() && !renumbered && MapComesFromOneFile(lumps);
    if (!repairs.empty())
        ShowNotification("Level %s refers to objects that it does not have, and was repaired.\n%s", LevelName, repairs);
    return true;
}

void CreateEmptyLevel(std::string_view name)
{
    BeginLevel(name);
    StoredMapFitsLevel = false;
    // Without Vertices the bounds would be inverted; these give the new level an area from -4000
    // to 4000 on both axes.
    LevelMinX = LevelMinY = -EmptyLevelReach;
    LevelMaxX = LevelMaxY = EmptyLevelReach;
}

void CloseLevel()
{
    FreeLevelObjects();
    // The tables must be empty by now for the bounds to return to their values for no Vertices.
    ClearStoredMapLumps();
    RecomputeLevelBounds();
    LevelName.clear();
    LevelChanged = LevelGeometryChanged = StoredMapFitsLevel = false;
}

} // namespace varlow
