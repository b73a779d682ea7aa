/*
 * Turns selected Vertices into LineDefs and selected LineDefs into a Sector. AddLineDefsAlong
 * first looks up the LineDefs that already join a pair, so that it needs room only for the rest.
 * AddSectorOn first makes sure that each LineDef has a free side, then works inside a transaction,
 * because room for SideDefs is tested one LineDef at a time and can run out half-way.
 */
#include "edit/construction.h"

#include "edit/level_limits.h"
#include "edit/object_store.h"
#include "edit/prompts.h"
#include "edit/related_objects.h"
#include "edit/sides.h"
#include "edit/transaction.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace varlow {

namespace {

struct Link {
    int start;
    int end;
    int lineDef = NoObject;
};

std::vector<Link> LinksAlong(const Selection& vertices, bool closeRing)
{
    std::vector<Link> links;
    // The head is the Vertex selected last, so each link runs from the older to the newer one: 5,
    // 6, 7 picked in that order give 6 to 7 and 5 to 6, and the ring closes with 7 to 5.
    for (int position = 1; position < vertices.Size(); ++position)
        links.push_back({vertices[position], vertices[position - 1]});
    // With two Vertices the closing link would only double the one between them.
    if (closeRing && vertices.Size() >= 3)
        links.push_back({vertices.Head(), vertices[vertices.Size() - 1]});
    return links;
}

void FindExistingLineDefs(std::vector<Link>& links)
{
    std::unordered_map<int, int> lowest;
    // emplace keeps the first entry for a key, so of several LineDefs on the same two Vertices the
    // lowest number serves.
    for (int number = 0; number < LineDefCount(); ++number)
        lowest.emplace(VertexPairKey(LevelLineDefs[number].start, LevelLineDefs[number].end), number);
    for (Link& link : links)
        if (const auto found = lowest.find(VertexPairKey(link.start, link.end)); found != lowest.end())
            link.lineDef = found->second;
}

bool HasFreeSide(int number)
{
    if (LevelLineDefs[number].firstSideDef == NoObject || LevelLineDefs[number].secondSideDef == NoObject)
        return true;
    Refuse("Error: Cannot add the new Sector:\nLineDef #%d already has two SideDefs.", number);
    return false;
}

// False when the level has no room.
bool AddSideFacing(int sector, int number, SideDefSharing& sharing)
{
    if (!HasRoomFor(ObjectKind::SideDefs, 1))
        return false;
    LineDef& lineDef = LevelLineDefs[number];
    if (lineDef.firstSideDef == NoObject) {
        lineDef.firstSideDef = AddSideDef();
        return true;
    }

    lineDef.secondSideDef = AddSideDef();
    LevelSideDefs[lineDef.secondSideDef].normalTexture = Name8(NoTexture);
    lineDef.flags = (lineDef.flags & ~LineDefFlag::Impassable) | LineDefFlag::TwoSided;
    SideDef* front = sharing.Own({number, Side::First});
    if (!front)
        return false;
    front->normalTexture = Name8(NoTexture);
    // With several neighbours the last one in the selection decides, as each copy replaces the
    // whole Sector.
    if (front->sector != NoObject)
        LevelSectors[sector] = LevelSectors[front->sector];
    return true;
}

} // namespace

std::optional<Selection> AddLineDefsAlong(const Selection& vertices, bool closeRing)
{
    std::vector<Link> links = LinksAlong(vertices, closeRing);
    FindExistingLineDefs(links);
    if (!HasRoomFor(ObjectKind::LineDefs, static_cast<int>(std::ranges::count(links, NoObject, &Link::lineDef))))
        return std::nullopt;

    for (Link& link : links)
        if (link.lineDef == NoObject)
            link.lineDef = AddLineDef(link.start, link.end);
    Selection lineDefs;
    // Taken from the back because AddToSelection puts each at the head, which leaves them in the
    // order of the links.
    for (; !links.empty(); links.pop_back())
        AddToSelection(lineDefs, links.back().lineDef);
    return lineDefs;
}

std::optional<int> AddSectorOn(const Selection& lineDefs)
{
    if (!std::ranges::all_of(lineDefs, HasFreeSide) || !HasRoomFor(ObjectKind::Sectors, 1))
        return std::nullopt;

    LevelTransaction transaction;
    SideDefSharing sharing;
    const int sector = AddSector();
    for (const int lineDef : lineDefs)
        if (!AddSideFacing(sector, lineDef, sharing))
            return std::nullopt;
    transaction.Commit();
    return sector;
}

} // namespace varlow
