// VerifyMissingTextures and VerifyTextureNames.
#include "core/options.h"
#include "core/texture_lists.h"
#include "edit/checks.h"
#include "edit/verification.h"

#include <string>
#include <unordered_set>

namespace varlow {

namespace {

// A difference of exactly 1023 passes: with the floor at -24, a ceiling at 999 is accepted and one
// at 1000 is reported.
constexpr int MaxSectorHeight = 1023;
constexpr std::string_view SkyFlat = "F_SKY1";

// The tests form one chain, so a Sector gets at most one report per run: one that lacks both flats
// is reported for its ceiling alone. Equal heights pass, as a closed door has them.
void CheckSector(Verification& check, int number)
{
    const Sector& sector = LevelSectors[number];
    const auto report = [&](FormatFor<int> problem) {
        check.ReportFatal(ObjectKind::Sectors, number, Format(problem, number));
    };
    if (sector.ceilingTexture.Is(NoTexture))
        report("Error: Sector #%d has no ceiling texture.\nYou probaly used a brain-damaged editor to do that...");
    else if (sector.floorTexture.Is(NoTexture))
        report("Error: Sector #%d has no floor texture.\nYou probaly used a brain-damaged editor to do that...");
    else if (sector.ceilingHeight < sector.floorHeight)
        report("Error: Sector #%d has its ceiling lower than its floor.\nThe textures will never be displayed if you "
               "cannot go there");
    else if (sector.ceilingHeight - sector.floorHeight > MaxSectorHeight)
        report("Error: Sector #%d has its ceiling too high.\nThe maximum difference allowed is 1023 (ceiling height - "
               "floor height)");
}

// Between two skies the game draws sky.
bool ShowsUpperTexture(const Sector& own, const Sector& beyond)
{
    // The strip between the two ceilings shows only from the side with the higher one: with
    // ceilings at 128 and 96 the side at 128 needs the texture, and equal heights need none. A sky
    // on one side alone does not lift the need.
    return own.ceilingHeight > beyond.ceilingHeight &&
           !(own.ceilingTexture.Is(SkyFlat) && beyond.ceilingTexture.Is(SkyFlat));
}

// A one-sided LineDef is asked about its normal texture only, a two-sided one about upper and
// lower textures only. The tests for the two sides exclude each other, so a two-sided LineDef
// raises at most one question on an upper and one on a lower texture.
void CheckWall(Verification& check, int number)
{
    const LineDef& lineDef = LevelLineDefs[number];
    // The member pointer lets one routine serve all three textures. Call it only for a side on
    // which SectorOn has found a Sector, as the SideDef number then serves as an index.
    const auto require = [&](Side side, Name8 SideDef::*field, const std::string& standIn,
                             FormatFor<int, int, std::string> problem) {
        const int sideDef = lineDef.SideDefOn(side);
        // A reference, so the repair goes into the level itself, and a SideDef that several
        // LineDefs use is mended for all of them at once.
        Name8& texture = LevelSideDefs[sideDef].*field;
        // The texture is tested first, so a question comes up only for a gap, and the texture is
        // written only when Report returns true.
        if (texture.Is(NoTexture) &&
            check.Report(ObjectKind::LineDefs, number, Format(problem, number, sideDef, standIn))) {
            texture = Name8(standIn);
            check.NoteRepair();
        }
    };

    if (SectorOn(lineDef, Side::First) == NoObject)
        return;
    if (SectorOn(lineDef, Side::Second) == NoObject)
        return require(Side::First, &SideDef::normalTexture, OptDefaultWallTexture,
                       "Error in one-sided Linedef #%d: SideDef #%d has no normal texture.\n"
                       "Do you want to set the texture to \"%s\" and continue ?");

    const Sector& front = LevelSectors[SectorOn(lineDef, Side::First)];
    const Sector& back = LevelSectors[SectorOn(lineDef, Side::Second)];
    if (ShowsUpperTexture(front, back))
        require(Side::First, &SideDef::upperTexture, OptDefaultUpperTexture,
                "Error in first SideDef of Linedef #%d: SideDef #%d has no upper texture.\n"
                "Do you want to set the texture to \"%s\" and continue ?");
    // Floors have no exception for sky: with floors at 0 in front and 24 behind, the step of 24
    // shows from the front and needs a lower texture there.
    if (front.floorHeight < back.floorHeight)
        require(Side::First, &SideDef::lowerTexture, OptDefaultLowerTexture,
                "Error in first SideDef of Linedef #%d: SideDef #%d has no lower texture.\n"
                "Do you want to set the texture to \"%s\" and continue ?");
    if (ShowsUpperTexture(back, front))
        require(Side::Second, &SideDef::upperTexture, OptDefaultUpperTexture,
                "Error in second SideDef of Linedef #%d: SideDef #%d has no upper texture.\n"
                "Do you want to set the texture to \"%s\" and continue ?");
    if (back.floorHeight < front.floorHeight)
        require(Side::Second, &SideDef::lowerTexture, OptDefaultLowerTexture,
                "Error in second SideDef of Linedef #%d: SideDef #%d has no lower texture.\n"
                "Do you want to set the texture to \"%s\" and continue?");
}

// Reports the names that objects of one kind use and that a list lacks.
class NameCheck {
public:
    // The names are copied in capitals into a set once, so a later lookup needs no pass through
    // the list, and changes to the list after this point go unnoticed.
    NameCheck(Verification& check, ObjectKind kind, const std::vector<TextureInfo>& list) : Check(check), Kind(kind)
    {
        for (const TextureInfo& texture : list)
            Known.insert(ToUpper(texture.name.Text()));
    }

