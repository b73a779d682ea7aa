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

// A fraction of the way along a line, with a positive denominator, and whether the bound that it marks is open.
struct Bound {
    std::int64_t numerator;
    std::int64_t denominator;
    bool open = false;

    // Positive when this fraction is the greater, 0 when they are equal.
    std::int64_t Minus(const Bound& other) const
    {
        return numerator * other.denominator - other.numerator * denominator;
    }
};

// The stretch of the line from start to start + along, along one axis, that lies in [min, min + BlockSize).
class Stretch {
public:
    bool Within(int start, int along, int min)
    {
        const int max = min + BlockSize;
        if (along == 0)
            return start >= min && start < max;
        if (along > 0) {
            Raise({min - start, along});
            Lower({max - start, along, true});
        } else {
            Raise({start - max, -along, true});
            Lower({start - min, -along});
        }
        return true;
    }
    bool IsEmpty() const
    {
        const std::int64_t length = High.Minus(Low);
        return length < 0 || (length == 0 && (Low.open || High.open));
    }

private:
    void Raise(const Bound& low)
    {
        const std::int64_t step = low.Minus(Low);
        if (step > 0 || (step == 0 && low.open))
            Low = low;
    }
    void Lower(const Bound& high)
    {
        const std::int64_t step = high.Minus(High);
        if (step < 0 || (step == 0 && high.open))
            High = high;
    }

    Bound Low{0, 1};
    Bound High{1, 1};
};

// The game puts a point in the block whose half-open square holds it exactly. The closed test misses a line that only
// passes between x + 127 and x + 128, or y + 127 and y + 128.
bool CrossesHalfOpenBlock(MapPoint start, MapPoint end, MapPoint corner)
{
    Stretch stretch;
    return stretch.Within(start.x, end.x - start.x, corner.x) && stretch.Within(start.y, end.y - start.y, corner.y) &&
           !stretch.IsEmpty();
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
    // Whether the game finds walls at every point of the box.
    bool Holds(const MapBox& box) const
    {
        return box.maxX - Columns.origin <= GameBlockmapExtent && box.maxY - Rows.origin <= GameBlockmapExtent;
    }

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
            if (LineDefIntersectsBox(start, end, {x, y, x + BlockSize - 1, y + BlockSize - 1}) ||
                CrossesHalfOpenBlock(start, end, {x, y}))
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

BlockmapReach WriteBlockmapLump(OutputFile& file)
{
    const MapBox bounds = BoundsOfLevel();
    Blockmap blockmap(bounds);
    for (int lineDef = 0; lineDef < LineDefCount(); ++lineDef) {
        TimeSlice();
        SetBlockmapProgress(lineDef, LineDefCount());
        blockmap.Add(lineDef);
    }
    ByteWriter lump;
    const BlockmapReach reach{.lists = blockmap.Write(lump), .vertices = blockmap.Holds(bounds)};
    WriteHugeBytes(file, lump.Data());
    SetBlockmapProgress(LineDefCount(), LineDefCount());
    return reach;
}

} // namespace varlow
