/*
 * Sorts the LineDefs around a Sector into two-sided openings and one-sided walls, then rewrites
 * them for a door or a lift. Both builders test the border before they change anything, and turn
 * the openings outwards before they set types, flags and textures, since those steps take the
 * first SideDef for the outer one. A door ends closed, with its ceiling on its floor; a lift ends
 * raised, no lower than its highest neighbour.
 */
#include "edit/door_and_lift.h"

#include "edit/object_store.h"
#include "edit/prompts.h"
#include "edit/sides.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace varlow {

namespace {

constexpr int OpenDoorType = 1;
constexpr int SwitchLiftType = 62;
constexpr int WalkLiftType = 88;
constexpr int PlayerHeight = 56;

constexpr std::string_view DoorFaceTexture = "BIGDOOR2";
constexpr std::string_view DoorTrackTexture = "DOORTRAK";
constexpr std::string_view LiftSideTexture = "SHAWN2";

struct Border {
    Selection openings;   // the two-sided LineDefs
    Selection facingIn;   // those of them whose first side faces the Sector
    int openingSides = 0; // an opening with the Sector on both sides counts twice
    Selection walls;      // the one-sided LineDefs
    Selection neighbours; // the Sectors beyond the openings
};

Border FindBorder(int sector)
{
    Border border;
    for (const auto [lineDef, side] : SidesFacing(sector)) {
        const LineDefSide beyond{lineDef, Opposite(side)};
        if (beyond.SideDefNumber() == NoObject) {
            // MakeWalls reaches a wall through its first SideDef, so one that has only a second
            // side is left out.
            if (side == Side::First)
                AddToSelection(border.walls, lineDef);
            continue;
        }
        AddToSelection(border.openings, lineDef);
        ++border.openingSides;
        if (side == Side::First)
            AddToSelection(border.facingIn, lineDef);
        if (const int neighbour = SectorOn(beyond); neighbour != NoObject && neighbour != sector)
            AddToSelection(border.neighbours, neighbour);
    }
    return border;
}

// The game lets a player use a LineDef only from its first side.
void TurnOpeningsOutwards(const Border& border)
{
    if (!border.facingIn.Empty())
        ReverseLineDefs(border.facingIn, true);
}

void FillIfMissing(Name8& texture, std::string_view name)
{
    if (texture.Is(NoTexture))
        texture = Name8(name);
}

// `face` is the texture of the outer side that the moving part shows. What used to fill the opening goes there.
void MakeOpening(LineDef& lineDef, int type, Name8 SideDef::*face, std::string_view defaultFace)
{
    lineDef.type = type;
    lineDef.flags = LineDefFlag::TwoSided;
    SideDef& outer = LevelSideDefs[lineDef.firstSideDef];
    // The order matters: the old normal texture is copied to the face before it is cleared below,
    // and the default serves only if both were blank. A face that is already set stays.
    FillIfMissing(outer.*face, outer.normalTexture.Text());
    FillIfMissing(outer.*face, defaultFace);
    outer.normalTexture = LevelSideDefs[lineDef.secondSideDef].normalTexture = Name8(NoTexture);
}

void MakeWalls(const Border& border, int flags, std::string_view defaultTexture)
{
    for (const int number : border.walls) {
        LevelLineDefs[number].flags = flags;
        SideDef& sideDef = LevelSideDefs[LevelLineDefs[number].firstSideDef];
        FillIfMissing(sideDef.normalTexture, defaultTexture);
        sideDef.upperTexture = sideDef.lowerTexture = Name8(NoTexture);
    }
}

void FitOpeningToNeighbour(int number, const Sector& lift, const Sector& neighbour, int lowestFloor)
{
    SideDef& inner = LevelSideDefs[LevelLineDefs[number].secondSideDef];
    // The lift sinks as far as `lowestFloor`, so a rider then sees the wall below each higher
    // neighbour. With neighbours at 0 and 64 only the opening to the one at 64 needs this texture.
    if (neighbour.floorHeight > lowestFloor)
        FillIfMissing(inner.lowerTexture, LiftSideTexture);
    else
        inner.lowerTexture = Name8(NoTexture);
    if (neighbour.ceilingHeight < lift.ceilingHeight)
        FillIfMissing(inner.upperTexture, OptDefaultUpperTexture);

    // At the top there is no side to press: the lift goes down when the player steps on it.
    if (neighbour.floorHeight >= lift.floorHeight) {
        // Replaces the switch type that MakeOpening has set. The LineDef is then turned again, so
        // its first side faces the lift; `inner` has to be looked up before that.
        LevelLineDefs[number].type = WalkLiftType;
        ReverseLineDefs({number}, true);
    }
}

} // namespace

void BuildDoor(int sector)
{
    const Border border = FindBorder(sector);
    if (border.openingSides < 2)
        return Refuse("The door must be connected to two other Sectors.");
    if (border.openingSides > 2 && !Confirm("The door will have more than two sides.\nDo you still want to create it?"))
        return;

    TurnOpeningsOutwards(border);
    for (const int number : border.openings)
        MakeOpening(LevelLineDefs[number], OpenDoorType, &SideDef::upperTexture, DoorFaceTexture);
    // With the lower end unpegged the track texture is drawn from the floor up, so it stands still
    // while the door's ceiling moves.
    MakeWalls(border, LineDefFlag::Impassable | LineDefFlag::LowerUnpegged, DoorTrackTexture);
    LevelSectors[sector].ceilingHeight = LevelSectors[sector].floorHeight;
    LevelChanged = true;
}

void BuildLift(int sector)
{
    const Border border = FindBorder(sector);
    // Also keeps an empty range from minmax below, which does not allow one.
    if (border.neighbours.Empty())
        return Refuse("The lift must be connected to at least one other Sector.");

    std::vector<int> floors;
    for (const int neighbour : border.neighbours)
        floors.push_back(LevelSectors[neighbour].floorHeight);
    const auto [lowest, highest] = std::ranges::minmax(floors);

    Sector& lift = LevelSectors[sector];
    lift.floorHeight = std::max<int>(lift.floorHeight, highest);
    // The ceiling is never lowered. With neighbours at 0 and 64 and a lift from 0 to 100, the
    // floor rises to 64 and the ceiling to 64 + 56 = 120; a ceiling at 200 would stay.
    lift.ceilingHeight = std::clamp<int>(highest + PlayerHeight, lift.ceilingHeight, INT16_MAX);
    lift.tag = FirstFreeTag();

    TurnOpeningsOutwards(border);
    for (const int number : border.openings) {
        LineDef& lineDef = LevelLineDefs[number];
        MakeOpening(lineDef, SwitchLiftType, &SideDef::lowerTexture, LiftSideTexture);
        lineDef.tag = lift.tag;
        if (const int neighbour = SectorOn(lineDef, Side::First); neighbour != NoObject)
            FitOpeningToNeighbour(number, lift, LevelSectors[neighbour], lowest);
    }
    MakeWalls(border, LineDefFlag::Impassable, OptDefaultWallTexture);
    LevelChanged = true;
}

} // namespace varlow