    void Require(int number, const Name8& name, FormatFor<int, std::string_view> problem) const
    {
        if (!IsTextureNameInList(name))
            Check.Report(Kind, number, Format(problem, number, name.Text()));
    }

private:
    // Both names are compared in capitals, so case does not matter. NoTexture gets no special
    // treatment: it passes only if the list holds it.
    bool IsTextureNameInList(const Name8& name) const { return Known.contains(ToUpper(name.Text())); }

    Verification& Check;
    ObjectKind Kind;
    std::unordered_set<std::string> Known;
};

} // namespace

bool VerifyMissingTextures()
{
    Verification check("\nVerifying textures...\n", Verification::Cancel::NotHeard);
    check.ForEach("Checking texture and height of Sectors...", SectorCount(),
                  [&](int sector) { CheckSector(check, sector); });
    check.ForEach("Checking textures of LineDefs & SideDefs...", LineDefCount(),
                  [&](int lineDef) { CheckWall(check, lineDef); });
    return check.NeedsRedraw();
}

bool VerifyTextureNames()
{
    Verification check("\nVerifying texture names...\n");

    const NameCheck flats(check, ObjectKind::Sectors, FlatList);
    check.ForEach("Looking for invalid Sector texture names...", SectorCount(), [&](int number) {
        flats.Require(number, LevelSectors[number].ceilingTexture,
                      "Invalid ceiling texture in Sector #%d.\nThe name \"%s\" is not a floor/ceiling texture");
        flats.Require(number, LevelSectors[number].floorTexture,
                      "Invalid floor texture in Sector #%d.\nThe name \"%s\" is not a floor/ceilingtexture");
    });

    const NameCheck walls(check, ObjectKind::SideDefs, WallTextureList);
    // Goes through SideDefs and not LineDefs, so a SideDef that several LineDefs share is looked
    // at once, and one that no LineDef uses is checked too.
    check.ForEach("Looking for invalid SideDef texture names...", SideDefCount(), [&](int number) {
        walls.Require(number, LevelSideDefs[number].upperTexture,
                      "Invalid upper texture in SideDef #%d.\nThe name \"%s\" is not a wall texture");
        walls.Require(number, LevelSideDefs[number].lowerTexture,
                      "Invalid lower texture in SideDef #%d.\nThe name \"%s\" is not a wall texture");
        walls.Require(number, LevelSideDefs[number].normalTexture,
                      "Invalid normal texture in SideDef #%d.\nThe name \"%s\" is not a wall texture");
    });
    return check.NeedsRedraw();
}

} // namespace varlow
