/*
 * Turns a level's Things, LineDefs, SideDefs, Vertices and Sectors into stored records and back.
 * The order of the calls is the record layout, since each call on the reader or writer takes up
 * where the one before it stopped. Each WriteRecord therefore has to name the same fields in the
 * same order as its ReadRecord, or a level would not survive being saved and loaded again.
 */
#include "core/level_records.h"

namespace varlow {

void ReadRecord(ByteReader& in, Thing& thing)
{
    thing.x = in.Int16();
    thing.y = in.Int16();
    thing.angle = in.Int16();
    thing.type = in.Int16();
    thing.flags = in.Int16();
}

void WriteRecord(ByteWriter& out, const Thing& thing)
{
    out.Int16(thing.x);
    out.Int16(thing.y);
    out.Int16(thing.angle);
    out.Int16(thing.type);
    out.Int16(thing.flags);
}

void ReadRecord(ByteReader& in, LineDef& lineDef)
{
    // The Vertex and SideDef numbers are taken as they stand; nothing here checks that such
    // objects exist.
    lineDef.start = in.Int16();
    lineDef.end = in.Int16();
    lineDef.flags = in.Int16();
    lineDef.type = in.Int16();
    lineDef.tag = in.Int16();
    lineDef.firstSideDef = in.Int16();
    lineDef.secondSideDef = in.Int16();
}

void WriteRecord(ByteWriter& out, const LineDef& lineDef)
{
    out.Int16(lineDef.start);
    out.Int16(lineDef.end);
    out.Int16(lineDef.flags);
    out.Int16(lineDef.type);
    out.Int16(lineDef.tag);
    out.Int16(lineDef.firstSideDef);
    out.Int16(lineDef.secondSideDef);
}

void ReadRecord(ByteReader& in, SideDef& sideDef)
{
    sideDef.xOffset = in.Int16();
    sideDef.yOffset = in.Int16();
    // The three names of eight bytes follow the two offsets, at bytes 4, 12 and 20, which puts the
    // Sector number at byte 28. The normal texture comes last, after upper and lower.
    sideDef.upperTexture = in.Name();
    sideDef.lowerTexture = in.Name();
    sideDef.normalTexture = in.Name();
    sideDef.sector = in.Int16();
}

void WriteRecord(ByteWriter& out, const SideDef& sideDef)
{
    out.Int16(sideDef.xOffset);
    out.Int16(sideDef.yOffset);
    out.Name(sideDef.upperTexture);
    out.Name(sideDef.lowerTexture);
    out.Name(sideDef.normalTexture);
    out.Int16(sideDef.sector);
}

void ReadRecord(ByteReader& in, Vertex& vertex)
{
    vertex.x = in.Int16();
    vertex.y = in.Int16();
}

void WriteRecord(ByteWriter& out, const Vertex& vertex)
{
    out.Int16(vertex.x);
    out.Int16(vertex.y);
}

void ReadRecord(ByteReader& in, Sector& sector)
{
    sector.floorHeight = in.Int16();
    sector.ceilingHeight = in.Int16();
    // Both names lie between the heights and the light, at bytes 4 and 12.
    sector.floorTexture = in.Name();
    sector.ceilingTexture = in.Name();
    sector.light = in.Int16();
    sector.special = in.Int16();
    sector.tag = in.Int16();
}

void WriteRecord(ByteWriter& out, const Sector& sector)
{
    out.Int16(sector.floorHeight);
    out.Int16(sector.ceilingHeight);
    out.Name(sector.floorTexture);
    out.Name(sector.ceilingTexture);
    out.Int16(sector.light);
    out.Int16(sector.special);
    out.Int16(sector.tag);
}

} // namespace varlow
