/*
 * Computes texture offsets for selected SideDefs and evenly spaced heights for selected Sectors,
 * and writes them straight into the level. Both texture functions first map each SideDef to a
 * LineDef side that uses it, since the SideDef alone tells neither what lies beyond it nor how
 * long its wall is. For X offsets these sides form a chain in selection order, along which
 * AlignChain carries the offset from wall to wall.
 */
#include "edit/alignment.h"

#include "core/texture_lists.h"
#include "edit/geometry.h"
#include "edit/prompts.h"
#include "edit/sides.h"
#include "platform/input_dialog.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace varlow {

namespace {

constexpr int TextureHeight = 128;
constexpr int OffsetTextLimit = 6;

// For each SideDef the first side that uses it, if need be only among the first or the second sides.
std::vector<LineDefSide> FirstUses(std::optional<Side> only = std::nullopt)
{
    // A SideDef without a matching use keeps a lineDef of NoObject, by which AlignTextureXOffsets
    // knows to skip it.
    std::vector<LineDefSide> uses(SideDefCount());
    for (const LineDefSide side : AllSides())
        if (LineDefSide& use = uses[side.SideDefNumber()]; use.lineDef == NoObject && (!only || only == side.side))
            use = side;
    return uses;
}

// The height that the SideDef's texture hangs from: its own ceiling, or that of an opening in it.
int FindSideDefHeight(int sideDef, LineDefSide use)
{
    const int sector = LevelSideDefs[sideDef].sector;
    if (sector == NoObject)
        return 0;
    const Sector& own = LevelSectors[sector];
    if (const int beyond = SectorOn({use.lineDef, Opposite(use.side)}); beyond != NoObject) {
        const int ceiling = LevelSectors[beyond].ceilingHeight;
        // With an own Sector from 0 to 128, a ceiling of 96 beyond gives 96, while one at 128 or
        // above, or at 0 or below, leaves the answer at 128.
        if (ceiling > own.floorHeight && ceiling < own.ceilingHeight)
            return ceiling;
    }
    return own.ceilingHeight;
}

void RefuseTexture(int sideDef)
{
    Refuse("No texture for SideDef #%d.", sideDef);
}

std::optional<int> AskInitialOffset(int width)
{
    TInputDialog dialog(MainWindow(), {.caption = "Offset alignment",
                                       .prompt = Format("Enter initial offset between 0 and %d:", width),
                                       .text = Format("%d", AlignXInitialOffset),
                                       .textLimit = OffsetTextLimit,
                                       .validator = TRangeValidator{0, width}});
    if (!dialog.Execute())
        return std::nullopt;
    return AlignXInitialOffset = dialog.Field().Number();
}

// Needs a chain that is not empty and a width of at least 1. Each wall starts where the texture of
// the previous one ended: with width 64 and a first offset of 0, a LineDef 100 long passes on 36,
// and one 50 long after it passes on (36 + 50) % 64 = 22.
void AlignChain(const std::vector<LineDefSide>& chain, bool checkTexture, int offset, int width)
{
    const Name8 texture = LevelSideDefs[chain.front().SideDefNumber()].normalTexture;
    int joint = LevelLineDefs[chain.front().lineDef].start;
    for (const LineDefSide side : chain) {
        const LineDef& lineDef = LevelLineDefs[side.lineDef];
        SideDef& sideDef = LevelSideDefs[side.SideDefNumber()];
        // Both tests come before the write, so the SideDef that stops the run keeps its offset.
        if (checkTexture && !sideDef.normalTexture.Is(texture.Text()))
            return RefuseTexture(side.SideDefNumber());
        if (lineDef.start != joint)
            return Refuse("LineDef #%d is not contiguous with the previous LineDef, please reselect.", side.lineDef);
        sideDef.xOffset = offset;
        LevelChanged = true;
        offset = (offset + LengthOf(lineDef)) % width;
        joint = lineDef.end;
    }
}

void SpreadHeights(const Selection& sectors, std::int16_t Sector::*height)
{
    const int steps = sectors.Size() - 1;
    // The ends keep their heights, and fewer than three Sectors give the loop nothing to do.
    // Multiplying before dividing keeps rounding errors from adding up: from 0 to 10 in 4 steps
    // gives 2, 5 and 7, not 2, 4 and 6.
    for (int step = 1; step < steps; ++step) {
        const int first = LevelSectors[sectors.Head()].*height;
        const int last = LevelSectors[sectors[steps]].*height;
        LevelSectors[sectors[step]].*height = first + (last - first) * step / steps;
    }
    LevelChanged = true;
}

} // namespace

int AlignXInitialOffset = 0;

void AlignTextureYOffsets(const Selection& sideDefs)
{
    if (sideDefs.Empty())
        return;
    const std::vector<LineDefSide> uses = FirstUses();
    const int reference = FindSideDefHeight(sideDefs.Head(), uses[sideDefs.Head()]);
    // The remainder keeps its sign: a reference of 64 against a height of 264 gives -200 % 128 =
    // -72.
    for (const int sideDef : sideDefs)
        LevelSideDefs[sideDef].yOffset = (reference - FindSideDefHeight(sideDef, uses[sideDef])) % TextureHeight;
    LevelChanged = true;
}

void AlignTextureXOffsets(const Selection& sideDefs, const XAlignment& how)
{
    const std::vector<LineDefSide> uses = FirstUses(how.side);
    std::vector<LineDefSide> chain;
    for (const int sideDef : sideDefs)
        if (uses[sideDef].lineDef != NoObject)
            chain.push_back(uses[sideDef]);
    if (chain.empty())
        return how.side == Side::First ? ShowNotification("No first SideDef found!")
                                       : ShowNotification("No second SideDef found!");

    const int first = chain.front().SideDefNumber();
    const std::string_view name = LevelSideDefs[first].normalTexture.Text();
    if (name.starts_with(NoTexture))
        return RefuseTexture(first);
    const std::optional<TextureInfo> texture = WallTextureDimensions(name);
    if (!texture)
        return;

    // A damaged WAD can hold a texture without a width.
    const int width = std::max(texture->width, 1);
    // Tests whether there is an offset, not whether it differs from 0: cancelling the box gives
    // none, while not asking gives 0, which still runs.
    if (const std::optional<int> offset = how.askOffset ? AskInitialOffset(width) : 0)
        AlignChain(chain, how.checkTexture, *offset, width);
}

void SpreadFloorHeights(const Selection& sectors)
{
    SpreadHeights(sectors, &Sector::floorHeight);
}

void SpreadCeilingHeights(const Selection& sectors)
{
    SpreadHeights(sectors, &Sector::ceilingHeight);
}

} // namespace varlow
