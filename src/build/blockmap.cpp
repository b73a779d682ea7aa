#include "build/blockmap.h"

#include "build/level_progress.h"
#include "core/messages.h"
#include "core/wad_file.h"
#include "edit/hit_test.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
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

using List = std::vector<int>;

// Where the list of each block begins, and the lists in the order in which they follow the offset table.
struct Layout {
    std::vector<int> offsets;
    std::vector<const List*> lists;
    int words = 0; // of the whole lump

    int LastStart() const { return words - EmptyListWords - static_cast<int>(lists.back()->size()); }
};

class Blockmap {
public:
    explicit Blockmap(MapBox bounds);

    // LineDefs are listed in the order in which they are added.
    void Add(int lineDef);
    // Returns whether the game can reach every list.
    bool Write(ByteWriter& out) const;

private:
    int TableEnd() const { return HeaderWords + static_cast<int>(Lists.size()); }
    Layout OneListEach() const;
    Layout SharedLists() const;

    Axis Columns;
    Axis Rows;
    std::vector<List> Lists; // row by row
};

void RefuseBeyond(int words)
{
    if (words > MaxWords)
        throw WriteError(
            Format("The level is too large to be saved: its BLOCKMAP would reach beyond word %d.", MaxWords - 1));
}

Blockmap::Blockmap(MapBox bounds) : Columns(bounds.minX, bounds.maxX), Rows(bounds.minY, bounds.maxY)
{
    const int blockCount = Columns.count * Rows.count;
    // Even when all blocks share one empty list.
    RefuseBeyond(HeaderWords + blockCount + EmptyListWords);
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
            if (LineDefIntersectsBox(start, end, {x, y, x + BlockSize - 1, y + BlockSize - 1}))
                Lists[row * Columns.count + column].push_back(lineDef);
        }
    }
}

Layout Blockmap::OneListEach() const
{
    Layout layout{.words = TableEnd()};
    for (const List& list : Lists) {
        layout.offsets.push_back(layout.words);
        layout.lists.push_back(&list);
        layout.words += EmptyListWords + static_cast<int>(list.size());
    }
    return layout;
}

Layout Blockmap::SharedLists() const
{
    // Each distinct list, in the order of the first block that has it.
    std::map<std::reference_wrapper<const List>, int, std::less<List>> groupOfList;
    std::vector<const List*> distinct;
    std::vector<int> groupOf;
    for (const List& list : Lists) {
        const auto [group, isNew] = groupOfList.try_emplace(list, static_cast<int>(distinct.size()));
        if (isNew)
            distinct.push_back(&list);
        groupOf.push_back(group->second);
    }
    // Only where a list begins must be within the game's reach, so the longest goes last.
    std::vector<int> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    const auto longest = std::ranges::max_element(order, {}, [&](int group) { return distinct[group]->size(); });
    std::rotate(longest, longest + 1, order.end());

    Layout layout{.words = TableEnd()};
    std::vector<int> startOf(distinct.size());
    for (const int group : order) {
        startOf[group] = layout.words;
        layout.lists.push_back(distinct[group]);
        layout.words += EmptyListWords + static_cast<int>(distinct[group]->size());
    }
    for (const int group : groupOf)
        layout.offsets.push_back(startOf[group]);
    return layout;
}

bool Blockmap::Write(ByteWriter& out) const
{
    Layout layout = OneListEach();
    if (layout.LastStart() > GameBlockmapReach || layout.words > MaxWords)
        layout = SharedLists();
    RefuseBeyond(layout.words);

    out.Reserve(2 * layout.words);
    for (const int word : {Columns.origin, Rows.origin, Columns.count, Rows.count})
        out.Int16(word);
    for (const int offset : layout.offsets)
        out.Int16(offset);
    for (const List* list : layout.lists) {
        out.Int16(ListStart);
        for (const int lineDef : *list)
            out.Int16(lineDef);
        out.Int16(ListEnd);
    }
    return layout.LastStart() <= GameBlockmapReach;
}

} // namespace

bool WriteBlockmapLump(OutputFile& file)
{
    Blockmap blockmap(BoundsOfLevel());
    for (int lineDef = 0; lineDef < LineDefCount(); ++lineDef) {
        TimeSlice();
        SetBlockmapProgress(lineDef, LineDefCount());
        blockmap.Add(lineDef);
    }
    ByteWriter lump;
    const bool withinGameReach = blockmap.Write(lump);
    WriteHugeBytes(file, lump.Data());
    SetBlockmapProgress(LineDefCount(), LineDefCount());
    return withinGameReach;
}

} // namespace varlow
