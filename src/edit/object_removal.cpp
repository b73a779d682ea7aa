// The deleting half of the object store. However many objects go, each table is renumbered in one pass.
#include "edit/object_store.h"
#include "edit/related_objects.h"

#include <utility>

namespace varlow {

namespace {

// Closes the gaps, and returns the new number of each record.
template <class Record>
std::vector<int> Compact(Block<Record>& table, const Selection& removed)
{
    std::vector<int> newNumbers = NumbersAfterRemoval(table.Count(), removed);
    // Records move down in place. A new number is never above the old one, so nothing is
    // overwritten before it has moved. Without 1 and 3, five records get the numbers 0, NoObject,
    // 1, NoObject, 2.
    for (int number = 0; number < table.Count(); ++number)
        if (newNumbers[number] != NoObject)
            table[newNumbers[number]] = table[number];
    // The count comes out right only if the selection holds each number once and none from beyond
    // the table.
    table.Resize(table.Count() - removed.Size());
    return newNumbers;
}

// A reference to a removed record turns into NoObject, and one that was NoObject stays so.
void Renumber(std::int16_t& reference, const std::vector<int>& newNumbers)
{
    if (reference != NoObject)
        reference = newNumbers[reference];
}

void RemoveSideDefs(const Selection& sideDefs)
{
    const std::vector<int> newNumbers = Compact(LevelSideDefs, sideDefs);
    for (LineDef& lineDef : LevelLineDefs) {
        Renumber(lineDef.firstSideDef, newNumbers);
        Renumber(lineDef.secondSideDef, newNumbers);
    }
}

void RemoveLineDefs(const Selection& lineDefs)
{
    // Has to be collected before the LineDefs are compacted, since afterwards the numbers in the
    // selection mean other records.
    const Selection theirSideDefs = SideDefsOfLineDefs(lineDefs);
    Compact(LevelLineDefs, lineDefs);
    // Taken from the LineDefs that are left, so a SideDef shared with one of them survives.
    const Selection stillUsed = SideDefsOfLineDefs(SelectAll(ObjectKind::LineDefs));
    RemoveSideDefs(SelectWhere(SideDefCount(), [&](int sideDef) {
        return InSelection(theirSideDefs, sideDef) && !InSelection(stillUsed, sideDef);
    }));
}

void RemoveVertices(const Selection& vertices)
{
    // The LineDefs go first, while their ends still match the Vertex table. Those that remain then
    // have no end at a removed Vertex, and renumbering leaves them two valid ends.
    if (const Selection lineDefs = LineDefsAtVertices(vertices); !lineDefs.Empty())
        RemoveLineDefs(lineDefs);
    const std::vector<int> newNumbers = Compact(LevelVertices, vertices);
    for (LineDef& lineDef : LevelLineDefs) {
        Renumber(lineDef.start, newNumbers);
        Renumber(lineDef.end, newNumbers);
    }
}

void RemoveSectors(const Selection& sectors)
{
    // Picks the SideDefs by their old Sector numbers, so it must come before the Sectors are
    // compacted. The LineDefs stay, with NoObject on that side.
    RemoveSideDefs(
        SelectWhere(SideDefCount(), [&](int sideDef) { return InSelection(sectors, LevelSideDefs[sideDef].sector); }));
    const std::vector<int> newNumbers = Compact(LevelSectors, sectors);
    for (SideDef& sideDef : LevelSideDefs)
        Renumber(sideDef.sector, newNumbers);
}

} // namespace

void RemoveObjects(ObjectKind kind, Selection& selection)
{
    switch (kind) {
    case ObjectKind::Things:
        Compact(LevelThings, selection);
        break;
    case ObjectKind::LineDefs:
        RemoveLineDefs(selection);
        break;
    case ObjectKind::SideDefs:
        RemoveSideDefs(selection);
        break;
    case ObjectKind::Vertices:
        RemoveVertices(selection);
        break;
    case ObjectKind::Sectors:
        RemoveSectors(selection);
        break;
    }
    ClearSelection(selection);
    LevelChanged = true;
    if (kind != ObjectKind::Things)
        LevelGeometryChanged = true;
}

void RemoveObject(ObjectKind kind, int number)
{
    // Needs a variable of its own, as RemoveObjects empties the selection that it is given.
    Selection selection{number};
    RemoveObjects(kind, selection);
}

std::vector<int> NumbersAfterRemoval(int count, const Selection& removed)
{
    std::vector<int> newNumbers(count);
    for (int number = 0, next = 0; number < count; ++number)
        newNumbers[number] = InSelection(removed, number) ? NoObject : next++;
    return newNumbers;
}

void RenumberSelection(Selection& selection, const std::vector<int>& newNumbers)
{
    Selection renumbered;
    // Goes from the last position to the first, because each number added goes to the head. That
    // keeps the old order.
    for (int position = selection.Size() - 1; position >= 0; --position)
        if (const int number = newNumbers[selection[position]]; number != NoObject)
            AddToSelection(renumbered, number);
    selection = std::move(renumbered);
}

} // namespace varlow
