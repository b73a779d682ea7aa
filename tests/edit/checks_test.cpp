/*
 * Plants damage in two small rooms and checks the wording of the boxes, the place that the map is
 * centred on, the repairs and the result of the check. The answers steer the checks: No stops at a
 * finding or declines a repair, Yes goes on or repairs, and Esc in the progress window ends the
 * work a little later. The last test runs the checks over real levels, holds their findings about
 * open Sectors against a separate scan, and then expects a further run to change nothing.
 */
#include "core/level_lumps.h"
#include "core/options.h"
#include "core/texture_lists.h"
#include "edit/checks.h"
#include "edit/map_view.h"
#include "plain_scans.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Check = bool (*)();
// The result of a check tells whether the map needs drawing again: true after a repair or when the
// user stops at a finding, false when nothing was found, when the user went on past every finding,
// or when a repair was declined.
constexpr Check AllChecks[] = {VerifyClosedSectors, VerifyCrossReferences, VerifyMissingTextures, VerifyTextureNames};

// Ends the boxes that let the user choose between going on and stopping; the errors that end in
// the crash warning offer no such choice.
const std::string GoOn = "\n\nDo you want to continue the verification process ?";
const std::string Crash = "\n\nDOOM will crash if you play with this level !";

// Damage is planted in two sound rooms.
class Checks : public WindowTest {
protected:
    Checks()
    {
        // The dash is listed as a wall texture but not as a flat, so a wall may go without a
        // texture while a floor named "-" is an invalid name.
        WallTextureList = {{.name = Name8("-")}, {.name = Name8("WALL")}};
        FlatList = {{.name = Name8("CEIL")}, {.name = Name8("FLOOR")}};
        DrawRooms(2);
    }

    // Called while a finding's box is up, so the check learns of the key press after the box has
    // been answered.
    void CancelWork() { User.Find("Working...")->Press("Esc"); }
};

TEST_F(Checks, FindNothingInASoundOrAnEmptyLevel)
{
    SideDefOf(0).normalTexture = Name8("wall");
    // 1023 still passes, while the cases further down show 1024 reported as too high. Both
    // ceilings rise together, since a step between them would call for an upper texture.
    LevelSectors[0].ceilingHeight = LevelSectors[1].ceilingHeight = 1023;
    for (const Check check : AllChecks)
        EXPECT_FALSE(check());
    // With no objects left, the checks must get through empty lists without a finding.
    FreeLevelObjects();
    for (const Check check : AllChecks)
        EXPECT_FALSE(check());
    EXPECT_FALSE(LevelChanged);
}

