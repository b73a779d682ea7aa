/*
 * Drives the LineDef editor the way a user would and then compares the level tables with what
 * should have been stored. Edit opens the dialog on the given LineDef numbers and runs the steps
 * while it is open; the checks of the tables come after it has closed. Its result tells whether
 * the dialog was confirmed, not whether anything changed. The tests rely on the fixture's small
 * level: LineDef 0 starts with SideDefs 0 and 4, and LineDef 1 has no second side.
 */
#include "dialog_fixture.h"
#include "dialogs/linedef_edit_dialog.h"

namespace varlow::test {
namespace {

using namespace LineDefEdit;
using LineDefDialogTest = DialogTest;

const std::string SameSideDefs = "The two SideDef numbers MUST be different !";

TEST_F(LineDefDialogTest, WritesTheLineDefAndBothSideDefs)
{
    Edit<TLineDefEditDialog>({0}, [](const Window& dialog) {
        // The inner parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(Checked(dialog), (Controls{Doors, TwoSided}));
        EXPECT_EQ(dialog.Line(Types, dialog.Value(Types)), "[0]\t--\tNormal");
        dialog.Click(MovingThings);
        dialog.Choose(Types, 1);
        dialog.Click(Secret);
        dialog.Click(NewTag);

        // The three copy and clear clicks share this one choice: GRAY1 goes to the upper box of
        // one side and the lower box of the other, while the boxes not clicked keep their names.
        dialog.Choose(Textures, 1);
        dialog.Click(FirstSide.upper.copy);
        dialog.Click(SecondSide.lower.copy);
        dialog.Click(SecondSide.normal.clear);
        dialog.Fill(FirstSide.xOffset, "-32767");
        dialog.Fill(SecondSide.yOffset, "999");
        dialog.Fill(SecondSide.sector, "2");
        dialog.Click(IdOk);
    });
    // TwoSided (0x4) was set and Secret adds 0x20, which gives 0x24.
    EXPECT_EQ(LevelLineDefs[0], (LineDef{0, 1, 0x24, 88, 3, 0, 4}));
    EXPECT_EQ(LevelSideDefs[0], (SideDef{-32767, 0, Name8("GRAY1"), Name8("-"), Name8("STARTAN3"), 0}));
    EXPECT_EQ(LevelSideDefs[4], (SideDef{40, 999, Name8("-"), Name8("GRAY1"), Name8("-"), 2}));
    EXPECT_TRUE(LevelChanged);
    // New flags, types, offsets and sector numbers leave the geometry flag alone; a different
    // SideDef number sets it, as a later test shows.
    EXPECT_FALSE(LevelGeometryChanged);
}

TEST_F(LineDefDialogTest, KeepsUnknownFlagsAnUnknownTypeAndLargeOffsets)
{
    // -0x0200 sets bit 9 and all bits above it, for which the dialog has no boxes; 0x155 sets five
    // of the nine bits below. Only those five may show as ticks, and the high bits must survive
    // OK.
    LevelLineDefs[1].flags = -0x0200 | 0x155;
    LevelLineDefs[1].type = 999;
    LevelSideDefs[1].yOffset = 4000;
    EXPECT_TRUE(Edit<TLineDefEditDialog>({1}, [](const Window& dialog) {
        EXPECT_EQ(Checked(dialog), (Controls{Impassable, TwoSided, LowerUnpegged, BlocksSound, AlreadyOnMap}));
        // The backslash breaks up a question mark pair followed by a parenthesis, which older C++
        // reads as a trigraph for a square bracket.
        EXPECT_THAT(dialog.Lines(Types), testing::ElementsAre("[999]\tUnknown ??\?(DO NOT USE)"));
        dialog.Choose(Types, 0);
        dialog.Click(Doors);
        // Changing the category without choosing a line leaves no type selected, so OK must keep
        // the stored 999. The offset 4000, beyond the 999 that may be typed, stays as well.
        EXPECT_EQ(dialog.Value(Types), -1);
        dialog.Click(IdOk);
    }));
    EXPECT_FALSE(LevelChanged);
}

TEST_F(LineDefDialogTest, ListsTheTypesOfTheGame)
{
    // One count for each button, in the order of CategoryButtons.
    const std::pair<Game, std::vector<int>> cases[] = {{Game::Doom, {24, 5, 24, 17, 14, 14}},
                                                       {Game::Heretic, {24, 5, 24, 17, 14, 14}},
                                                       {Game::Doom2, {45, 9, 32, 17, 19, 20}}};
    for (const auto& [game, expected] : cases) {
        // The game is set before the dialog opens, and each round opens a new one.
        GameKind = game;
        std::vector<int> counts;
        Edit<TLineDefEditDialog>({0}, [&](const Window& dialog) {
            for (const ControlId category : CategoryButtons) {
                dialog.Click(category);
                counts.push_back(dialog.LineCount(Types));
            }
            dialog.Click(IdCancel);
        });
        EXPECT_EQ(counts, expected);
    }
}

TEST_F(LineDefDialogTest, RefusesValuesOutOfRangeAndWritesNothing)
{
    struct Case {
        ControlId edit;
        std::string text;
        std::string range;
    };
    // The upper limits are the last numbers in the level's tables: four vertices, five SideDefs
    // and three sectors. -1 means no object and is allowed for a SideDef or a sector, but not for
    // a vertex. 65536 would turn into a valid 0 if it were cut to 16 bits before the check.
    const Case cases[] = {
        {Tag, "-1", "0 to 32767"},
        {EndVertex, "4", "0 to 3"},
        {FirstSide.number, "5", "-1 to 4"},
        {SecondSide.number, "65536", "-1 to 4"},
        {FirstSide.xOffset, "32768", "-32767 to 32767"},
        {SecondSide.yOffset, "1000", "-999 to 999"},
        {SecondSide.sector, "3", "-1 to 2"},
    };
    for (const Case& each : cases) {
        const auto steps = [&](const Window& dialog) {
            // A valid change goes along with each bad value, so that a partial write would show up
            // in LevelChanged.
            dialog.Click(Secret);
            dialog.Fill(each.edit, each.text);
            dialog.Click(IdOk);
            EXPECT_TRUE(dialog.HasFocus(each.edit));
            dialog.Click(IdCancel);
        };
        Edit<TLineDefEditDialog>({0}, steps, Box("Value is not in the range " + each.range + "."));
    }
    EXPECT_FALSE(LevelChanged);
}

TEST_F(LineDefDialogTest, ASideFollowsItsNumberWhenTheFocusMovesOn)
{
    Edit<TLineDefEditDialog>({1}, [](const Window& dialog) {
        // A side without a SideDef shows -1 and "-" in disabled controls.
        EXPECT_FALSE(dialog.IsEnabled(SecondSide.xOffset));
        EXPECT_FALSE(dialog.IsEnabled(SecondSide.normal.copy));
        EXPECT_EQ(dialog.Text(SecondSide.sector), "-1");
        EXPECT_EQ(dialog.Text(SecondSide.normal.box), "-");

        dialog.Fill(SecondSide.number, "3");
        // Moving the focus is what loads SideDef 3 into the controls, with its offset of 30.
        dialog.Press("Tab");
        EXPECT_TRUE(dialog.IsEnabled(SecondSide.normal.copy));
        EXPECT_EQ(dialog.Text(SecondSide.xOffset), "30");
        EXPECT_EQ(dialog.Text(SecondSide.normal.box), "STARTAN3");
        dialog.Click(IdOk);
    });
    EXPECT_EQ(LevelLineDefs[1].secondSideDef, 3);
    EXPECT_TRUE(LevelGeometryChanged);
}

TEST_F(LineDefDialogTest, ANumberConfirmedWithEnterDoesNotOverwriteThatSideDef)
{
    const Block<SideDef> before = LevelSideDefs;
    Edit<TLineDefEditDialog>({1}, [](const Window& dialog) {
        // The 77 belongs to the SideDef shown at this moment. Enter then confirms while the focus
        // is still in the number field, so SideDef 2 has to be loaded before anything is stored;
        // otherwise it would receive the values of the side shown before.
        dialog.Fill(FirstSide.xOffset, "77");
        dialog.Fill(FirstSide.number, "2");
        dialog.Press("Return");
    });
    EXPECT_EQ(LevelLineDefs[1].firstSideDef, 2);
    EXPECT_EQ(LevelSideDefs, before);
}

TEST_F(LineDefDialogTest, TheOtherSidesNumberIsRefusedOnceAndLeavesNoSideDef)
{
    // Return both leaves the number field and confirms. The two checks together may show just one
    // box, and the dialog must stay open with the side set back to none.
    for (const std::string key : {"Tab", "Return"}) {
        const auto steps = [&](const Window& dialog) {
            dialog.Fill(SecondSide.number, "0");
            dialog.Press(key);
            // A fatal check, because the steps below need a window that still exists.
            ASSERT_TRUE(dialog.IsOpen());
            EXPECT_EQ(dialog.Text(SecondSide.number), "-1");
            EXPECT_FALSE(dialog.IsEnabled(SecondSide.sector));
            dialog.Click(IdCancel);
        };
        Edit<TLineDefEditDialog>({0}, steps, Box(SameSideDefs));
    }
    EXPECT_FALSE(LevelChanged);
}

TEST_F(LineDefDialogTest, EscapeLeavesATypedNumberUnexamined)
{
    EXPECT_FALSE(Edit<TLineDefEditDialog>({0}, [](const Window& dialog) {
        // 0 is already the first side's number and would be refused on Tab or Return. No box is
        // expected here, so Escape has to close the dialog without checking the field.
        dialog.Fill(SecondSide.number, "0");
        dialog.Press("Escape");
    }));
}

TEST_F(LineDefDialogTest, OneSideDefStoredOnBothSidesIsRefusedButNoneOnBothIsNot)
{
    // Here the clash is already stored, so OK has to find it without any number being typed.
    LevelLineDefs[0].secondSideDef = 0;
    const auto steps = [](const Window& dialog) {
        dialog.Click(IdOk);
        // Two equal numbers are accepted when both are -1, since no SideDef is then shared. The
        // TwoSided flag stays set even so.
        dialog.Fill(FirstSide.number, "-1");
        dialog.Fill(SecondSide.number, "-1");
        dialog.Click(IdOk);
    };
    EXPECT_TRUE(Edit<TLineDefEditDialog>({0}, steps, Box(SameSideDefs)));
    EXPECT_EQ(LevelLineDefs[0], (LineDef{0, 1, 4, 0, 0, NoObject, NoObject}));
}

TEST_F(LineDefDialogTest, ANewSideDefFacesTheSectorOnItsSideOrElseTheLast)
{
    EXPECT_TRUE(Edit<TLineDefEditDialog>({1}, [](const Window& dialog) {
        dialog.Click(FirstSide.newSideDef);
        dialog.Click(SecondSide.newSideDef);
        dialog.Fill(SecondSide.xOffset, "8");
        dialog.Click(IdOk);
    }));
    // The table holds SideDefs 0 to 4, so the new ones become 5 and 6. The first side faces Sector
    // 0; nothing lies on the other side, so it gets the last sector, 2.
    EXPECT_EQ(LevelLineDefs[1], (LineDef{1, 2, 1, 0, 1, 5, 6}));
    EXPECT_EQ(LevelSideDefs[5].sector, 0);
    EXPECT_EQ(LevelSideDefs[6], (SideDef{8, 0, Name8("-"), Name8("-"), Name8("GRAY4"), 2}));
}

TEST_F(LineDefDialogTest, AFullSideDefTableLeavesTheSideAsItIs)
{
    // With 32767 entries there is no number left for another SideDef. The click must report that
    // limit and leave the side usable, so that OK still goes through with nothing changed.
    LevelSideDefs.Resize(MaxObjectCount);
    const auto steps = [](const Window& dialog) {
        dialog.Click(FirstSide.newSideDef);
        dialog.Click(IdOk);
    };
    Edit<TLineDefEditDialog>({1}, steps, Box("32767"));
    EXPECT_FALSE(LevelChanged);
}

} // namespace
} // namespace varlow::test
