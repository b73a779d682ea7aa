/*
 * Checks how the sector editor writes to the first selected sector, its head, and copies changes
 * to the others. After OK on several sectors, a second dialog offers the attributes for copying,
 * with the changed ones ticked. The head is written before that question, so refusing to copy does
 * not take its change back. Values that were not edited are stored back exactly as they were, even
 * if they could not be typed.
 */
#include "dialog_fixture.h"
#include "dialogs/sector_edit_dialog.h"
#include "resources/confirm_copy.h"
#include "resources/sector_edit.h"

namespace varlow::test {
namespace {

using namespace SectorEdit;
using namespace FloorCeiling;
using SectorDialogTest = DialogTest;

// Has to be the first step in a dialog, because the ceiling height is typed into whatever has the
// focus. Sharing it between the OK and the Cancel test makes both cover the same edits.
void ChangeEverything(const Window& dialog)
{
    dialog.Type("200"); // the focus starts in the ceiling height
    dialog.Choose(Specials, 4);
    dialog.Fill(Light, "96");
    dialog.Click(NewTag);
    dialog.Fill(FloorHeight, "-16384");
    dialog.Choose(Flats, 0);
    dialog.Click(FloorTexture.copy);
    dialog.Click(CeilingTexture.clear);
}

TEST_F(SectorDialogTest, WritesEveryAttributeAndCopiesThemAll)
{
    const Sector untouched = LevelSectors[1];
    const auto steps = [](const Window& dialog) {
        ChangeEverything(dialog);
        dialog.Click(IdOk);
    };
    // Sector 2 is the head and 0 receives the copy. The seven ids match the seven fields of a
    // Sector, all of which were changed.
    Edit<TSectorEditDialog>({2, 0}, steps, Confirm("Sector", {102, 103, 104, 105, 106, 107, 108}));

    const Sector edited{-16384, 200, Name8("FLAT1"), Name8("-"), 96, 5, 3};
    EXPECT_THAT(Records(LevelSectors), testing::ElementsAre(edited, untouched, edited));
    EXPECT_TRUE(LevelChanged);
    EXPECT_FALSE(LevelGeometryChanged);
}

TEST_F(SectorDialogTest, CancelChangesNothing)
{
    const Block<Sector> before = LevelSectors;
    EXPECT_FALSE(Edit<TSectorEditDialog>({0, 1}, [](const Window& dialog) {
        ChangeEverything(dialog);
        dialog.Press("Escape");
    }));
    EXPECT_EQ(LevelSectors, before);
    EXPECT_FALSE(LevelChanged);
}

TEST_F(SectorDialogTest, CopyNothingKeepsTheChangeOfTheHead)
{
    const auto steps = [](const Window& dialog) {
        dialog.Fill(Light, "96");
        dialog.Click(IdOk);
    };
    // The last list holds the clicks made in the copy dialog, here its Cancel button.
    EXPECT_TRUE(Edit<TSectorEditDialog>({0, 1}, steps, Confirm("Sector", {ConfirmSector::Light}, {IdCancel})));
    EXPECT_EQ(LevelSectors[0].light, 96);
    EXPECT_EQ(LevelSectors[1].light, 160);
}

TEST_F(SectorDialogTest, KeepsStoredValuesThatCouldNotBeEntered)
{
    // The explicit length of 7 carries the bytes after the zero into the name; a plain literal
    // would end at "AB". They must survive although no text box can show them.
    const Sector odd{-32768, 32767, Name8(std::string_view("AB\0JUNK", 7)), Name8("\xE9\xFF&<b>"), 1000, 99, -12345};
    LevelSectors[0] = odd;
    const auto steps = [](const Window& dialog) {
        // Special 99 has no line, so nothing is selected, and OK keeps the number.
        EXPECT_EQ(dialog.Value(Specials), -1);
        EXPECT_EQ(dialog.Text(Light), "1000");
        dialog.Click(IdOk);
    };
    EXPECT_TRUE(Edit<TSectorEditDialog>({0}, steps));
    EXPECT_EQ(LevelSectors[0], odd);
    EXPECT_FALSE(LevelChanged);

    // The stored 1000 passes unedited, but a newly typed 256 is held to the range.
    const auto typeTooMuch = [](const Window& dialog) {
        dialog.Fill(Light, "256");
        dialog.Click(IdOk);
        dialog.Click(IdCancel);
    };
    Edit<TSectorEditDialog>({0}, typeTooMuch, Box("Value is not in the range 0 to 255."));
    EXPECT_EQ(LevelSectors[0], odd);
}

TEST_F(SectorDialogTest, ListsTheSpecialsOfTheGame)
{
    const std::tuple<Game, int, std::string> cases[] = {
        {Game::Doom, 15, "[14]\t"}, {Game::Doom2, 16, "[17]\t"}, {Game::Heretic, 39, "[51]\t"}};
    LevelSectors[0].special = 16;
    for (const auto& each : cases) {
        GameKind = std::get<Game>(each);
        Edit<TSectorEditDialog>({0}, [&](const Window& dialog) {
            EXPECT_EQ(dialog.LineCount(Specials), std::get<int>(each));
            EXPECT_THAT(dialog.Lines(Specials).back(), testing::StartsWith(std::get<std::string>(each)));
            EXPECT_EQ(dialog.Value(Specials), 6);
            dialog.Click(IdCancel);
        });
    }
}

} // namespace
} // namespace varlow::test