TEST_F(Checks, CentreTheMapOnTheFindingAtWhichTheUserStops)
{
    const struct {
        Check check;
        // A plain function pointer, so the damage cannot capture anything and works on the level's
        // global lists.
        void (*damage)();
        // Looked for as a part of the box's text. The texture name made of "%s" has to appear in
        // it unchanged, which fails if the name is ever used as a format.
        std::string text;
        // A Vertex, the middle of a LineDef or the middle of a Sector, depending on what the
        // finding names. The second room reaches from 128 to 256 in x and from 0 to 128 in y, so
        // findings about its Sector centre on (192, 64).
        MapPoint centre;
    } cases[] = {
        {VerifyClosedSectors,
         [] { LevelLineDefs[5].firstSideDef = NoObject; },
         "Sector #1 is not closed! There is no SideDef ending at Vertex #4" + GoOn,
         {256, 0}},
        {VerifyClosedSectors,
         [] { LevelLineDefs[4].firstSideDef = NoObject; },
         "Sector #1 is not closed ! There is no SideDef starting at Vertex #3" + GoOn,
         {128, 128}},
        {VerifyClosedSectors,
         [] {
             // Stands outside both rooms, so its sides face no Sector at all. Its first wall runs
             // from (400, 400) to (432, 400), which puts the centre at (416, 400).
             DrawPillar({400, 400}, 32, 1);
         },
         "Sector #1 is not closed ! Check LineDef #7 (first SideDef: #8)" + GoOn,
         {416, 400}},
        {VerifyClosedSectors,
         [] {
             // Belongs to Sector 0 but stands in the second room, so its sides face Sector 1 and
             // the finding names both.
             DrawPillar({160, 48}, 16, 0);
         },
         "Sectors #0 and #1 are not closed ! Check LineDef #7 (first SideDef: #8) and the one facing it." + GoOn,
         {168, 48}},
        {VerifyCrossReferences,
         [] { LevelLineDefs[2].firstSideDef = NoObject; },
         "ERROR: LineDef #2 has no first SideDef!" + Crash,
         {128, 64}},
        {VerifyCrossReferences,
         [] { LevelLineDefs[2].secondSideDef = 2; },
         "ERROR: LineDef #2 uses the same SideDef twice (#2)" + Crash,
         {128, 64}},
        {VerifyCrossReferences,
         [] { LevelLineDefs[2].end = 3; },
         "ERROR: LineDef #2 uses the same Vertex twice (#3)" + Crash,
         {128, 128}},
        {VerifyMissingTextures,
         [] { LevelSectors[1].ceilingTexture = Name8("-"); },
         "#1 has no ceiling texture.",
         {192, 64}},
        {VerifyMissingTextures,
         [] { LevelSectors[1].floorTexture = Name8("-"); },
         "#1 has no floor texture.",
         {192, 64}},
        {VerifyMissingTextures, [] { LevelSectors[1].floorHeight = 129; }, "#1 has its ceiling lower than", {192, 64}},
        {VerifyMissingTextures,
         [] { LevelSectors[1].ceilingHeight = 1024; },
         "#1 has its ceiling too high.",
         {192, 64}},
        {VerifyMissingTextures,
         [] { LevelSectors[1].floorHeight = -32768; },
         "#1 has its ceiling too high.",
         {192, 64}},
        {VerifyMissingTextures,
         [] { SideDefOf(5).normalTexture = Name8("-"); },
         "Error in one-sided Linedef #5: SideDef #6 has no normal texture.\nDo you want to set the texture to "
         "\"GRAY4\" and continue ?" +
             GoOn,
         {256, 64}},
        {VerifyTextureNames,
         [] { LevelSectors[1].ceilingTexture = Name8("WALL"); },
         "Invalid ceiling texture in Sector #1.\nThe name \"WALL\" is not",
         {192, 64}},
        {VerifyTextureNames,
         [] { LevelSectors[1].floorTexture = Name8("-"); },
         "Invalid floor texture in Sector #1.",
         {192, 64}},
        {VerifyTextureNames,
         [] { SideDefOf(4).upperTexture = Name8("FLOOR"); },
         "Invalid upper texture in SideDef #5.",
         {192, 128}},
        {VerifyTextureNames,
         [] { SideDefOf(4).lowerTexture = Name8(""); },
         "Invalid lower texture in SideDef #5.",
         {192, 128}},
        {VerifyTextureNames,
         [] { SideDefOf(4).normalTexture = Name8("%s%s%s%s"); },
         "Invalid normal texture in SideDef #5.\nThe name \"%s%s%s%s\" is not a wall texture" + GoOn,
         {192, 128}},
    };
    const LevelMemory sound;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        sound.Restore();
        // Takes the map away from where the last case left it, so that a case cannot pass on its
        // predecessor's centre.
        SetMapOrigin({});
        each.damage();
        // No stops the check at its first finding, which is why exactly one text is expected.
        const BoxLog boxes([] { return Answer::No; });
        EXPECT_TRUE(each.check());
        EXPECT_THAT(boxes.Texts, ElementsAre(HasSubstr(each.text)));
        EXPECT_EQ((MapPoint{MapCentreX, MapCentreY}), each.centre);
        EXPECT_FALSE(LevelChanged);
    }
}

TEST_F(Checks, NeedNoRedrawWhenTheUserGoesOnPastEveryFinding)
{
    OptExpert = true;
    // The walls are LineDefs 0 and 6, but the boxes speak of SideDefs 0 and 7: LineDef 2 lies
    // between them and has two SideDefs.
    SideDefOf(0).upperTexture = SideDefOf(6).lowerTexture = Name8("NOWHERE");
    User.ExpectBox("SideDef #0", Answer::Yes);
    User.ExpectBox("SideDef #7", Answer::Yes);
    EXPECT_FALSE(VerifyTextureNames());
    EXPECT_EQ(User.Boxes().back().caption, "Verification failed");
}

