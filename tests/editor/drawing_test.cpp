/*
 * Checks the colours and texts that the editor shows for a level, calling the describing functions
 * directly and, in the last test, reading pixels from the drawn map. The fixture gives LineDef 0 a
 * second side that faces a second Sector, equal to the first to begin with. Tests then change
 * heights, tags and specials in the global level lists, which the functions read at the next call,
 * so the steps within a test build on each other.
 */
#include "editor/info_texts.h"
#include "editor/level_drawing.h"
#include "support/editor_test.h"

namespace varlow::test {
namespace {

// The room, with a second Sector behind LineDef 0.
class LevelLook : public EditorTest {
protected:
    LevelLook()
    {
        EditRoom();
        LevelSectors.Append(LevelSectors[0]);
        LevelSideDefs.Append({.upperTexture = Name8("-"), .lowerTexture = Name8("-"), .sector = 1});
        LevelLineDefs[0].secondSideDef = static_cast<std::int16_t>(SideDefCount() - 1);
    }
};

TEST_F(LevelLook, LineDefsAreColouredByWhatTheModeIsAbout)
{
    const auto colour = [](ObjectKind mode, LineDef lineDef) { return GetLineDefColour(mode, lineDef); };
    EXPECT_EQ(colour(ObjectKind::Things, {.flags = 1, .type = 1}), Colour::White);
    EXPECT_EQ(colour(ObjectKind::Vertices, {.flags = 1}), Colour::LightGray);
    EXPECT_EQ(colour(ObjectKind::LineDefs, {.type = 1, .tag = 5}), Colour::LightMagenta);
    EXPECT_EQ(colour(ObjectKind::LineDefs, {.type = 1}), Colour::LightGreen);
    EXPECT_EQ(colour(ObjectKind::LineDefs, {.tag = 5}), Colour::LightRed);
    EXPECT_EQ(colour(ObjectKind::LineDefs, {.type = -1, .tag = -1}), Colour::LightGray);

    EXPECT_EQ(colour(ObjectKind::Sectors, {}), Colour::LightRed);
    LevelSectors[0].tag = 3;
    EXPECT_EQ(colour(ObjectKind::Sectors, LevelLineDefs[0]), Colour::LightGreen);
    LevelSectors[1].special = 9;
    EXPECT_EQ(colour(ObjectKind::Sectors, LevelLineDefs[0]), Colour::LightCyan) << "the second side decides";
    LevelSideDefs[SideDefCount() - 1].sector = NoObject;
    EXPECT_EQ(colour(ObjectKind::Sectors, LevelLineDefs[0]), Colour::LightRed);
}

TEST_F(LevelLook, AMissingTextureThatWouldBeSeenIsRed)
{
    constexpr int Upper = 2;
    constexpr int Lower = 3;
    EXPECT_EQ(DescribeSideDef(0, Side::Second)[Upper].colour, Colour::LightBlue);
    // Sector 1 now reaches 32 higher and begins 8 higher than Sector 0. Its own side therefore
    // shows the upper part of LineDef 0, and the side towards Sector 0 shows the lower part; the
    // other two parts stay hidden.
    LevelSectors[1].ceilingHeight += 32;
    LevelSectors[1].floorHeight += 8;
    EXPECT_EQ(DescribeSideDef(0, Side::Second)[Upper].colour, Colour::Red);
    EXPECT_EQ(DescribeSideDef(0, Side::Second)[Lower].colour, Colour::LightBlue);
    EXPECT_EQ(DescribeSideDef(0, Side::First)[Upper].colour, Colour::LightBlue);
    EXPECT_EQ(DescribeSideDef(0, Side::First)[Lower].colour, Colour::Red);
    EXPECT_EQ(DescribeSideDef(1, Side::Second)[3].text, "(No second SideDef)");
}

TEST_F(LevelLook, TheTagLinesNameTheFirstPartner)
{
    LevelLineDefs[2].tag = LevelLineDefs[3].tag = 7;
    // The 7 comes last because the loop leaves it in Sector 1, where the check of LineDef 3 below
    // looks for it.
    for (const auto& [tag, text] :
         {std::pair{0, "0 (none)"}, {99, "99 (stairs?)"}, {666, "666 (lower@end)"}, {7, "7 (#2)"}}) {
        LevelSectors[1].tag = static_cast<std::int16_t>(tag);
        EXPECT_EQ(DescribeSector(1).back().text, std::string("LineDef tag:     ") + text);
    }
    EXPECT_EQ(DescribeLineDef(3)[4].text, "Sector tag: 7 (#1)");
    EXPECT_EQ(DescribeLineDef(0)[4].text, "Sector tag: 0 (none)");
}

TEST_F(LevelLook, PointingAtATaggedLineDefMarksItsSector)
{
    LevelLineDefs[2].tag = LevelSectors[1].tag = 7;
    Map().Press("L");
    PointAt(MidpointOf(LevelLineDefs[2]));

    // Beside the thin line itself, the thick marks lie on black.
    const auto beside = [](const LineDef& lineDef) {
        // A quarter of the way along, clear of the pointer at the midpoint: a wall from (0, 0) to
        // (0, 256) is read at (0, 64). One pixel off in both directions misses the thin line
        // whether it runs across or down.
        const Point point = MapToWindow(MapBox::Between(StartOf(lineDef), MidpointOf(lineDef)).Centre());
        return Point{point.x + 1, point.y + 1};
    };
    const Picture picture = Map().Grab();
    EXPECT_EQ(picture.At(beside(LevelLineDefs[2])), GetColor16(Colour::Yellow));
    EXPECT_EQ(picture.At(beside(LevelLineDefs[0])), GetColor16(Colour::LightRed));
    // LineDef 1 borders on Sector 0 alone, so it stays unmarked.
    EXPECT_EQ(picture.At(beside(LevelLineDefs[1])), BlackRgb);
}

} // namespace
} // namespace varlow::test
