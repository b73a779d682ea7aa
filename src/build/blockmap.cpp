#include "build/blockmap.h"

#include "build/level_progress.h"
#include "core/messages.h"
#include "core/wad_file.h"
#include "edit/hit_test.h"

#include <algorithm>
#include <vector>

namespace varlow {
namespace {

constexpr int BlockSize = 128;
constexpr int HeaderWords = 4;
constexpr int MaxWords = 65536;
constexpr int ListStart = 0;
constexpr int ListEnd = -1;
constexpr int EmptyListWords = 2;

// The columns or the rows of the blocks.
struct Axis {
    Axis(int min, int max)
        : origin(std::max(min / 8 * 8 - BlockSize / 2, INT16_MIN)), count(max / BlockSize - origin / BlockSize + 2)
    {
    }

    int BlockAt(int coordinate) const { return (coordinate - origin) / BlockSize; }
    int StartOf(int block) const { return origin + block * BlockSize; }

    int origin;
    int count;
};

// A level without Vertices gets the empty blocks around the origin.
MapBox BoundsOfLevel()
{
    MapBox bounds = MapBox::Empty();
    for (const Vertex vertex : LevelVertices)
        bounds.Widen(PositionOf(vertex));
    return LevelVertices.Empty() ? MapBox{} : bounds;
}

class Blockmap {
public:
    explicit Blockmap(MapBox bounds);

    // LineDefs are listed in the order in which they are added.
    void Add(int lineDef);
    void Write(ByteWriter& out) const;

private:
    void CountWords(int count);

    Axis Columns;
    Axis Rows;
    int Words = HeaderWords;
    std::vector<std::vector<int>> Lists; // row by row
};

Blockmap::Blockmap(MapBox bounds) : Columns(bounds.minX, bounds.maxX), Rows(bounds.minY, bounds.maxY)
{
    const int blockCount = Columns.count * Rows.count;
    CountWords(blockCount * (1 + EmptyListWords));
    Lists.resize(blockCount);
}

void Blockmap::Add(int lineDef)
{
    const MapPoint start = StartOf(LevelLineDefs[lineDef]);
    const MapPoint end = EndOf(LevelLineDefs[lineDef]);
    const MapBox reach = MapBox::Between(start, end);

    for (int row = Rows.BlockAt(reach.minY); row <= Rows.BlockAt(reach.maxY); ++row) {
        for (int column = Columns.BlockAt(reach.minX); column <= Columns.BlockAt(reach.maxX); ++column) {
            const int x = Columns.StartOf(column);
            const int y = Rows.StartOf(row);
            if (LineDefIntersectsBox(start, end, {x, y, x + BlockSize - 1, y + BlockSize - 1})) {
                CountWords(1);
                Lists[row * Columns.count + column].push_back(lineDef);
            }
        }
    }
}

void Blockmap::CountWords(int count)
{
    Words += count;
    if (Words > MaxWords)
        throw WriteError(
            Format("The level is too large to be saved: its BLOCKMAP would reach beyond word %d.", MaxWords - 1));
}

void Blockmap::Write(ByteWriter& out) const
{
    out.Reserve(2 * Words);
    for (const int word : {Columns.origin, Rows.origin, Columns.count, Rows.count})
        out.Int16(word);

    int offset = HeaderWords + static_cast<int>(Lists.size());
    for (const std::vector<int>& list : Lists) {
        out.Int16(offset);
        offset += EmptyListWords + static_cast<int>(list.size());
    }
    for (const std::vector<int>& list : Lists) {
        out.Int16(ListStart);
        for (const int lineDef : list)
            out.Int16(lineDef);
        out.Int16(ListEnd);
    }
}

} // namespace

void WriteBlockmapLump(OutputFile& file)
{
    Blockmap blockmap(BoundsOfLevel());
    for (int lineDef = 0; lineDef < LineDefCount(); ++lineDef) {
        TimeSlice();
        SetBlockmapProgress(lineDef, LineDefCount());
        blockmap.Add(lineDef);
    }
    ByteWriter lump;
    blockmap.Write(lump);
    WriteHugeBytes(file, lump.Data());
    SetBlockmapProgress(LineDefCount(), LineDefCount());
}

} // namespace varlow