TEST_F(Checks, RepairCrossReferencesOnlyWithConsent)
{
    // The first case doubles the west wall once in each direction, so LineDefs count as doubled
    // whichever way they run.
    const struct {
        void (*damage)();
        std::string question;
    } cases[] = {
        {[] { DrawLine(1, 0, 0), DrawLine(0, 1, 0); }, "There are multiple LineDefs between the same Vertices."},
        {[] { LevelLineDefs[1].flags = 0; }, "only one side but their 'Impassible' flag is not set."},
        {[] { LevelLineDefs[1].flags |= LineDefFlag::TwoSided; }, "only one side but their 'Two-sided' bit is set."},
        {[] { LevelLineDefs[2].flags = 0; }, "two sides but their 'Two-sided' bit is not set."},
        {[] {
             DrawVertex({64, 64});
         },
         "Some Vertices are not bound to any LineDef."},
        {[] { LevelSideDefs.Append({}); }, "Some SideDefs are not bound to any LineDef."},
        {[] { DrawSector(); }, "Some Sectors are not bound to any SideDef."},
    };
    // Set before the level is remembered, while LevelChanged is cleared again for every case, so
    // that each question is put to a level that counts as unchanged.
    LevelChanged = LevelGeometryChanged = true;
    const LevelMemory sound;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.question);
        each.damage();
        LevelChanged = false;
        const LevelMemory damaged;
        User.ExpectBox(each.question, Answer::No);
        EXPECT_FALSE(VerifyCrossReferences());
        // Declining must leave the damage exactly as it was; the same question then comes up again
        // and is accepted.
        EXPECT_TRUE(damaged.Matches());

        User.ExpectBox(each.question, Answer::Yes);
        EXPECT_TRUE(VerifyCrossReferences());
        // The repair has to bring back the sound level in full. The next case relies on that, as
        // nothing is restored between cases.
        EXPECT_TRUE(sound.Matches());
    }
}

TEST_F(Checks, RepairForAnExpertWithoutAsking)
{
    OptExpert = true;
    // One call must clear up a chain: removing the doubled LineDef leaves the new Sector without a
    // side, so unused Sectors have to be looked for after the LineDefs.
    DrawLine(1, 0, DrawSector());
    EXPECT_TRUE(VerifyCrossReferences());
    EXPECT_EQ(LineDefCount(), 7);
    EXPECT_EQ(SectorCount(), 2);
}

TEST_F(Checks, FillInTheTexturesOfStepsFromEitherSide)
{
    // Sector 1 now has the higher floor and the lower ceiling, so both steps are seen from Sector
    // 0, through the first SideDef of the shared wall.
    LevelSectors[1].floorHeight = 8;
    LevelSectors[1].ceilingHeight = 100;
    User.ExpectBox("Error in first SideDef of Linedef #2: SideDef #2 has no upper texture.", Answer::Yes);
    User.ExpectBox("Error in first SideDef of Linedef #2: SideDef #2 has no lower texture.", Answer::Yes);
    EXPECT_TRUE(VerifyMissingTextures());
    EXPECT_TRUE(LevelChanged);

    // The SideDefs keep their Sector numbers, so swapping the Sectors turns both steps round and
    // the second SideDef is the one that lacks textures.
    std::swap(LevelSectors[0], LevelSectors[1]);
    User.ExpectBox("Error in second SideDef of Linedef #2: SideDef #3 has no upper texture.", Answer::Yes);
    User.ExpectBox("Error in second SideDef of Linedef #2: SideDef #3 has no lower texture.", Answer::Yes);
    EXPECT_TRUE(VerifyMissingTextures());
    for (const Side side : BothSides) {
        EXPECT_EQ(SideDefOf(2, side).upperTexture.Text(), "ICKWALL2");
        EXPECT_EQ(SideDefOf(2, side).lowerTexture.Text(), "GRAY1");
    }
}

TEST_F(Checks, NeedNoUpperTextureBetweenTwoSkies)
{
    LevelSectors[0].ceilingHeight = 200;
    LevelSectors[0].ceilingTexture = Name8("F_SKY1");
    // Declined so that the texture is still missing when the second ceiling becomes sky; otherwise
    // the last check would pass for the wrong reason.
    User.ExpectBox("has no upper texture", Answer::No);
    VerifyMissingTextures();

    LevelSectors[1].ceilingTexture = Name8("F_SKY1");
    EXPECT_FALSE(VerifyMissingTextures());
}

