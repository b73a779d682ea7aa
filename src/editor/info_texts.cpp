/*
 * Turns the number of an object into the lines of text that describe it, with one function per
 * kind of object. Each looks up the record in the level's tables and formats its fields under a
 * centred header, or gives a gray hint when the number is NoObject. Any other number is used as an
 * index unchecked, so the caller must pass one that exists. A tag is shown with the first object
 * at its other end, for which the tables are searched on each call.
 */
#include "editor/info_texts.h"

#include "core/game_tables.h"
#include "core/text.h"
#include "edit/geometry.h"

#include <algorithm>

namespace varlow {
namespace {

InfoLine Header(std::string text)
{
    return {std::move(text), Colour::Black, TextAlign::Centre};
}

InfoLine Hint(std::string text)
{
    return {std::move(text), Colour::DarkGray, TextAlign::Centre};
}

// Three blank lines put the hint on the fourth line, which is the middle of the seven that a
// LineDef or SideDef fills.
InfoLines HintInTheMiddle(std::string text)
{
    return {{}, {}, {}, Hint(std::move(text))};
}

// Searches from the front, so the lowest number wins when several records share the tag. The
// position in the table is the object's number.
template <class Record>
int FirstWithTag(const Block<Record>& table, int tag)
{
    const Record* found = std::ranges::find(table, tag, &Record::tag);
    return found == table.end() ? NoObject : static_cast<int>(found - table.begin());
}

std::string SectorTagLine(int tag)
{
    // Zero means no tag. A search for it would find the first untagged Sector and present it as a
    // target. With tag 5 on Sectors 12 and 30, the line reads "Sector tag: 5 (#12)".
    const int sector = tag > 0 ? FirstWithTag(LevelSectors, tag) : NoObject;
    return sector != NoObject ? Format("Sector tag: %d (#%d)", tag, sector) : Format("Sector tag: %d (none)", tag);
}

std::string LineDefTagLine(int tag)
{
    // A LineDef that carries the tag goes before the special numbers: 666 on LineDef 40 gives
    // "(#40)", and "(lower@end)" appears when no LineDef has it.
    if (const int lineDef = tag != 0 ? FirstWithTag(LevelLineDefs, tag) : NoObject; lineDef != NoObject)
        return Format("LineDef tag:     %d (#%d)", tag, lineDef);
    switch (tag) {
    case 99:
    case 999:
        return Format("LineDef tag:     %d (stairs?)", tag);
    case 666:
        return Format("LineDef tag:     %d (lower@end)", tag);
    default:
        return Format("LineDef tag:     %d (none)", tag);
    }
}

// Red warns of a hole in the wall.
Colour TextureColour(const Name8& texture, bool isSeen)
{
    return isSeen && texture.Is(NoTexture) ? Colour::Red : Colour::LightBlue;
}

} // namespace

InfoLines DescribeThing(int number)
{
    if (number == NoObject)
        return {{}, Hint("Use the cursor to"), Hint("select a Thing")};
    const Thing& thing = LevelThings[number];
    return {
        Header(Format("Selected Thing (#%d)", number)),
        {Format("Coordinates: (%d, %d)", thing.x, thing.y)},
        {Format("Type:         %s", ThingTypeDescription(thing.type))},
        {Format("Angle:        %s", ThingAngleName(thing.angle))},
        {Format("Appears when: %s", ThingFlagsSummary(thing.flags))},
    };
}

InfoLines DescribeVertex(int number)
{
    if (number == NoObject)
        return {Hint("(No Vertex selected)")};
    const Vertex& vertex = LevelVertices[number];
    return {Header(Format("Selected Vertex (#%d)", number)), {Format("Coordinates: (%d, %d)", vertex.x, vertex.y)}};
}

InfoLines DescribeLineDef(int number)
{
    if (number == NoObject)
        return HintInTheMiddle("(No LineDef selected)");
    const LineDef& lineDef = LevelLineDefs[number];
    return {
        Header(Format("Selected LineDef (#%d)", number)),
        {Format("Flags: %3d %s", lineDef.flags, LineDefFlagsSummary(lineDef.flags))},
        {Format("Type:  %3d %s", lineDef.type, LineDefTypeShortName(lineDef.type))},
        {Format("Length: %d", LengthOf(lineDef))},
        {SectorTagLine(lineDef.tag)},
        {Format("Vertexes: (#%d, #%d)", lineDef.start, lineDef.end)},
        {Format("SideDefs: (#%d, #%d)", lineDef.firstSideDef, lineDef.secondSideDef)},
    };
}

InfoLines DescribeSideDef(int lineDef, Side side)
{
    // NoObject must be caught before the LineDef is looked up, as it is no index. A LineDef
    // without a SideDef on this side ends in the same hint.
    const int number = lineDef == NoObject ? NoObject : LevelLineDefs[lineDef].SideDefOn(side);
    if (number == NoObject)
        return HintInTheMiddle(side == Side::First ? "(No first SideDef)" : "(No second SideDef)");

    const SideDef& sideDef = LevelSideDefs[number];
    const int beyond = SectorOn(LevelLineDefs[lineDef], Opposite(side));
    bool upperIsSeen = false;
    bool lowerIsSeen = false;
    // The upper texture shows where this side's ceiling is higher than the one beyond, the lower
    // where this side's floor is lower. Ceilings at 128 here and 96 beyond leave 32 units of upper
    // wall in sight, so a missing upper texture turns red. Equal heights show nothing, and without
    // a Sector on both sides neither part is marked.
    if (sideDef.sector != NoObject && beyond != NoObject) {
        upperIsSeen = LevelSectors[sideDef.sector].ceilingHeight > LevelSectors[beyond].ceilingHeight;
        lowerIsSeen = LevelSectors[sideDef.sector].floorHeight < LevelSectors[beyond].floorHeight;
    }
    return {
        Header(side == Side::First ? Format("First SideDef (#%d)", number) : Format("Second SideDef (#%d)", number)),
        {Format("Normal texture: %s", sideDef.normalTexture.Text())},
        {Format("Upper texture:  %s", sideDef.upperTexture.Text()), TextureColour(sideDef.upperTexture, upperIsSeen)},
        {Format("Lower texture:  %s", sideDef.lowerTexture.Text()), TextureColour(sideDef.lowerTexture, lowerIsSeen)},
        {Format("Tex. X offset:  %d", sideDef.xOffset)},
        {Format("Tex. Y offset:  %d", sideDef.yOffset)},
        {Format("Sector:         #%d", sideDef.sector)},
    };
}

InfoLines DescribeSector(int number)
{
    if (number == NoObject)
        return HintInTheMiddle("(No Sector selected)");
    const Sector& sector = LevelSectors[number];
    return {
        Header(Format("Selected Sector (#%d)", number)),
        {Format("Floor height:    %d", sector.floorHeight)},
        {Format("Ceiling height:  %d", sector.ceilingHeight)},
        {Format("Floor texture:   %s", sector.floorTexture.Text())},
        {Format("Ceiling texture: %s", sector.ceilingTexture.Text())},
        {Format("Light level:     %d", sector.light)},
        {Format("Type: %3d        %s", sector.special, SectorTypeShortName(sector.special))},
        {LineDefTagLine(sector.tag)},
    };
}

} // namespace varlow
