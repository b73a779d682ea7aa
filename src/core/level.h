// The level in memory: five tables of plain records. An object's number is its index. Every Vertex number of a LineDef
// is valid; a SideDef or Sector number is valid or NoObject.
#pragma once

#include "core/memory.h"
#include "core/name8.h"

#include <cstdint>

namespace varlow {

inline constexpr int NoObject = -1;
inline constexpr int MaxObjectCount = 32767;

enum class ObjectKind { Things = 1, LineDefs = 2, SideDefs = 3, Vertices = 4, Sectors = 8 };

// The first side is on the right, seen from the start of the LineDef.
enum class Side { First, Second };
inline constexpr Side BothSides[] = {Side::First, Side::Second};

constexpr Side Opposite(Side side)
{
    return side == Side::First ? Side::Second : Side::First;
}

namespace ThingFlag {
enum : std::int16_t { Skill12 = 0x01, Skill3 = 0x02, Skill45 = 0x04, Deaf = 0x08, Multiplayer = 0x10 };
}

namespace LineDefFlag {
enum : std::int16_t {
    Impassable = 0x01,
    BlocksMonsters = 0x02,
    TwoSided = 0x04,
    UpperUnpegged = 0x08,
    LowerUnpegged = 0x10,
    Secret = 0x20,
    BlocksSound = 0x40,
    NotOnMap = 0x80,
    AlreadyOnMap = 0x100,
};
}

struct Thing {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t angle = 0; // degrees: 0 is east, 90 north
    std::int16_t type = 0;
    std::int16_t flags = 0;
    bool operator==(const Thing&) const = default;
};

struct LineDef {
    std::int16_t start = 0;
    std::int16_t end = 0;
    std::int16_t flags = 0;
    std::int16_t type = 0;
    std::int16_t tag = 0;
    std::int16_t firstSideDef = NoObject;
    std::int16_t secondSideDef = NoObject;

    std::int16_t& SideDefOn(Side side) { return side == Side::First ? firstSideDef : secondSideDef; }
    std::int16_t SideDefOn(Side side) const { return side == Side::First ? firstSideDef : secondSideDef; }
    bool operator==(const LineDef&) const = default;
};

struct SideDef {
    std::int16_t xOffset = 0;
    std::int16_t yOffset = 0;
    Name8 upperTexture;
    Name8 lowerTexture;
    Name8 normalTexture;
    std::int16_t sector = NoObject;
    bool operator==(const SideDef&) const = default;
};

struct Vertex {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const Vertex&) const = default;
};

struct Sector {
    std::int16_t floorHeight = 0;
    std::int16_t ceilingHeight = 0;
    Name8 floorTexture;
    Name8 ceilingTexture;
    std::int16_t light = 0;
    std::int16_t special = 0;
    std::int16_t tag = 0;
    bool operator==(const Sector&) const = default;
};

extern Block<Thing> LevelThings;
extern Block<LineDef> LevelLineDefs;
extern Block<SideDef> LevelSideDefs;
extern Block<Vertex> LevelVertices;
extern Block<Sector> LevelSectors;

inline int ThingCount()
{
    return LevelThings.Count();
}
inline int LineDefCount()
{
    return LevelLineDefs.Count();
}
inline int SideDefCount()
{
    return LevelSideDefs.Count();
}
inline int VertexCount()
{
    return LevelVertices.Count();
}
inline int SectorCount()
{
    return LevelSectors.Count();
}

// The Sector that a side of the LineDef faces, or NoObject.
inline int SectorOn(const LineDef& lineDef, Side side)
{
    const int sideDef = lineDef.SideDefOn(side);
    return sideDef == NoObject ? NoObject : LevelSideDefs[sideDef].sector;
}

// Something changed since the level was read or saved.
extern bool LevelChanged;
// The change calls for new nodes, REJECT and BLOCKMAP.
extern bool LevelGeometryChanged;
// Whether the stored VERTEXES and map lumps were made for the numbering in memory. They were not for a new level, nor
// after loading has renumbered or repaired something.
extern bool StoredMapFitsLevel;

// Inserting a Vertex widens the bounds; moving or deleting one leaves them. Without Vertices the minima are 32767 and
// the maxima -32767.
extern int LevelMinX;
extern int LevelMaxX;
extern int LevelMinY;
extern int LevelMaxY;
void WidenLevelBounds(int x, int y);
void RecomputeLevelBounds();

// Empties the five tables.
void FreeLevelObjects();

} // namespace varlow