TEST_F(Checks, EndAtTheNextProgressPointWhenCancelledAndStillTellOfTheirRepairs)
{
    SideDefOf(0).normalTexture = SideDefOf(6).normalTexture = Name8("-");
    LevelSectors[0].floorTexture = SideDefOf(1).upperTexture = Name8("NOWHERE");
    // Doubles the west wall for a third Sector, which gives the closed-Sector check and the
    // cross-reference check something to find.
    DrawLine(1, 0, DrawSector());
    const struct {
        Check check;
        int boxes;
        bool redraw;
    } cases[] = {{VerifyClosedSectors, 2, false},
                 {VerifyTextureNames, 1, false},
                 {VerifyCrossReferences, 1, true},
                 {VerifyMissingTextures, 2, true}};
    // The cases share one level without restoring it, so later ones see the repairs of earlier
    // ones.
    for (const auto& each : cases) {
        const BoxLog boxes([&] { return CancelWork(), Answer::Yes; });
        // A cancelled check still returns true if it has repaired something before it ended.
        EXPECT_EQ(each.check(), each.redraw);
        EXPECT_THAT(boxes.Texts, testing::SizeIs(each.boxes));
    }
    EXPECT_EQ(SectorCount(), 3) << "the search for unused Sectors was not reached";
}

using ChecksOfRealLevels = WindowTest;

// What the closed-Sector check should say of the side that a finding names, by a scan of its own.
std::string PlainFacingFinding(const std::string& finding)
{
    int lineDef = NoObject;
    char which[8] = {};
    const std::size_t named = finding.find("Check LineDef #");
    // The width of 7 leaves room in the array for the closing zero. A finding that names no side
    // comes back with words in front, so it can never equal the text it is compared with.
    if (named == std::string::npos ||
        std::sscanf(finding.c_str() + named, "Check LineDef #%d (%7s", &lineDef, which) != 2)
        return "not about a side: " + finding;
    const Side side = std::string_view(which) == "first" ? Side::First : Side::Second;
    const int sideDef = LevelLineDefs[lineDef].SideDefOn(side);
    const int own = SectorOn(LevelLineDefs[lineDef], side);
    const int seen = PlainFacingSector(lineDef, side);
    if (seen == NoObject)
        return Format("Sector #%d is not closed ! Check LineDef #%d (%s SideDef: #%d)", own, lineDef, which, sideDef) +
               GoOn;
    if (seen != own)
        return Format("Sectors #%d and #%d are not closed ! Check LineDef #%d (%s SideDef: #%d) and the one facing it.",
                      own, seen, lineDef, which, sideDef) +
               GoOn;
    return "a sound side: " + finding;
}

TEST_F(ChecksOfRealLevels, RunToTheirEndWithOnlyRealFindingsAndLeaveNothingToRepair)
{
    for (const std::string& wad : {Freedoom1, Freedoom2}) {
        // Closes the WADs of the previous round first, and the texture lists are loaded anew since
        // they depend on the WAD.
        CloseAllWads();
        LoadMainWad(wad);
        LoadWallTextureList();
        LoadFlatList();
        for (const MasterDirEntry& entry : MasterDirectory) {
            if (!IsLevelMarkerName(entry.name.Text()))
                continue;
            SCOPED_TRACE(entry.name.Text());
            ASSERT_TRUE(LoadLevelObjects(entry.name.Text()));
            const BoxLog boxes;
            VerifyClosedSectors();
            // Read before the other checks run, as their boxes would land in the same log.
            for (const std::string& finding : boxes.Texts)
                EXPECT_EQ(finding, PlainFacingFinding(finding));
            for (const Check check : AllChecks)
                check();
            EXPECT_TRUE(ReferencesAreValid());

            // The checks above have repaired what they could, so the two that make repairs must
            // now find nothing to change.
            LevelChanged = false;
            VerifyCrossReferences();
            VerifyMissingTextures();
            EXPECT_FALSE(LevelChanged);
            CloseLevel();
        }
    }
}

} // namespace
} // namespace varlow::test
