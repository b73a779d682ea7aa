/*
 * Overwrites a level record by number, after comparing it with the edited one to raise
 * LevelChanged and, for Vertices and LineDefs, LevelGeometryChanged.
 */
#include "dialogs/write_back.h"

namespace varlow {

namespace {

template <class Record>
void Replace(Record& stored, const Record& edited)
{
    // Or-ing keeps a flag that an earlier edit raised.
    LevelChanged |= stored != edited;
    stored = edited;
}

} // namespace

void WriteBack(int number, const Thing& thing)
{
    Replace(LevelThings[number], thing);
}

void WriteBack(int number, const Vertex& vertex)
{
    // Compared before Replace, which overwrites the old position.
    LevelGeometryChanged |= LevelVertices[number] != vertex;
    Replace(LevelVertices[number], vertex);
}

void WriteBack(int number, const LineDef& lineDef)
{
    LineDef& stored = LevelLineDefs[number];
    // Only the ends and the SideDef numbers count as geometry; new flags alone raise just
    // LevelChanged.
    LevelGeometryChanged |= stored.start != lineDef.start || stored.end != lineDef.end ||
                            stored.firstSideDef != lineDef.firstSideDef ||
                            stored.secondSideDef != lineDef.secondSideDef;
    Replace(stored, lineDef);
}

void WriteBack(int number, const SideDef& sideDef)
{
    Replace(LevelSideDefs[number], sideDef);
}

void WriteBack(int number, const Sector& sector)
{
    Replace(LevelSectors[number], sector);
}

} // namespace varlow
