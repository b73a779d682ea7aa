// The records of a level's five lumps, field by field.
#pragma once

#include "core/bytes.h"
#include "core/level.h"

namespace varlow {

// Pairs a reader and a writer for each kind of level object with the number of bytes that its
// record takes. A size has to change together with its pair.
inline constexpr int ThingRecordSize = 10;
inline constexpr int LineDefRecordSize = 14;
// Three numbers of two bytes and three names of eight: 6 + 24.
inline constexpr int SideDefRecordSize = 30;
inline constexpr int VertexRecordSize = 4;
// Five numbers and two names: 10 + 16.
inline constexpr int SectorRecordSize = 26;

void ReadRecord(ByteReader& in, Thing& thing);
void ReadRecord(ByteReader& in, LineDef& lineDef);
void ReadRecord(ByteReader& in, SideDef& sideDef);
void ReadRecord(ByteReader& in, Vertex& vertex);
void ReadRecord(ByteReader& in, Sector& sector);

void WriteRecord(ByteWriter& out, const Thing& thing);
void WriteRecord(ByteWriter& out, const LineDef& lineDef);
void WriteRecord(ByteWriter& out, const SideDef& sideDef);
void WriteRecord(ByteWriter& out, const Vertex& vertex);
void WriteRecord(ByteWriter& out, const Sector& sector);

} // namespace varlow
