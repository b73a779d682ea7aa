// VerifyClosedSectors.
#include "edit/checks.h"
#include "edit/facing.h"
#include "edit/sides.h"
#include "edit/verification.h"

#include <map>
#include <vector>

namespace varlow {

namespace {

constexpr int FacingStride = 8;

// Tells whether a side of the Sector starts, and whether one ends, at a Vertex; a closed outline
// needs both at every corner.
struct Corner {
    bool sideStarts = false;
    bool sideEnds = false;
};
// By Vertex number.
using Corners = std::map<int, Corner>;

std::vector<Corners> CornersOfSectors()
{
    std::vector<Corners> corners(SectorCount());
    for (const LineDefSide side : AllSides()) {
        if (const int sector = SectorOn(side); sector != NoObject) {
            // The lookup creates a new corner with both flags false. As one is then set at once,
            // CheckCorners finds at most one of them unset.
            corners[sector][side.From()].sideStarts = true;
            corners[sector][side.To()].sideEnds = true;
        }
    }
    return corners;
}

// With sides from 1 to 2 and from 2 to 3 but none from 3 to 1, Vertex 1 lacks an ending side and
// Vertex 3 a starting one.
void CheckCorners(Verification& check, int sector, const Corners& corners)
{
    for (const auto& [vertex, corner] : corners) {
        if (!corner.sideEnds)
            check.Report(ObjectKind::Vertices, vertex,
                         Format("Sector #%d is not closed! There is no SideDef ending at Vertex #%d", sector, vertex));
        if (!corner.sideStarts)
            check.Report(
                ObjectKind::Vertices, vertex,
                Format("Sector #%d is not closed ! There is no SideDef starting at Vertex #%d", sector, vertex));
    }
}

void CheckFacing(Verification& check, LineDefSide side, const FacingIndex& facing)
{
    const int sideDef = side.SideDefNumber();
    if (sideDef == NoObject)
        return;
    const int sector = SectorOn(side);
    // In a closed Sector, a side is expected to face another side of that same Sector. Nothing
    // opposite, or a side of a different Sector, is reported; an equal number passes.
    const int seen = SectorOn(facing.SideFacing(side));
    const std::string_view which = side.side == Side::First ? "first" : "second";
    if (seen == NoObject)
        check.Report(ObjectKind::LineDefs, side.lineDef,
                     Format("Sector #%d is not closed ! Check LineDef #%d (%s SideDef: #%d)", sector, side.lineDef,
                            which, sideDef));
    else if (seen != sector)
        check.Report(ObjectKind::LineDefs, side.lineDef,
                     Format("Sectors #%d and #%d are not closed ! Check LineDef #%d (%s SideDef: #%d) and the one "
                            "facing it.",
                            sector, seen, side.lineDef, which, sideDef));
}

} // namespace

bool VerifyClosedSectors()
{
    Verification check("\nVerifying Sectors...\n");

    // Gathered in one pass over the sides, so that the check of a Sector needs only its own map.
    const std::vector<Corners> corners = CornersOfSectors();
    check.ForEach("Checking closed Sectors...", SectorCount(),
                  [&](int sector) { CheckCorners(check, sector, corners[sector]); });

    // Built once and shared by all the CheckFacing calls below.
    const FacingIndex facing;
    const auto checkSides = [&](int lineDef) {
        for (const Side side : BothSides)
            CheckFacing(check, {lineDef, side}, facing);
    };
    check.ForEach("Checking facing SideDefs...", LineDefCount(), checkSides, FacingStride);
    return check.NeedsRedraw();
}

} // namespace varlow
